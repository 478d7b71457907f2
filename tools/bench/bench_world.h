// A world on the game's content with every game type and the test rig's damage log registered, silent, with its data
// in a scratch folder of its own: what the step benchmarks build their scenes in.
#pragma once

#include <memory>
#include <string>

class World;

std::unique_ptr<World> MakeBenchWorld(const std::string& dataFolderName);
