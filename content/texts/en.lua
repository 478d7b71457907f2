-- English, complete: every key that content or code uses. A test fails on any key that this table lacks.
return {
  AdvertClose = "Close",
  AdvertRewardedTitle = "Watch to the end for your reward",
  AdvertTitle = "A word from our sponsor",
  AdvertWait = "You can close this in {0}",
}
