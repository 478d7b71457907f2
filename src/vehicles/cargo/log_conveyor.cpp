/*
 * Spreads the bodies below the spikes root evenly along the path and moves them all on at each
 * physics step. One travelled distance serves the whole ring: a spike's place follows from that
 * distance and its index alone, so the gaps between spikes never drift.
 */
#include "vehicles/cargo/log_conveyor.h"

#include "engine/content/fields.h"
#include "engine/physics/body.h"
#include "engine/scene/frame_time.h"

namespace Game::CargoSystem {

void LogConveyor::Describe(Fields<LogConveyor>& fields) {
    fields.Inherit<Component>();
    fields.Optional("path", &LogConveyor::path);
    fields.Required("spikesRoot", &LogConveyor::spikesRoot);
    fields.Optional("speed", &LogConveyor::speed);
    fields.Optional("startOffset", &LogConveyor::startOffset);
}

void LogConveyor::OnCreate() {
    _path.SetPoints(path);
    if (SceneObject* root = spikesRoot.Get())
        for (Body* spike : root->FindAllInChildren<Body>(true)) _spikes.emplace_back(spike);
    StartMotion();
}

void LogConveyor::OnDestroy() {
    _updateSpikes.Cancel();
}

void LogConveyor::StartMotion() {
    // Without a track or spikes there is nothing to move, and no spacing to share out.
    if (_path.Length() <= 0 || _spikes.empty()) return;
    _distance = startOffset;
    // The path is closed, so the gap from last spike to first counts too: 8 spikes on 12 m stand
    // 1.5 m apart.
    _spacing = _path.Length() / static_cast<float>(_spikes.size());
    _updateSpikes = EveryPhysicsStep([this] {
        _distance += speed * FrameTime::FixedDeltaTime;
        MoveSpikes(_distance);
    });
}

void LogConveyor::MoveSpikes(float distance) {
    const SceneObject& host = Host();
    const float length = _path.Length();
    for (size_t i = 0; i < _spikes.size(); ++i) {
        Body* spike = _spikes[i].Get();
        if (!spike) continue;
        // Wraps round the track: at distance 11 on that track, spike 2 comes to 14 and so stands
        // at 2 m.
        const float along = Repeat(distance + _spacing * static_cast<float>(i), length);
        spike->MoveTo({host.TransformPoint(_path.PointAt(along)), host.Rotation() * _path.RotationAt(along)});
    }
}

}  // namespace Game::CargoSystem
