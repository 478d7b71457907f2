// The tutorials of the game, content/settings/tutorial_manager: one template per kind of tutorial, and the table of
// which level opens with which tutorial. The level asks for its own tutorial as it starts; tutorial triggers, the
// stuck tracker and the container tutorials ask for one by kind. A tutorial is made under the parent it is given and
// then waits by itself for its dashboard. The remote configuration may replace the table.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "foundation/kit/asset_singleton.h"
#include "foundation/kit/asset_system/level_link.h"
#include "presentation/tutorials/tutorial_type.h"

class Template;

namespace TutorialSystem {

class BaseTutorial;

struct TutorialInfo {
    static void Describe(Fields<TutorialInfo>& fields);
    Bralkit::AssetSystem::LevelLink levelLink;
    TutorialType type = TutorialType::None;
};

class TutorialManager final : public AssetSingleton<TutorialManager> {
public:
    static void Describe(Fields<TutorialManager>& fields);

    /// Each has a tutorial on its root; the first of a kind is used.
    std::vector<Ref<Template>> tutorials;
    std::vector<TutorialInfo> tutorialInfos;
    /// The designers' copy of the table, in the remote record's form.
    std::string serializationJson;

    /// The tutorial the table gives the playing level, made under `parent`; false when there is none, or no
    /// template of its kind.
    bool TryStartTutorial(SceneObject& parent, BaseTutorial** tutorial = nullptr) const;
    /// A tutorial of this kind, made under `parent`; false without a template of the kind.
    bool TryStartTutorial(TutorialType type, SceneObject& parent, BaseTutorial** tutorial = nullptr) const;

    /// A readable record with its table replaces the table; anything else changes nothing.
    void Deserialize(std::string_view json);
    void Deserialize() { Deserialize(serializationJson); }
    void Serialize();

private:
    const Template* FindTemplate(TutorialType type) const;
};

}  // namespace TutorialSystem
