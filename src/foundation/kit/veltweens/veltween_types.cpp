#include "foundation/kit/veltweens/veltween_types.h"

#include "engine/content/type_registry.h"
#include "foundation/kit/veltweens/tween_event.h"
#include "foundation/kit/veltweens/veltween.h"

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
}

}  // namespace Veltweens
