/*
 * Simulates particles and turns them into one mesh for the renderer on the same object. `OnFrame`
 * moves and ages the living, removes the expired, then emits what the rate and the bursts owe;
 * `Play` resets the cycle that this runs on. `OnLateFrame` then compares what would be drawn with
 * what the last mesh was made of and rebuilds only on a difference. While the interface draws the
 * system, the mesh is emptied once and that record is cleared, so drawing here resumes with a full
 * rebuild.
 */
#include "engine/render/components/particle_system.h"

#include "engine/content/fields.h"
#include "engine/render/assets/material_asset.h"
#include "engine/render/assets/model.h"
#include "engine/render/components/mesh_renderer.h"
#include "engine/render/render_system.h"

namespace {

constexpr float StandardGravity = 9.81f;  // m/s²

// The ends may be given in either order.
float Between(Random& random, const Vec2& range) {
    return random.Range(std::min(range.x, range.y), std::max(range.x, range.y));
}

}  // namespace

void ParticleSystem::Burst::Describe(Fields<Burst>& fields) {
    fields.Optional("time", &Burst::time);
    fields.Optional("count", &Burst::count);
}

void ParticleSystem::Describe(Fields<ParticleSystem>& fields) {
    fields.Inherit<Component>();
    fields.Optional("playOnStart", &ParticleSystem::playOnStart);
    fields.Optional("looping", &ParticleSystem::looping);
    fields.Optional("duration", &ParticleSystem::duration);
    fields.Optional("rate", &ParticleSystem::rate);
    fields.Optional("bursts", &ParticleSystem::bursts);
    fields.Optional("maxParticles", &ParticleSystem::maxParticles);
    fields.Optional("lifetime", &ParticleSystem::lifetime);
    fields.Optional("speed", &ParticleSystem::speed);
    fields.Optional("startSize", &ParticleSystem::startSize);
    fields.Optional("sizeScale", &ParticleSystem::sizeScale);
    fields.Optional("endSize", &ParticleSystem::endSize);
    fields.Optional("startColor", &ParticleSystem::startColor);
    fields.Optional("endColor", &ParticleSystem::endColor);
    fields.Optional("startRotation", &ParticleSystem::startRotation);
    fields.Optional("spin", &ParticleSystem::spin);
    fields.Optional("spread", &ParticleSystem::spread);
    fields.Optional("radius", &ParticleSystem::radius);
    fields.Optional("gravity", &ParticleSystem::gravity);
    fields.Optional("drag", &ParticleSystem::drag);
    fields.Optional("flatOnGround", &ParticleSystem::flatOnGround);
    fields.Optional("simulationSpace", &ParticleSystem::simulationSpace);
    fields.Optional("model", &ParticleSystem::model);
    fields.Optional("material", &ParticleSystem::material);
    fields.Method("Play", &ParticleSystem::Play);
    fields.Method("Emit", &ParticleSystem::Emit);
}

ParticleSystem::ParticleSystem() = default;
ParticleSystem::~ParticleSystem() = default;

void ParticleSystem::OnCreate() {
    _renderer = &RendererOf(Host());
}

void ParticleSystem::OnStart() {
    // Without children, since each child system decides by its own `playOnStart`; including them
    // would restart their cycles and emit their opening bursts again.
    if (playOnStart) Play(false);
}

std::vector<ParticleSystem*> ParticleSystem::Family(bool withChildren) {
    if (!withChildren) return {this};
    return Host().FindAllInChildren<ParticleSystem>(true);
}

// Restarts the cycle but leaves living particles alone. Bursts at time 0 have to be emitted here,
// because `Advance` only takes bursts later than the time a frame starts from.
void ParticleSystem::Play(bool withChildren) {
    for (ParticleSystem* system : Family(withChildren)) {
        system->_playing = true;
        system->_cycleTime = 0;
        system->_due = 0;
        // A burst at the very start leaves at once.
        for (const Burst& burst : system->bursts)
            if (burst.time <= 0) system->Emit(burst.count);
    }
}

