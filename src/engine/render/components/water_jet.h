// A jet of water from a nozzle: a tube along the object's +z that widens and thins out towards its end, arcs up
// between the nozzle and the end the more the further it reaches, and ripples as it runs. Its length is set from
// outside, to where the water lands, and its end stays on the object's axis there, so that the water is seen to land
// where it hits; a spray effect, if given, is kept at its end and emits while the jet runs. Stopped, the water already
// in the air runs on: the jet's back leaves the nozzle and travels out to the end at the jet's speed. Its mesh goes to
// a MeshRenderer on the same object (made if there is none). Metres and seconds, in the object's space.
#pragma once

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/render/mesh_data.h"
#include "engine/scene/component.h"

class MaterialAsset;
class MeshRenderer;
class ParticleSystem;

struct JetShape {
    float length = 0;      // m from the nozzle to the end
    float tail = 0;        // m from the nozzle to where the water starts: 0 while it runs
    float radius = 0.06f;  // m at the nozzle
    float endRadius = 0.22f;
    float sag = 0.4f;  // m of arc at 10 m of reach, four times the rise at the middle; it goes with the reach squared
    int sides = 8;
    float step = 0.5f;     // m between rings, at most
    float ripple = 0.25f;  // share of the radius that the ripples add and take away
    float phase = 0;       // m the ripples have run
    Color color = Colors::White;
};

class WaterJet final : public Component {
public:
    static void Describe(Fields<WaterJet>& fields);

    float radius = 0.06f;
    float endRadius = 0.22f;
    float sag = 0.4f;
    int sides = 8;
    float step = 0.5f;
    float ripple = 0.25f;
    float speed = 18;  // m/s the water and its ripples travel
    Color color = Colors::White;
    Ref<MaterialAsset> material;
    Ref<ParticleSystem> spray;  // moved to the end; plays while the jet runs

    /// Reaches `metres` from the nozzle.
    void SetLength(float metres);
    float Length() const { return _length; }
    void Play();
    void Stop();
    bool IsRunning() const { return _running; }
    /// Water in the air: running, or stopped with its last water still travelling.
    bool IsShown() const { return _inAir; }
    /// Where the water ends, in the object's space.
    Vec3 EndPoint() const;
    JetShape Shape() const;

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    void Show();

    MeshRenderer* _renderer = nullptr;
    float _length = 0;
    float _tail = 0;
    float _phase = 0;
    bool _running = false;
    bool _inAir = false;
};

/// How far below the nozzle's axis the jet is at `along` metres of a jet `length` long with `sag` at 10 m: negative
/// between the ends, where the jet arcs above the axis.
float JetDrop(float along, float length, float sag);
/// The jet's tube, from its tail to its end; empty when there is no water in the air.
MeshData BuildWaterJet(const JetShape& shape);
