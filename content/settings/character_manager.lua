-- The catalogue of people that passengers, bystanders and workers are made from: one template a look.
return CharacterManager { characters = {
  "characters/male_1",
  "characters/male_2",
  "characters/male_3",
  "characters/women_1",
  "characters/women_2",
  "characters/women_3",
  "characters/childe_1",
  "characters/childe_2",
  "characters/worker_1",
  "characters/policeman_1",
  "characters/medic_1",
  "characters/fireman_1",
} }
