/*
 * Keeps a flat list of groups that name their parents, and finds a group's gain by multiplying the
 * gains up that chain. Levels are stored in decibels, set and read through each group's parameter,
 * and become linear only when Gain is asked.
 */
#include "engine/audio/mixer.h"

#include "engine/core/log.h"
#include "engine/core/math.h"

float DecibelsToGain(float decibels) {
    // Every 20 dB is a factor of ten, so -20 dB gives 0.1 and -40 dB gives 0.01. At the silent
    // level and below the result is exactly 0 rather than a very small gain.
    return decibels > SilentDecibels ? std::pow(10.0f, std::min(decibels, MaxDecibels) / 20) : 0;
}

Mixer::Mixer() {
    _groups.push_back({.name = "Master", .parameter = "MasterVolume"});
}

bool Mixer::AddGroup(std::string name, std::string_view parent) {
    if (name.empty()) {
        Log::Error("A mixer group needs a name");
        return false;
    }
    if (Find(name) >= 0) {
        Log::Error("The mixer has a group \"{}\" already", name);
        return false;
    }
    // The parent has to be there first, so a new group can only hang below an earlier one.
    if (Find(parent) < 0) {
        Log::Error("The mixer has no group \"{}\" to put \"{}\" in", parent, name);
        return false;
    }
    // Built before the next line moves the name away.
    std::string parameter = name + "Volume";
    _groups.push_back({.name = std::move(name), .parent = std::string(parent), .parameter = std::move(parameter)});
    return true;
}

bool Mixer::SetParameter(std::string_view name, float decibels) {
    for (Group& group : _groups) {
        if (group.parameter != name) continue;
        // Out-of-range levels are clamped and still count as success, so Parameter may return
        // another value than the one passed in.
        group.decibels = Clamp(decibels, SilentDecibels, MaxDecibels);
        return true;
    }
    Log::Error("The mixer has no parameter \"{}\"", name);
    return false;
}

float Mixer::Parameter(std::string_view name) const {
    for (const Group& group : _groups) {
        if (group.parameter == name) return group.decibels;
    }
    // An unknown name reads as silence and logs nothing, unlike in SetParameter.
    return SilentDecibels;
}

float Mixer::Gain(std::string_view group) const {
    // An unknown group counts as index 0, which is Master because the constructor adds it first.
    int index = std::max(Find(group), 0);
    float gain = 1;
    while (index >= 0) {
        gain *= DecibelsToGain(_groups[index].decibels);
        // The walk ends at the group whose parent is not found. Two groups at -20 dB, one below
        // the other, give 0.1 * 0.1 = 0.01 before the groups above them.
        index = Find(_groups[index].parent);
    }
    return gain;
}

int Mixer::Find(std::string_view name) const {
    for (size_t i = 0; i < _groups.size(); ++i) {
        if (_groups[i].name == name) return static_cast<int>(i);
    }
    return -1;
}
