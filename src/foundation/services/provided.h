// How a lower layer of the game finds a service that an upper layer implements, without naming it. The lower layer
// declares the service as an interface and asks `Provided<Service>::Find()`; the upper layer, when it registers its
// types, names the function that finds the current world's instance. The finder is wiring, like a type's name: the
// instance it gives is the world's own, so a new world finds its own. Without a finder there is no service.
#pragma once

template <class Service>
class Provided {
public:
    using Finder = Service* (*)();

    static void Register(Finder finder) { _finder = finder; }
    /// None when nothing provides the service, or its provider has none now.
    static Service* Find() { return _finder ? _finder() : nullptr; }

private:
    static inline Finder _finder = nullptr;
};
