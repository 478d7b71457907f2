-- What each skin costs. A vehicle's own skin is open from the start and has no price.
return VehicleCustomizeController {
  customizeInfos = {},
}