void ParticleSystem::Stop(bool withChildren, bool clear) {
    for (ParticleSystem* system : Family(withChildren)) {
        system->_playing = false;
        if (clear) system->_particles.clear();
    }
}

void ParticleSystem::Clear(bool withChildren) {
    for (ParticleSystem* system : Family(withChildren)) system->_particles.clear();
}

void ParticleSystem::Emit(int count) {
    Random& random = GetWorld().GetRandom();
    const bool local = simulationSpace == ParticleSpace::Local;
    // Local particles start around zero, unrotated, as they live in the object's axes. World
    // particles take the object's place and rotation at birth and do not follow it afterwards.
    const Quat rotation = local ? NoRotation : Host().Rotation();
    const Vec3 origin = local ? Vec3(0) : Host().Position();
    // Room left under the cap: with 300 allowed and 295 alive, a request for 10 yields 5. If the
    // cap was lowered below the living number this goes negative and the loop does not run.
    count = std::min(count, std::max(maxParticles, 0) - static_cast<int>(_particles.size()));
    for (int i = 0; i < count; ++i) {
        Particle particle;
        // Uniform over the disc and over the cone's cap.
        const float around = random.Range(0.0f, 360.0f) * DegreesToRadians;
        // Area grows with the square of the distance, so the root keeps the disc even: a draw of
        // 0.25 gives half the radius, which encloses a quarter of the area.
        const float out = radius * std::sqrt(random.Value01());
        particle.position = origin + rotation * Vec3(std::cos(around) * out, 0, std::sin(around) * out);
        // Equal steps in the cosine cover equal areas of a sphere. A spread of 60 degrees draws
        // cosines between 0.5 and 1; 0 sends all straight up, and 180 covers the whole sphere.
        const float cosine = 1 - random.Value01() * (1 - std::cos(Clamp(spread, 0.0f, 180.0f) * DegreesToRadians));
        // Rounding could push the difference just below zero, and the root would then be NaN.
        const float sine = std::sqrt(std::max(0.0f, 1 - cosine * cosine));
        const float heading = random.Range(0.0f, 360.0f) * DegreesToRadians;
        const Vec3 direction = rotation * Vec3(std::cos(heading) * sine, cosine, std::sin(heading) * sine);
        particle.velocity = direction * Between(random, speed);
        // One draw serves all three axes, so the proportions of `startSize` hold.
        particle.size = startSize * Between(random, sizeScale);
        particle.rotation =
            model ? Vec3(Between(random, startRotation), Between(random, startRotation), Between(random, startRotation))
                  : Vec3(0, 0, Between(random, startRotation));
        particle.spin = model ? Vec3(Between(random, spin), Between(random, spin), Between(random, spin))
                              : Vec3(0, 0, Between(random, spin));
        particle.color = startColor;
        particle.lifetime = Between(random, lifetime);
        _particles.push_back(particle);
    }
}

void ParticleSystem::OnFrame() {
    Advance(GetWorld().Time().deltaTime);
}

