-- What every player starts with, granted once per currency, and the bursts that fly into the counters.
return CurrencyManager {
  startCurrencyInfos = { { type = "Default", count = 100 }, { type = "Gears", count = 0 } },
  currencyEffectors = { "effects/money_effector" },
}
