-- The haptics switch lives in the preferences; the asset itself holds nothing yet.
return TapticController {}
