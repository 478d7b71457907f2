// The mixer: named groups that voices play through, each group feeding its parent up to "Master". Every group's
// volume is a parameter set in decibels by name ("MusicVolume"); a voice is heard at its own volume times the gain
// of its group and of every group above. -80 dB and below is silence.
//
// The audio device owns one mixer and applies changes to every voice at its next update.
#pragma once

#include <string>
#include <string_view>
#include <vector>

inline constexpr float SilentDecibels = -80;  // dB, and below: no sound at all
inline constexpr float MaxDecibels = 20;      // dB a group may be raised by

/// Linear amplitude of a level in decibels; SilentDecibels and below give 0.
float DecibelsToGain(float decibels);

class Mixer {
public:
    struct Group {
        std::string name;
        std::string parent;     // empty only for the master group
        std::string parameter;  // the name its volume is set by
        float decibels = 0;
    };

    /// Just the master group, "Master", whose volume is "MasterVolume".
    Mixer();

    /// Adds a group below `parent`, with its volume as the parameter `name` + "Volume". An unknown parent or a name
    /// taken already is an error, and then nothing is added.
    bool AddGroup(std::string name, std::string_view parent = "Master");

    /// False, with an error, for an unknown name. Clamped to [SilentDecibels, MaxDecibels].
    bool SetParameter(std::string_view name, float decibels);
    /// The decibels of a parameter; SilentDecibels for an unknown name.
    float Parameter(std::string_view name) const;

    bool HasGroup(std::string_view name) const { return Find(name) >= 0; }
    /// Linear gain of a group, with its parents'. An unknown group is heard as the master.
    float Gain(std::string_view group) const;

    const std::vector<Group>& Groups() const { return _groups; }

private:
    int Find(std::string_view name) const;

    std::vector<Group> _groups;  // parents before their children
};
