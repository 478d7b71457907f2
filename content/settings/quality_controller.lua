-- Shadow settings for weak phones, applied once at start when useQualityData is on.
return QualityController {
  useQualityData = false,
  qualityData = {
    shadowResolution = 2,
    shadowQuality = 1,
    shadowDistance = 80,
    shadowDistanceDivider = 2,
  },
}
