// An on/off gate that several parties switch at once: it stays off while any sender that disabled it has not enabled
// it again. Dashboard widgets and traffic blockers take input only while their gate is on. A sender is known by its
// address and is never dereferenced.
#pragma once

#include <vector>

class Disableable final {
public:
    bool Enabled() const { return _enabled; }

    /// True removes one entry of the sender, false adds it unless it is there; a null sender changes nothing.
    void Switch(const void* sender, bool value);
    void Enable(const void* sender) { Switch(sender, true); }
    void Disable(const void* sender) { Switch(sender, false); }

private:
    std::vector<const void*> _disablers;
    bool _enabled = true;
};
