#include "foundation/kit/veltweens/veltween_types.h"

#include "engine/content/type_registry.h"
#include "foundation/kit/veltweens/material_tweens.h"
#include "foundation/kit/veltweens/pose_tweens.h"
#include "foundation/kit/veltweens/tween_event.h"
#include "foundation/kit/veltweens/ui_tweens.h"
#include "foundation/kit/veltweens/veltween.h"
#include "foundation/kit/veltweens/veltween_animation.h"

namespace Veltweens {

void RegisterVeltweenTypes(TypeRegistry& types) {
    types.AddEnum<VeltweenState>("VeltweenState", {{"None", VeltweenState::None},
                                                   {"PlayedForward", VeltweenState::PlayedForward},
                                                   {"BeginState", VeltweenState::BeginState},
                                                   {"Pause", VeltweenState::Pause},
                                                   {"PlayedBackward", VeltweenState::PlayedBackward},
                                                   {"EndState", VeltweenState::EndState}});
    types.AddEnum<LoopType>("LoopType",
                            {{"None", LoopType::None}, {"Loop", LoopType::Loop}, {"PingPong", LoopType::PingPong}});
    types.AddEnum<EasingMethod>("EasingMethod", {{"None", EasingMethod::None},
                                                 {"Curve", EasingMethod::Curve},
                                                 {"EaseIn", EasingMethod::EaseIn},
                                                 {"EaseOut", EasingMethod::EaseOut},
                                                 {"EaseInOut", EasingMethod::EaseInOut}});
    types.AddEnum<EasingType>("EasingType", {{"Step", EasingType::Step},
                                             {"Linear", EasingType::Linear},
                                             {"Sine", EasingType::Sine},
                                             {"Quadratic", EasingType::Quadratic},
                                             {"Cubic", EasingType::Cubic},
                                             {"Quartic", EasingType::Quartic},
                                             {"Quintic", EasingType::Quintic}});
    // Data names the pair of flags as one.
    types.AddEnum<ExecuteFlag>("ExecuteFlag", {{"Forward", ExecuteFlag::Forward},
                                               {"Backward", ExecuteFlag::Backward},
                                               {"Both", ExecuteFlag::Forward | ExecuteFlag::Backward}});
    types.AddRecord<TweenEvent>("TweenEvent");
    types.AddComponent<Veltween>("Veltween");

    types.AddRecord<TweenInfo>("TweenInfo");
    types.AddComponent<VeltweenAnimation>("VeltweenAnimation");

    types.AddEnum<Space>("Space", {{"World", Space::World}, {"Self", Space::Self}});
    types.AddEnum<RotationTween::RotationType>("RotationType", {{"Euler", RotationTween::RotationType::Euler},
                                                                {"Default", RotationTween::RotationType::Default}});
    types.AddComponent<VeltweenPosition>("VeltweenPosition");
    types.AddComponent<VeltweenRigidbodyPosition>("VeltweenRigidbodyPosition");
    types.AddComponent<VeltweenUIPosition>("VeltweenUIPosition");
    types.AddComponent<VeltweenRotation>("VeltweenRotation");
    types.AddComponent<VeltweenRigidbodyRotation>("VeltweenRigidbodyRotation");
    types.AddComponent<VeltweenUIRotation>("VeltweenUIRotation");
    types.AddComponent<VeltweenScale>("VeltweenScale");
    types.AddComponent<VeltweenUIScale>("VeltweenUIScale");
    types.AddComponent<VeltweenUIRectTransform>("VeltweenUIRectTransform");
    types.AddComponent<VeltweenCanvasGroup>("VeltweenCanvasGroup");
    types.AddComponent<VeltweenUIColor>("VeltweenUIColor");
    types.AddComponent<VeltweenUIShadow>("VeltweenUIShadow");
    types.AddComponent<VeltweenMaterialColor>("VeltweenMaterialColor");
    types.AddComponent<VeltweenShaderColor>("VeltweenShaderColor");
    types.AddComponent<VeltweenShaderFloat>("VeltweenShaderFloat");
}

}  // namespace Veltweens
