// An event that designer data wires to methods of other objects (`call(target, "Method", argument)`), and that code
// may listen to as well. Raising it calls the wired methods in order, then the code's listeners.
#pragma once

#include <string>
#include <vector>

#include "engine/content/value.h"
#include "engine/core/ref.h"
#include "engine/reactive/event.h"

class WiredEvent {
public:
    struct Binding {
        Ref<Object> target;
        std::string method;
        Value argument;
        /// An argument that names an object of the same file, found when the event is read.
        Ref<Object> reference;
    };

    WiredEvent() = default;
    WiredEvent(const WiredEvent& other) : bindings(other.bindings) {}
    WiredEvent& operator=(const WiredEvent& other) {
        bindings = other.bindings;
        return *this;
    }

    std::vector<Binding> bindings;
    Event<> listeners;

    void Raise();
};