// The living move before new ones are emitted, so a newborn is first shown at its starting point
// with age 0. A step of zero changes nothing.
void ParticleSystem::Advance(float seconds) {
    if (seconds <= 0) return;
    // Gravity is the world's down, turned into the object's axes when the particles live there.
    const Vec3 down = simulationSpace == ParticleSpace::Local ? glm::inverse(Host().Rotation()) * -Axes::Up : -Axes::Up;
    // A change in velocity for this step: gravity 1 over 0.1 s adds 0.981 m/s downwards.
    const Vec3 pull = down * (gravity * StandardGravity * seconds);
    // Drag 2 over 0.1 s keeps 0.8 of the velocity. The floor at 0 makes a long step stop the
    // particle rather than reverse it.
    const float keep = std::max(0.0f, 1 - drag * seconds);
    for (Particle& particle : _particles) {
        particle.age += seconds;
        particle.velocity += pull;
        particle.velocity *= keep;
        particle.position += particle.velocity * seconds;
        particle.rotation += particle.spin * seconds;
    }
    // Runs before the playing check, so particles of a stopped system still expire. The order of
    // the rest is kept, which `NoteDrawnState` relies on when it compares by index.
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    if (!_playing) return;

    const float from = _cycleTime, to = _cycleTime + seconds;
    // At 10 a second and 0.016 s a frame, 0.16 is added each time; the seventh frame reaches 1.12,
    // emits one and carries 0.12 on. What the cap refuses is still subtracted, so no backlog
    // builds up.
    _due += rate * seconds;
    const int owed = static_cast<int>(_due);
    _due -= owed;
    Emit(owed);
    for (const Burst& burst : bursts)
        if (burst.time > from && burst.time <= to && burst.time <= duration) Emit(burst.count);
    // The burst window above excludes its start and includes its end, so a burst falling exactly
    // on a frame boundary goes out in one frame, not two.
    _cycleTime = to;
    // Frame times add up in floats; a cycle stepped in whole frames ends on its last one.
    if (_cycleTime >= duration - 1e-4f) {
        // A cycle without length cannot loop; it ends after this step.
        if (looping && duration > 0) {
            // Keeps the overshoot: with a duration of 2, a time of 2.01 becomes 0.01. Bursts up to
            // that point are emitted below, since the next window starts after it. The floor at 0
            // covers a cycle ended slightly early by the tolerance.
            _cycleTime = std::max(0.0f, _cycleTime - duration);
            for (const Burst& burst : bursts)
                if (burst.time <= _cycleTime) Emit(burst.count);
        } else {
            _playing = false;
        }
    }
}

void ParticleSystem::OnLateFrame() {
    if (IsDrawnByInterface()) return HideOwnMesh();
    // An empty system that still shows a mesh goes on, so that the mesh is replaced by an empty
    // one; after that it stops here.
    if (!_renderer || (_particles.empty() && !_shown)) return;
    MaterialAsset* shown = ShownMaterial();
    RenderSystem* system = GetWorld().FindSystem<RenderSystem>();
    const Quat viewer = system ? system->ViewerRotation(Host().Layer()).value_or(NoRotation) : NoRotation;
    // Also stores the new state, so once it returns true the mesh has to be rebuilt in this same
    // call.
    if (!NoteDrawnState(shown, viewer)) return;
    if (shown) _renderer->SetMaterials({shown});
    MeshData mesh;
    BuildMesh(mesh, viewer);
    _renderer->SetMesh(std::move(mesh), simulationSpace == ParticleSpace::World);
    _shown = !_particles.empty();
}

void ParticleSystem::HideOwnMesh() {
    if (_renderer && _shown) _renderer->SetMesh({}, simulationSpace == ParticleSpace::World);
    // With `_shown` false, `NoteDrawnState` reports a change the next time, whatever the particles
    // look like.
    _shown = false;
    _drawn.clear();
}

// Size and colour are derived from age and not written back to the particle. A size of 0.2 with
// `endSize` 0.5 is drawn at 0.15 halfway through life. The blend starts from the particle's own
// colour, so one recoloured in place keeps its colour as the starting point.
ParticleSystem::DrawnParticle ParticleSystem::Drawn(const Particle& particle) const {
    const float life = particle.Life();
    return {
        .position = particle.position,
        .rotation = particle.rotation,
        .size = particle.size * Lerp(1.0f, endSize, life),
        .color = endColor ? particle.color + (*endColor - particle.color) * life : particle.color,
    };
}

bool ParticleSystem::NoteDrawnState(const MaterialAsset* shown, const Quat& viewer) {
    // Quads that face the viewer change with it; models and flat quads do not.
    const bool facesViewer = !model.Get() && !flatOnGround;
    // In local space the view is taken relative to the object, so turning the object under a still
    // camera also counts as a change.
    const Quat seen = simulationSpace == ParticleSpace::Local ? glm::inverse(Host().Rotation()) * viewer : viewer;
    bool same = _shown && shown == _drawnMaterial && _drawn.size() == _particles.size() &&
                (!facesViewer || seen == _drawnViewer);
    // Resized only after the sizes were compared above.
    _drawn.resize(_particles.size());
    for (size_t index = 0; index < _particles.size(); ++index) {
        const DrawnParticle now = Drawn(_particles[index]);
        // Once something differs the comparison is skipped, but the loop runs on so that the whole
        // record is refreshed.
        same = same && _drawn[index] == now;
        _drawn[index] = now;
    }
    _drawnMaterial = shown;
    _drawnViewer = seen;
    return !same;
}

