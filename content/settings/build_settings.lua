-- What belongs to this build rather than to the game's design.
return BuildSettings {
  -- The key under which the publisher knows the game.
  applicationKey = "qorplix",
  -- Typed on the title to open the debug console on a device.
  consoleEntryCode = "4242",
  -- Shown to players in the settings.
  applicationVersion = "0.1.0",
}
