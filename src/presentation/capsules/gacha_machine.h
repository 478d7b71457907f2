// The 3D capsule machine shown between levels. One is made from its template for every showing and destroyed when it
// closes. It flies the level's Gears into its coin counter, pushes its capsules out along curved paths to their show
// points, lets the player open them as the open mode says, takes the opening's Gears, counts the opening and gives each
// claimed reward.
//
// Whatever a claim or a payment gives is given in that same step: the Gears are taken, the opening counted and the
// reward credited together, and only the effects (opening, coins flying into counters) follow, so that leaving the
// machine at any moment loses nothing that was paid for. An opening is counted and paid once per machine: in the
// `Default` mode when a capsule is chosen, in the others at the first claim or at the first check that finds nothing
// left to claim for free, whichever comes first. A machine closed before that neither counts nor pays.
//
// The rewards, price, button types and open mode are fixed when the machine is made. A machine whose rewards cannot be
// completed, or whose capsules, paths or points are too few, is not usable and is never shown.
#pragma once

#include <vector>

#include "economy/capsules/capsule_types.h"
#include "economy/shop/shop_types.h"
#include "engine/path/scene_path.h"
#include "engine/reactive/event.h"
#include "engine/scene/component.h"
#include "engine/tween/curve.h"
#include "presentation/capsules/gacha_capsule.h"

class Template;
class Text;

namespace Veltweens {
class VeltweenAnimation;
}

namespace Bralkit::UiSystem {
class View;
}

namespace GachaSystem {

class ShowCapsulePoint;

class GachaMachine final : public Component {
public:
    static void Describe(Fields<GachaMachine>& fields);

    /// Shows the machine and flies the level's Gears in; then the callback.
    void Show(Callback callback);
    /// Brings the capsules out and sets up the open mode; the callback after `delayBeforeShowCapsules`.
    void PrepareOpen(Callback callback);
    /// `Default` mode, after the chosen capsule has opened: shows its reward's giving, then the callback.
    void ClaimMainReward(Callback callback);
    /// `Default` mode: opens the other capsules to show what they held; nothing is given.
    void ShowOtherRewards(Callback callback);
    /// `Default` mode: gives the other capsules' rewards (paid by an advert), then the callback once shown.
    void ClaimOtherRewards(Callback callback);
    /// Closes and destroys the machine; the capsules' buttons stop at once, and a second call does nothing.
    void Hide(Callback callback);

    bool IsUsable() const { return _isUsable; }
    GachaOpenType OpenMode() const { return _openMode; }
    bool IsRegistered() const { return _isRegistered; }
    int RequiredCoins() const { return _requiredCoinsCount; }
    const std::vector<Ref<GachaCapsule>>& Capsules() const { return _capsules; }
    /// Advert answers awaited by this machine's capsules or its screen.
    CapsuleAdvertGate& AdvertGate() { return _advertGate; }

    Event<>& OnFirstCapsuleClick() { return _onFirstCapsuleClick; }
    Event<>& OnOpenCapsule() { return _onOpenCapsule; }
    Event<>& OnOpenOtherCapsules() { return _onOpenOtherCapsules; }
    Event<>& OnAllRewardCollected() { return _onAllRewardCollected; }
    Event<>& OnCollectFreeReward() { return _onCollectFreeReward; }

    std::vector<Ref<GachaCapsule>> allCapsules;
    std::vector<Ref<GachaCapsule>> capsulesForSpawn;
    Ref<Veltweens::VeltweenAnimation> showAnimation;
    Ref<Veltweens::VeltweenAnimation> openAnimation;
    Ref<Veltweens::VeltweenAnimation> showCapsuleAnimation;
    Ref<Veltweens::VeltweenAnimation> closeAnimation;
    Ref<Veltweens::VeltweenAnimation> addCoinAnimation;
    Ref<Template> coinTemplate;
    std::vector<Ref<ScenePath>> moveCoinPaths;
    Ref<SceneObject> coinsRoot;
    Ref<SceneObject> endCoinsTransform;
    float delayBeforeMoveCoins = 0.1f;  // s
    float coinsMoveDuration = 0.6f;     // s
    float showCollectDelay = 0.5f;      // s
    Curve coinsMovementCurve;
    Ref<Bralkit::UiSystem::View> coinsPanel;
    Ref<Text> coinsLabel;
    Ref<Text> coinsCounterText;
    std::vector<Ref<ScenePath>> moveCapsulePaths;
    std::vector<Ref<ShowCapsulePoint>> showCapsulePoints;
    Ref<SceneObject> showRewardPoint;
    std::vector<Ref<SceneObject>> openCapsulePoints;
    float moveToShowMainRewardDuration = 0.5f;  // s
    float delayBeforeShowCapsules = 0;          // s
    float delayBeforeMoveCapsule = 0;           // s
    float delayBetweenMoveCapsule = 0.1f;       // s
    float capsuleMoveDuration = 0.8f;           // s
    Curve capsuleMovementCurve;
    float delayBetweenOpenCapsules = 0.1f;  // s
    Ref<SceneObject> coinsCounterRoot;

protected:
    void OnCreate() override;

private:
    // coins
    void UpdateCounter();
    void UpdatePanel();
    void FlyCoins(int count, Callback callback);
    void FlyCoin(int index);

    // capsules out
    void MoveCapsule(size_t index);
    void CapsuleArrived(size_t index);
    void SetupOpenMode();

    // the rules every mode but `Default` shares
    void TryRegisterOpenGacha();
    void CheckAvailableFreeReward();
    void TryChangeButtonType();
    /// Whether the capsule may be claimed without an advert right now.
    static bool IsFreeNow(const GachaCapsule& capsule);
    /// Gives the capsule's reward at once; its effect and giving are shown when `ShowClaim` runs.
    void GiveReward(GachaCapsule& capsule, ShopSystem::OpenItemMethodType method);
    void ShowClaim(GachaCapsule& capsule);
    void CountClaim();

    // the modes
    void SetupDefault();
    void OpenMainCapsule(GachaCapsule& capsule);
    void SetupAllOpen();
    void SetupAllClose();
    void OfferInTurn(size_t index);
    void ShowInTurn(size_t index);

    GachaCapsule* Capsule(size_t index) const;

    GachaOpenType _openMode = GachaOpenType::Default;
    std::vector<Ref<Template>> _rewards;
    std::vector<Ref<GachaCapsule>> _capsules;
    std::vector<Ref<ScenePath>> _capsulePaths;
    Ref<GachaCapsule> _mainCapsule;
    Ref<Template> _mainReward;
    Event<> _onHideCoinPanel;
    Event<> _onShowCoinPanel;
    int _collectedCoins = 0;
    int _temporaryCoins = 0;
    int _requiredCoinsCount = 0;
    int _claims = 0;
    size_t _offered = 0;
    bool _isUsable = false;
    bool _isRegistered = false;
    bool _freeRewardRaised = false;
    bool _isHiding = false;
    CapsuleAdvertGate _advertGate;
    Event<> _onFirstCapsuleClick;
    Event<> _onOpenCapsule;
    Event<> _onOpenOtherCapsules;
    Event<> _onAllRewardCollected;
    Event<> _onCollectFreeReward;
    Subscription _showEnd;
    Subscription _closeEnd;
};

}  // namespace GachaSystem
