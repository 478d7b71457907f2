// What a command button does besides raising its events: pluggable handlers on the button's object, run in the
// button's list order. The click pushes the cap in and lets it spring back; the hold keeps it in while the finger
// stays; the effect switch starts or stops a particle effect (a beacon's flash) on each press.
#pragma once

#include "engine/content/named_enum.h"
#include "engine/scene/component.h"

class ParticleSystem;

namespace Veltweens {
class VeltweenAnimation;
class VeltweenPosition;
}  // namespace Veltweens

namespace Game::Input {

class BaseDashboardButton;

namespace DashboardButtonHandlers {

class DashboardButtonHandler : public Component {
public:
    static void Describe(Fields<DashboardButtonHandler>& fields);

    void ProcessDown(BaseDashboardButton& button) { ProcessDownInternal(button); }
    void ProcessUp(BaseDashboardButton& button) { ProcessUpInternal(button); }

protected:
    virtual void ProcessDownInternal(BaseDashboardButton& button) = 0;
    virtual void ProcessUpInternal(BaseDashboardButton& button) = 0;
};

/// On press: the cap goes in, and once it is in, comes back out; a release does nothing more.
class ClickAnimationHandler final : public DashboardButtonHandler {
public:
    static void Describe(Fields<ClickAnimationHandler>& fields);

    Ref<Veltweens::VeltweenPosition> downAnimation;
    Ref<Veltweens::VeltweenPosition> upAnimation;

protected:
    void ProcessDownInternal(BaseDashboardButton& button) override;
    void ProcessUpInternal(BaseDashboardButton&) override {}
};

/// The cap goes in on press and comes out on release.
class HoldAnimationHandler final : public DashboardButtonHandler {
public:
    static void Describe(Fields<HoldAnimationHandler>& fields);

    Ref<Veltweens::VeltweenAnimation> buttonPressAnimation;

protected:
    void ProcessDownInternal(BaseDashboardButton& button) override;
    void ProcessUpInternal(BaseDashboardButton& button) override;
};

/// Each press stops the effect when it plays, else starts it.
class SwitchEffectHandler final : public DashboardButtonHandler {
public:
    NAMED_MEMBER_ENUM(StopBehavior, StopEmittingAndClear = 0, StopEmitting = 1);

    static void Describe(Fields<SwitchEffectHandler>& fields);

    Ref<ParticleSystem> effect;
    StopBehavior stopBehavior = StopBehavior::StopEmitting;

protected:
    void ProcessDownInternal(BaseDashboardButton& button) override;
    void ProcessUpInternal(BaseDashboardButton&) override {}
};

}  // namespace DashboardButtonHandlers
}  // namespace Game::Input
