// The designers' view of the game's data in content/: listings of the levels, the missions, the shop and the
// settings assets, the checks that keep them consistent, and each remote-configuration record written as the text
// the publisher's configuration takes. Checks log an error for what must be mended and a warning for what a designer
// should look at; the world counts the errors. The game scene is built only to read its mission manager: nothing
// here starts, plays or saves anything.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "levels/lifecycle/mission_manager.h"

class SceneObject;
class World;

namespace Designer {

class DesignerData {
public:
    explicit DesignerData(World& world);
    ~DesignerData();
    DesignerData(const DesignerData&) = delete;
    DesignerData& operator=(const DesignerData&) = delete;

    /// The game scene's mission manager, built on first use; none, with an error logged, when it has none.
    Core::MissionSystem::MissionManager* Missions();
    /// Every mission of every stage.
    std::vector<const Core::MissionSystem::MainMission*> AllMissions();

    std::string ListLevels();
    std::string ListMissions();
    std::string ListShop() const;
    std::string ListSingletons() const;

    /// The level data files against the storage's list, unique ids, scenes that load and hold a `Level`, the
    /// vehicle kinds each level lists against those in its scene, and countdowns that are set.
    void CheckLevels();
    /// Links to levels that do not exist (errors); repeats in the stages and levels no mission plays (warnings).
    void CheckMissions();
    /// Catalogue entries that did not load, repeated item ids and repeated cost ids.
    void CheckShop() const;
    /// The settings registry against the settings assets on disk.
    void CheckSingletons() const;
    void CheckAll();

    /// The names `Serialize` knows, in order.
    static std::vector<std::string> SerializableRecords();
    /// The record's remote text; none for a name it does not know.
    std::optional<std::string> Serialize(std::string_view record);

private:
    World& _world;
    bool _missionsBuilt = false;
    std::vector<SceneObject*> _built;
    Core::MissionSystem::MissionManager* _missions = nullptr;
};

}  // namespace Designer
