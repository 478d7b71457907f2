-- The remote configuration that ships with the game, used when the data folder holds no remote_config.json.
-- The banner is off, and interstitials and the rate-app card are out of reach: nobody wants a stand-in advert
-- between levels. Tests turn them on.
return {
  game_settings = {
    debugEnabled = 0,
    bannerEnabled = 0,
    interstitialLevelIndex = 1000000,
    rateUsLevelNumber = 1000000,
    levelComplete2InterstitialDelay = 0,
    levelRestartInterstitialDelay = 0,
    levelFail2InterstitialDelay = 0,
    levelRestartCustomizationInterstitialDelay = 0,
    failOnCharacterCollision = -1,
  },
}
