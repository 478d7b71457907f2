-- The forklift: a green body with a counterweight, an overhead guard and a mast whose fork the drive dashboard's
-- two held buttons raise and lower.
return (require "fleet").forklift()
