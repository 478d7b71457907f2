-- Effects picked at random where something is hit: the player's counted crashes leave a puff of dust.
return ObjectStorage {
  collisionEffects = { "effects/crash_puff" },
}
