// Particles on the CPU: dust, sparks, confetti, coins. Each frame the system emits (at a rate, and in bursts at set
// times of its cycle), moves its particles under gravity and drag, ages them, and builds one mesh of them that a
// MeshRenderer on the same object draws (made if there is none). A particle is a quad facing the first camera that
// draws the object's layer, a quad flat on the ground, or, with a model, that model at the particle's size (three
// axes) and rotation.
//
// Particles live in the world, or in the object's own space (`simulationSpace`), where they move with it and code
// reads and writes them in its units. On a canvas the interface draws them instead, in the canvas' order (see
// ui_system.h), and the renderer here shows nothing.
//
// Particles leave along the object's up axis, spread in a cone, from a disc of `radius` around the object. Random
// values come from the world's generator, so a run repeats. The particles can be read and changed in place.
// Metres (or the object's units), seconds, degrees.
#pragma once

#include <optional>
#include <vector>

#include "engine/content/named_enum.h"
#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"

class MaterialAsset;
struct MeshData;
class MeshRenderer;
class Model;

/// Where particles live: their positions, velocities and gravity.
NAMED_ENUM(ParticleSpace, World, Local);

struct Particle {
    Vec3 position{0};  // in the system's simulation space
    Vec3 velocity{0};  // m/s
    Vec3 size{1};      // m; a quad spans x by y (x by z when flat), a model all three
    Vec3 rotation{0};  // degrees; a quad turns by z about the axis it faces
    Vec3 spin{0};      // degrees a second
    Color color;
    float age = 0;       // s
    float lifetime = 1;  // s

    float Life() const { return lifetime > 0 ? Clamp01(age / lifetime) : 1; }
};

class ParticleSystem final : public Component {
public:
    struct Burst {
        static void Describe(Fields<Burst>& fields);
        float time = 0;  // s into the cycle
        int count = 10;
    };

    static void Describe(Fields<ParticleSystem>& fields);

    ParticleSystem();
    ~ParticleSystem() override;

    bool playOnStart = true;
    bool looping = true;
    float duration = 2;  // s of one cycle of emission
    float rate = 10;     // particles a second
    std::vector<Burst> bursts;
    int maxParticles = 300;
    Vec2 lifetime{1, 1.5f};  // s, least and most
    Vec2 speed{1, 2};        // m/s
    Vec3 startSize{0.2f};    // m
    Vec2 sizeScale{1, 1};    // least and most factor on the start size, the same on every axis
    float endSize = 1;       // share of the start size at the end of a life
    Color startColor = Colors::White;
    /// Blended towards over a life; absent keeps the start colour.
    std::optional<Color> endColor;
    Vec2 startRotation{0, 0};  // degrees, least and most, about each turning axis
    Vec2 spin{0, 0};           // degrees a second, least and most
    float spread = 25;         // degrees from the up axis
    float radius = 0;          // m
    float gravity = 0;         // share of 9.81 m/s² (units of its space) towards the world's down
    float drag = 0;            // share of the speed lost a second
    bool flatOnGround = false;
    ParticleSpace simulationSpace = ParticleSpace::World;
    Ref<Model> model;
    Ref<MaterialAsset> material;

    /// Starts a new cycle, here and in the systems of child objects.
    void Play(bool withChildren = true);
    /// Stops emitting; what is in the air lives out its life unless `clear`.
    void Stop(bool withChildren = true, bool clear = false);
    void Clear(bool withChildren = true);
    void Emit(int count);
    bool IsPlaying() const { return _playing; }
    /// Playing, or still showing particles.
    bool IsAlive() const { return _playing || !_particles.empty(); }
    /// Read and changed in place; the next mesh shows the changes.
    std::vector<Particle>& Particles() { return _particles; }
    const std::vector<Particle>& Particles() const { return _particles; }
    /// A world point in the space the particles live in.
    Vec3 ToSimulationSpace(const Vec3& worldPoint) const;

    /// The material the particles are drawn with: `material`, else the model's first, else none (plain matte).
    MaterialAsset* ShownMaterial() const;
    /// The particles as one mesh in their simulation space; quads face along `view`, a rotation in the world.
    void BuildMesh(MeshData& mesh, const Quat& view) const;
    /// The interface calls this each frame it draws the system on a canvas; its own renderer then shows nothing
    /// until a frame passes without the call.
    void SetDrawnByInterface();
    bool IsDrawnByInterface() const;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnLateFrame() override;

private:
    /// What one particle looks like this frame: all that its share of the mesh is made from.
    struct DrawnParticle {
        Vec3 position;
        Vec3 rotation;
        Vec3 size;
        Color color;
        bool operator==(const DrawnParticle&) const = default;
    };

    std::vector<ParticleSystem*> Family(bool withChildren);
    void Advance(float seconds);
    void HideOwnMesh();
    DrawnParticle Drawn(const Particle& particle) const;
    /// Notes what the mesh is about to be made of; false when that is what the last mesh was made of, so that a
    /// still bay or sign keeps its mesh instead of being built again every frame.
    bool NoteDrawnState(const MaterialAsset* shown, const Quat& viewer);

    std::vector<Particle> _particles;
    MeshRenderer* _renderer = nullptr;
    bool _playing = false;
    float _cycleTime = 0;
    float _due = 0;  // particles owed by the rate, fractions included
    bool _shown = false;
    int64_t _interfaceFrame = -2;       // the last frame the interface drew it
    std::vector<DrawnParticle> _drawn;  // what the shown mesh was made of
    const MaterialAsset* _drawnMaterial = nullptr;
    Quat _drawnViewer{1, 0, 0, 0};
};
