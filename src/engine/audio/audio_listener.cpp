/*
 * Passes its object's position and rotation to the audio device at each late hook, opening the
 * device if nothing has used it yet.
 */
#include "engine/audio/audio_listener.h"

#include "engine/audio/audio_system.h"
#include "engine/content/fields.h"

void AudioListener::Describe(Fields<AudioListener>& fields) {
    fields.Inherit<Component>();
}

void AudioListener::OnLateFrame() {
    GetWorld().System<AudioSystem>().Device().SetListener(
        {.position = Host().Position(), .rotation = Host().Rotation()});
}
