/*
 * Grants the starting amounts and keeps the list of effectors that wait or fly.
 * `CreateCurrencyEffector` adds to that list, `CollectCurrencyEffector` walks it and starts
 * flights through `PlayCurrencyEffector`, and each finished effector comes back through
 * `RemoveCurrencyEffector`. Balances are touched only by `ApplyStartCurrency`; the effect methods
 * leave the wallet alone.
 */
#include "economy/wallet/currency_manager.h"

#include "economy/remote_text.h"
#include "economy/wallet/currency_data.h"
#include "economy/wallet/currency_effector.h"
#include "engine/content/fields.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_rect.h"
#include "presentation/audio/game_feedbacks.h"
#include "presentation/screens/ui_manager.h"
#include "presentation/widgets/base_currency_counter.h"

namespace CurrencySystem {
namespace {

// A separate target for the remote text, so the live table is replaced only after the whole record
// has been read.
struct SerializationData {
    static void Describe(Fields<SerializationData>& fields) {
        fields.Optional("startCurrencyInfos", &SerializationData::startCurrencyInfos);
    }
    std::vector<CurrencyManager::CurrencyInfo> startCurrencyInfos;
};

}  // namespace

void CurrencyManager::CurrencyInfo::Describe(Fields<CurrencyInfo>& fields) {
    fields.Optional("type", &CurrencyInfo::type);
    fields.Optional("count", &CurrencyInfo::count);
}

void CurrencyManager::Describe(Fields<CurrencyManager>& fields) {
    fields.Inherit<BaseAssetSingleton>();
    fields.Optional("startCurrencyInfos", &CurrencyManager::startCurrencyInfos);
    fields.Optional("currencyEffectors", &CurrencyManager::currencyEffectors);
}

// With a start amount of 100, a wallet that has no entry gets 100, while one that was spent down
// to 0 stays at 0. If the table lists a type twice, the first row wins.
void CurrencyManager::ApplyStartCurrency() const {
    CurrencyData& wallet = CurrencyData::Instance();
    for (const CurrencyInfo& info : startCurrencyInfos) wallet.TrySetDefaultValue(info.type, info.count);
}

void CurrencyManager::Deserialize(std::string_view json) {
    const std::optional<Value> parsed = Economy::ParseRemote(json);
    SerializationData record;
    if (!parsed || !ReadRecord(*parsed, record, DataForm::Engine)) return;
    startCurrencyInfos = std::move(record.startCurrencyInfos);
}

CurrencyEffector* CurrencyManager::CreateCurrencyEffector(CurrencyType type, const Vec3& worldPosition) {
    const Template* chosen = nullptr;
    // The type is read from the template's own component, before anything is instantiated. Empty
    // references are skipped and the first match is used.
    for (const Ref<Template>& effector : currencyEffectors) {
        const auto* made = effector ? effector->Find<CurrencyEffector>() : nullptr;
        if (made && made->Type() == type) {
            chosen = effector.Get();
            break;
        }
    }
    auto* interface = ScreenSystem::UiManager::Instance();
    Canvas* canvas = interface ? interface->GetCanvas() : nullptr;
    // Tested before `Instantiate`, so a failed call leaves no object behind.
    if (!chosen || !canvas) return nullptr;
    SceneObject& object = World::Current().Instantiate(*chosen, &canvas->Host());
    object.SetPosition(worldPosition);
    auto* effector = object.Find<CurrencyEffector>();
    // The layout places the object from its rectangle, so the point becomes the rectangle's offset.
    if (auto* rect = object.Find<UiRect>(); rect && canvas->Host().Find<UiRect>()) {
        rect->SetAnchor(Vec2(0.5f));
        rect->position = canvas->Host().Find<UiRect>()->WorldToLocal(worldPosition);
    }
    // The list holds `Ref`s, and an effector may be destroyed without passing through
    // `RemoveCurrencyEffector`; that is why the loops over it test each entry for null.
    _effectors.push_back(effector);
    return effector;
}

void CurrencyManager::CreateMoneyEffector(MoneyEffectType size, const Vec3& worldPosition) {
    // `None` and `Small` both keep this count of 1.
    int count = 1;
    switch (size) {
        case MoneyEffectType::Medium: count = 2; break;
        case MoneyEffectType::Big: count = 3; break;
        case MoneyEffectType::Huge: count = 4; break;
        default: break;
    }
    for (int i = 0; i < count; ++i) CreateCurrencyEffector(CurrencyType::Default, worldPosition);
}

void CurrencyManager::CollectCurrencyEffector(float moveDuration, bool hideOnFinish, Callback callback) {
    auto* interface = ScreenSystem::UiManager::Instance();
    // Walks a copy, because removing an effector erases from `_effectors` and would invalidate a
    // loop over the list itself.
    for (const Ref<CurrencyEffector>& each : std::vector<Ref<CurrencyEffector>>(_effectors)) {
        CurrencyEffector* effector = each.Get();
        ScreenSystem::BaseCurrencyCounter* counter = nullptr;
        if (!effector || !interface || !interface->TryGetCurrencyCounter(effector->Type(), counter)) continue;
        if (!counter->IsShown()) counter->Show(false);
        // Passes the type, not this effector: each call starts the first one of that type still
        // waiting, so three waiting coins need three calls.
        PlayCurrencyEffector(effector->Type(), counter->EffectTarget(), moveDuration);
        // Held as a `Ref` because the counter may be gone by the time its count ends.
        Ref<ScreenSystem::BaseCurrencyCounter> shown = counter;
        counter->UpdateValue(moveDuration + 0.25f, 0.35f, Callback(counter, [shown, hideOnFinish] {
                                 if (hideOnFinish && shown) shown->Hide(false);
                             }));
    }
    // Timed apart from the flights, so the caller goes on even when there is no UI manager or no
    // counter. A move of 1 s calls back after 1.7 s of scaled time.
    World::Current()
        .GetScheduler()
        .After(
            this, moveDuration + 0.7f, [callback] { callback(); }, Clock::Scaled)
        .Release();
}

void CurrencyManager::PlayCurrencyEffector(CurrencyType type, SceneObject& target, float moveDuration,
                                           Callback callback) {
    // The feedback plays before the search, so it is heard even when no effector is waiting.
    auto& feedbacks = Game::Audio::GameFeedbacks::Instance();
    if (type == CurrencyType::XP) feedbacks.PlayShowXPEffectorFeedback();
    if (type == CurrencyType::Default) feedbacks.PlayShowMoneyEffectorFeedback();
    for (const Ref<CurrencyEffector>& each : _effectors) {
        CurrencyEffector* effector = each.Get();
        if (!effector || effector->Type() != type || effector->Started()) continue;
        // Moving the callback is sound inside the loop only because the method returns right
        // after; the call below the loop is reached only when nothing was moved.
        effector->StartCollect(target, moveDuration, std::move(callback));
        return;
    }
    callback();
}

void CurrencyManager::RemoveCurrencyEffector(CurrencyEffector& effector) {
    const auto found = std::find_if(_effectors.begin(), _effectors.end(),
                                    [&](const Ref<CurrencyEffector>& each) { return each.Get() == &effector; });
    // An effector not in the list is left alone. This also makes a second call for the same one
    // harmless, since the first has already erased its entry.
    if (found == _effectors.end()) return;
    _effectors.erase(found);
    World::Current().Destroy(&effector.Host());
}

}  // namespace CurrencySystem
