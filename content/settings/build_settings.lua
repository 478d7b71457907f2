-- What belongs to this build rather than to the game's design.
return BuildSettings {
  -- The key under which the publisher knows the game.
  applicationKey = "qorplix",
  -- Typed on the title to open the debug console on a device.
  consoleEntryCode = "4242",
}
