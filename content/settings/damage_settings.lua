-- When a collision is a crash, and what it costs.
return DamageSettings {
  useHalfDamage = true,
  requiredForwardSpeed = 0.7,
  requiredBackwardSpeed = 0.9,
  requiredDot = 0.3,
  stopDuration = 0.3,
  stopPower = 15,
  startLevelIndex = 3,
  unbreakable = false,
  maxHealth = 3,
}
