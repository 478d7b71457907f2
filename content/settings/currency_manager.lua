-- What every player starts with, granted once per currency.
return CurrencyManager {
  startCurrencyInfos = { { type = "Default", count = 100 }, { type = "Gears", count = 0 } },
}
