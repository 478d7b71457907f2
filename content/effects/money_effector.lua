-- A burst of money notes that flies into the money counter.
return object {
  name = "MoneyEffector",
  components = {
    UiRect { size = { 10, 10 } },
    CurrencyEffector { type = "Default", coinTemplate = "effects/money_coin", coinCount = 9, burstRadius = 150,
                       playAttractorDelay = { min = 0.3, max = 0.8 } },
  },
}
