/*
 * Turns designer data into groups of the current world's mixer. The live levels sit in that mixer,
 * so SetParameter and Parameter pass straight through and leave the volumes described here
 * unchanged.
 */
#include "engine/audio/audio_mixer.h"

#include "engine/audio/audio_system.h"
#include "engine/content/fields.h"

namespace {

Mixer& WorldMixer() {
    return World::Current().System<AudioSystem>().GetMixer();
}

}  // namespace

void AudioMixer::Group::Describe(Fields<Group>& fields) {
    fields.Required("name", &Group::name);
    fields.Optional("parent", &Group::parent);
    fields.Optional("volume", &Group::volume);
}

void AudioMixer::Describe(Fields<AudioMixer>& fields) {
    fields.Inherit<Asset>();
    fields.Optional("groups", &AudioMixer::groups);
}

bool AudioMixer::SetParameter(std::string_view name, float decibels) {
    return WorldMixer().SetParameter(name, decibels);
}

float AudioMixer::Parameter(std::string_view name) const {
    return WorldMixer().Parameter(name);
}

void AudioMixer::OnLoad() {
    Mixer& mixer = WorldMixer();
    for (const Group& group : groups) {
        // A group that exists already keeps its place and only has its volume set. One whose
        // parent is not in the mixer yet is skipped, so parents must be listed before their
        // children.
        if (!mixer.HasGroup(group.name) && !mixer.AddGroup(group.name, group.parent)) continue;
        mixer.SetParameter(group.name + "Volume", group.volume);
    }
}
