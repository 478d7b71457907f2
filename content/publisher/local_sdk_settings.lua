-- The stand-in for the publisher's services: how long it takes to start and how its advert cards behave.
return LocalSdkSettings {
  initializationFrames = 6,
  rewardedSeconds = 5,
  interstitialSeconds = 3,
  rewardedAvailable = true,
  consentRulesApply = true,
  internetReachable = true,
  analyticsCapBytes = 1048576,
  fallbackLanguage = "en",
}