void ParticleSystem::SetDrawnByInterface() {
    _interfaceFrame = GetWorld().Time().frame;
    HideOwnMesh();
}

bool ParticleSystem::IsDrawnByInterface() const {
    // Allows one frame of delay, so it does not matter whether the interface draws before or after
    // this component's late frame: a call in frame 10 holds through 11 and lapses in 12. The
    // initial -2 is already lapsed at frame 0.
    return _interfaceFrame >= GetWorld().Time().frame - 1;
}

MaterialAsset* ParticleSystem::ShownMaterial() const {
    if (MaterialAsset* own = material.Get()) return own;
    const Model* shape = model.Get();
    // Only the first material counts, because `BuildMesh` merges the sub-meshes into one.
    return shape && !shape->materials.empty() ? shape->materials.front().Get() : nullptr;
}

Vec3 ParticleSystem::ToSimulationSpace(const Vec3& worldPoint) const {
    return simulationSpace == ParticleSpace::Local ? Host().InverseTransformPoint(worldPoint) : worldPoint;
}

void ParticleSystem::BuildMesh(MeshData& mesh, const Quat& view) const {
    const Model* shape = model.Get();
    const Quat viewer = simulationSpace == ParticleSpace::Local ? glm::inverse(Host().Rotation()) * view : view;
    for (const Particle& particle : _particles) {
        const DrawnParticle drawn = Drawn(particle);
        const Vec3& size = drawn.size;
        const Color& color = drawn.color;
        if (shape) {
            // Marks where this particle's vertices begin, so that the tint below leaves those of
            // earlier particles alone.
            const auto first = static_cast<uint32_t>(mesh.VertexCount());
            // Every sub-mesh into one, so that the particles stay one draw.
            const Mat4 place = ComposeMatrix(particle.position, FromEuler(particle.rotation), size);
            for (int part = 0; part < shape->SubMeshCount(); ++part) mesh.AppendSubMesh(shape->Mesh(), part, place);
            for (size_t v = first; v < mesh.colors.size(); ++v) mesh.colors[v] = mesh.colors[v] * color;
            continue;
        }
        // A quad's own axes: across, along, and the way it faces.
        const Quat facing = flatOnGround ? FromEuler({90, 0, 0}) : viewer;
        // The turn is applied first, about the quad's own forward axis, so it spins within its
        // plane and the normal can be taken from `facing` alone.
        const Quat turned = facing * AngleAxis(particle.rotation.z, Axes::Forward);
        const Vec3 across = turned * Axes::Right * (size.x * 0.5f);
        // Laid flat, the quad's up axis runs along the ground, so its length comes from z instead
        // of y.
        const Vec3 along = turned * Axes::Up * ((flatOnGround ? size.z : size.y) * 0.5f);
        // Forward points away from the viewer, so the negated axis faces back towards it.
        const Vec3 normal = -(facing * Axes::Forward);
        const Vec3& at = particle.position;
        const uint32_t a = mesh.AddVertex(at - across - along, normal, color, {0, 0});
        const uint32_t b = mesh.AddVertex(at + across - along, normal, color, {1, 0});
        const uint32_t c = mesh.AddVertex(at + across + along, normal, color, {1, 1});
        const uint32_t d = mesh.AddVertex(at - across + along, normal, color, {0, 1});
        // cross(across, along) points away from the normal in these left-handed axes, so the corners go round
        // the other way.
        mesh.AddTriangle(a, c, b);
        mesh.AddTriangle(a, d, c);
    }
}
