// Equips, takes off and tries on cockpit decorations for the whole run. It holds the catalogue and the saved record
// (read once, at creation, from "DashboardDecorData"; absent or unreadable: empty), saves the record whole at every
// equip and every take-off of a listed decoration, and tells the screens and the preview what changed: a full
// category's replaced decoration (before saving), the new one (after), the removed one (after).
//
// What the dashboards show of the saved set is only what the catalogue still lists, the player owns and has a
// template; the rest stays saved and still counts towards its category's maximum.
#pragma once

#include "cockpit/decor/dashboard_decor_types.h"
#include "economy/decor/dashboard_decorations_data.h"
#include "engine/reactive/event.h"
#include "foundation/kit/scene_singleton.h"
#include "foundation/services/equipped_decorations.h"

namespace DashboardDecorSystem {

class DashboardDecorCollection;
class DashboardDecoration;

class DashboardDecorManager final : public SceneSingleton<DashboardDecorManager>,
                                    public Game::Services::EquippedDecorations {
public:
    static void Describe(Fields<DashboardDecorManager>& fields);

    Event<DashboardDecorCategory, DashboardDecorationType> OnEquipSwitched;
    Event<DashboardDecorCategory, DashboardDecorationType> OnEquipped;
    Event<DashboardDecorCategory, DashboardDecorationType> OnUnEquipped;

    /// False, changing nothing, when the category does not list the type or allows none.
    bool EquipDecoration(DashboardDecorCategory category, DashboardDecorationType type);
    void UnEquipDecoration(DashboardDecorCategory category, DashboardDecorationType type);
    /// The set to show while the type is tried on, owned or not; empty when the category allows none.
    Game::Services::DecorationSet TryOnDecoration(DashboardDecorCategory category, DashboardDecorationType type);
    Game::Services::DecorationSet GetEquippedDecorations() override;
    int GetMaxEquipAmount(DashboardDecorCategory category) const override;
    /// Each type once, in order; board items and stickers filled up with None to two.
    std::vector<DashboardDecorationType> GetEquippedTypesOfCategory(DashboardDecorCategory category) const;
    /// None is an empty slot: true, with no template.
    bool TryGetDecoration(DashboardDecorationType type, DashboardDecoration*& decoration);
    /// Listed, owned and with a template.
    bool IsDecorationAvailable(DashboardDecorationType type, DashboardDecoration*& decoration);
    /// Opens the dashboard customisation screen.
    void CreateScreen();

    const DashboardDecorationsData& Data() const { return _data; }

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    DashboardDecorCollection& Collection() const;
    void Save() const;

    DashboardDecorationsData _data;
};

}  // namespace DashboardDecorSystem
