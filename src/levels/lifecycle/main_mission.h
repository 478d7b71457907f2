// A mission: levels played in order. A cyclic one repeats once its stage has been played through.
#pragma once

#include <vector>

#include "foundation/kit/asset_system/level_link.h"

template <class T>
class Fields;

namespace Core::MissionSystem {

class MainMission final {
public:
    static void Describe(Fields<MainMission>& fields);

    bool isCycle = true;
    std::vector<Bralkit::AssetSystem::LevelLink> levels;

    bool Cyclical() const { return isCycle; }
    int LevelCount() const { return static_cast<int>(levels.size()); }
    const std::vector<Bralkit::AssetSystem::LevelLink>& Levels() const { return levels; }
};

}  // namespace Core::MissionSystem
