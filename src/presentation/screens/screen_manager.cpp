/*
 * Tracks the open screens in one list of shared entries, each holding a screen and the callbacks
 * that wait for its removal. `Show` adds an entry, `Hide` queues a callback on it and starts the
 * hide, and `Remove` ends it, whether reached from the finished hide or directly. Entries whose
 * screen was destroyed elsewhere are dropped before a lookup by type.
 */
#include "presentation/screens/screen_manager.h"

#include <algorithm>

#include "engine/content/fields.h"
#include "engine/ui/canvas.h"
#include "foundation/kit/asset_system/resource_asset.h"
#include "foundation/shell/ovra_kit_manager.h"
#include "presentation/screens/message_popup.h"
#include "presentation/screens/screen.h"
#include "presentation/screens/screen_storage.h"

namespace ScreenSystem {

void ScreenManager::Describe(Fields<ScreenManager>& fields) {
    fields.Inherit<Component>();
}

std::vector<Screen*> ScreenManager::ActiveScreens() const {
    std::vector<Screen*> screens;
    for (const auto& open : _activeScreens) {
        if (Screen* screen = open->screen.Get()) screens.push_back(screen);
    }
    return screens;
}

ScreenManager::OpenScreen* ScreenManager::Find(ScreenType type) {
    ForgetDestroyed();
    for (const auto& open : _activeScreens) {
        if (open->screen->Type() == type) return open.get();
    }
    return nullptr;
}

void ScreenManager::ForgetDestroyed() {
    std::erase_if(_activeScreens, [](const auto& open) { return !open->screen.Get(); });
}

Screen* ScreenManager::Show(ScreenType type, bool immediately, Callback callback) {
    Screen* original = nullptr;
    if (Find(type) || !ScreenStorage::Instance().TryGetAsset(type, original)) {
        callback();
        return nullptr;
    }
    Managers::OvraKitManager::Instance()->TrackScreen(type);
    SceneObject& copy = GetWorld().Instantiate(Bralkit::AssetSystem::ResourceAssetDetail::Original(*original), &Host());
    Screen* screen = copy.Find<Screen>();
    if (Canvas* canvas = copy.Find<Canvas>()) {
        canvas->overrideSorting = true;
        // The first screen gets 0; one opened while two others are listed gets 2 * 50 = 100.
        canvas->sortingOrder = static_cast<int>(_activeScreens.size()) * SortingOrderStep;
    }
    // Listed before it is shown, so that a callback run during `Show` can already find and hide
    // it.
    _activeScreens.push_back(std::make_shared<OpenScreen>(OpenScreen{screen, false, {}}));
    screen->Show(immediately, callback);
    return screen;
}

void ScreenManager::Hide(ScreenType type, bool immediately, Callback callback) {
    OpenScreen* open = Find(type);
    if (!open) {
        callback();
        return;
    }
    open->removed.push_back(callback);
    // Copied, because a hide that completes at once erases the entry `open` points to.
    const Ref<Screen> screen = open->screen;
    // The hide under way will run the callback just queued; an immediate request goes on and cuts
    // that hide short.
    if (open->isHiding && !immediately) return;
    open->isHiding = true;
    screen->Hide(immediately, Bind([this, screen] { Remove(screen); }));
    // A child view that does not jump to its end still counts as gone when the hide is immediate.
    if (immediately) Remove(screen);
}

void ScreenManager::Remove(const Ref<Screen>& screen) {
    const auto found = std::find_if(_activeScreens.begin(), _activeScreens.end(),
                                    [&](const auto& open) { return open->screen == screen; });
    if (found == _activeScreens.end()) return;
    // Holds the entry past the erase, for its callbacks. They run last, when the type is free to
    // be shown again.
    const std::shared_ptr<OpenScreen> open = *found;
    _activeScreens.erase(found);
    if (Screen* live = screen.Get()) GetWorld().Destroy(&live->Host());
    for (const Callback& removed : open->removed) removed();
}

void ScreenManager::HideAll(bool immediately, Callback callback) {
    ForgetDestroyed();
    if (_activeScreens.empty()) {
        callback();
        return;
    }
    // Types are copied because an immediate hide erases from the list while the loop runs.
    std::vector<ScreenType> types;
    for (const auto& open : _activeScreens) types.push_back(open->screen->Type());
    // Set to the full count before the first hide: with three screens hidden immediately it goes
    // 2, 1, 0 and calls back only on the last.
    auto waiting = std::make_shared<size_t>(types.size());
    for (ScreenType type : types) {
        Hide(type, immediately, Bind([waiting, callback] {
                 if (--*waiting == 0) callback();
             }));
    }
}

void ScreenManager::TryShowError() {
    if (auto* popup = dynamic_cast<MessagePopup*>(Show(ScreenType::Message, false))) {
        popup->Initialize(MessagePopup::MessageType::Error, true);
    }
}

}  // namespace ScreenSystem
