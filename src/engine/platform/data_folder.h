// The folder where the game keeps its records on this device: $XDG_DATA_HOME/shiftwork/ on Linux, falling back to
// ~/.local/share/shiftwork/. The path ends in a slash; the folder is not created here.
#pragma once

#include <string>

std::string PlatformDataFolder();

/// The folder that holds the running program, ending in a slash; the game's content/ lies beside it.
std::string ProgramFolder();
