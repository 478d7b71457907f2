// The mixer's groups as designer data describes them: each below a parent ("Master" unless said), with its volume
// in decibels, which the parameter named after the group plus "Volume" sets ("MusicVolume"). Loading it adds its
// groups to the world's mixer; the parameters are then set here or on the mixer itself.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/asset.h"

class AudioMixer final : public Asset {
public:
    struct Group {
        static void Describe(Fields<Group>& fields);
        bool operator==(const Group&) const = default;

        std::string name;
        std::string parent = "Master";
        float volume = 0;  // dB; -80 and below is silence
    };

    static void Describe(Fields<AudioMixer>& fields);

    std::vector<Group> groups;

    /// False, with an error, for an unknown name.
    bool SetParameter(std::string_view name, float decibels);
    float Parameter(std::string_view name) const;

    void OnLoad() override;
};
