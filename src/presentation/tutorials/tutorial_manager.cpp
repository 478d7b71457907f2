/*
 * Turns a level or a kind of tutorial into a live tutorial object, and converts the level table to
 * and from its remote text. A start by level looks up the kind in the table and hands over to the
 * start by kind, which searches the templates and instantiates the match. The text form goes
 * through plain-number records private to this code, so the table's own types stay out of it.
 */
#include "presentation/tutorials/tutorial_manager.h"

#include "engine/content/fields.h"
#include "engine/core/log.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"
#include "engine/storage/json.h"
#include "foundation/services/playing_level.h"
#include "presentation/tutorials/dashboard_tutorial.h"
#include "vehicles/physics/remote_record.h"

namespace TutorialSystem {

namespace {

/// The remote record: the table with levels and kinds as plain numbers.
struct SerializedTutorialInfo {
    static void Describe(Fields<SerializedTutorialInfo>& fields) {
        fields.Optional("id", &SerializedTutorialInfo::id);
        fields.Optional("type", &SerializedTutorialInfo::type);
    }
    int id = 0;
    int type = 0;
};

struct SerializationData {
    static void Describe(Fields<SerializationData>& fields) {
        // Deserialize looks for this same key before it reads, because the field is optional: a
        // record without it would read as an empty table and wipe the present one. Keep the two
        // names alike.
        fields.Optional("tutorialInfos", &SerializationData::tutorialInfos);
    }
    std::vector<SerializedTutorialInfo> tutorialInfos;
};

}  // namespace

void TutorialInfo::Describe(Fields<TutorialInfo>& fields) {
    fields.Optional("levelLink", &TutorialInfo::levelLink);
    fields.Optional("type", &TutorialInfo::type);
}

void TutorialManager::Describe(Fields<TutorialManager>& fields) {
    fields.Inherit<BaseAssetSingleton>();
    fields.Optional("tutorials", &TutorialManager::tutorials);
    fields.Optional("tutorialInfos", &TutorialManager::tutorialInfos);
    fields.Optional("serializationJson", &TutorialManager::serializationJson);
}

const Template* TutorialManager::FindTemplate(TutorialType type) const {
    for (const Ref<Template>& candidate : tutorials) {
        const Template* found = candidate.Get();
        // The kind is read from the template itself, so nothing is instantiated during the search;
        // empty references and templates without a tutorial are passed over.
        const BaseTutorial* tutorial = found ? found->Find<BaseTutorial>() : nullptr;
        if (tutorial && tutorial->Type() == type) return found;
    }
    return nullptr;
}

bool TutorialManager::TryStartTutorial(SceneObject& parent, BaseTutorial** tutorial) const {
    const Game::Services::PlayingLevel* level = Game::Services::PlayingLevel::Current();
    if (!level) return false;
    for (const TutorialInfo& info : tutorialInfos) {
        if (info.levelLink.id == 0 || info.levelLink.id != level->Id()) continue;
        // The first entry for the level decides. If its kind has no template the result is false,
        // and a later entry for the same level is not tried.
        return TryStartTutorial(info.type, parent, tutorial);
    }
    return false;
}

bool TutorialManager::TryStartTutorial(TutorialType type, SceneObject& parent, BaseTutorial** tutorial) const {
    const Template* found = type == TutorialType::None ? nullptr : FindTemplate(type);
    if (!found) return false;
    SceneObject& made = parent.GetWorld().Instantiate(*found, &parent);
    if (tutorial) *tutorial = made.Find<BaseTutorial>();
    return true;
}

void TutorialManager::Deserialize(std::string_view json) {
    const std::optional<Value> value = Draxel::VehiclePhysics::ParseRemoteText(json);
    // A record without its table is taken as unreadable.
    if (!value || !value->IsRecord() || !value->AsRecord().Find("tutorialInfos")) return;
    SerializationData record;
    // Reading into a local record first leaves the present table whole when this fails.
    if (!ReadRecord(*value, record, DataForm::Engine)) return;
    tutorialInfos.clear();
    // An entry with id 12 and type 2 becomes a link to level 12 with the Steering tutorial.
    for (const SerializedTutorialInfo& entry : record.tutorialInfos)
        tutorialInfos.push_back({Bralkit::AssetSystem::LevelLink(entry.id), static_cast<TutorialType>(entry.type)});
}

void TutorialManager::Serialize() {
    SerializationData record;
    for (const TutorialInfo& info : tutorialInfos)
        record.tutorialInfos.push_back({info.levelLink.id, static_cast<int>(info.type)});
    serializationJson = Json::Write(WriteRecord(record, DataForm::Engine));
}

}  // namespace TutorialSystem
