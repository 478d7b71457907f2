// A named point in a tween's time line. When a step of the tween passes it in a direction its flag allows, the tween
// raises `currentEvent` (wired in data) and then the code's `OnExecute` listeners, with the event's name.
#pragma once

#include <string>

#include "engine/content/wired_event.h"
#include "engine/reactive/event.h"
#include "foundation/kit/veltweens/veltween_types.h"

template <class T>
class Fields;

namespace Veltweens {

class TweenEvent {
public:
    static void Describe(Fields<TweenEvent>& fields);

    /// The listeners of code; a copied event starts without them, as a copied wired event does.
    struct ExecuteListeners : Event<const std::string&> {
        ExecuteListeners() = default;
        ExecuteListeners(const ExecuteListeners&) : Event() {}
        ExecuteListeners& operator=(const ExecuteListeners&) { return *this; }
    };

    ExecuteListeners OnExecute;
    std::string eventName;
    /// Seconds from the start of the tween, within [0, its duration].
    float time = 0;
    /// `time` as a share of the duration.
    float relativeTime = 0;
    ExecuteFlag executeFlag = ExecuteFlag::Forward | ExecuteFlag::Backward;
    /// Kept with the event; playback reads neither.
    bool executeForever = true;
    int loopsCount = 1;
    WiredEvent currentEvent;
    /// The loop in which it last fired.
    int currentLoop = 0;

    void Execute(int loop);
};

}  // namespace Veltweens
