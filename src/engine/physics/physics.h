// The world's physics: one PhysicsSpace, kept in step with the scene's components. Body, Collider and Joint
// components register here; `World::System<Physics>()` makes it on first use.
//
// Transforms and bodies stay in step both ways. Before every fixed step and every cast, what moved since is brought
// over: a collider's pose within its body (or in the world, when static), and bodies that code put somewhere, which
// teleport there with all below them. After the step, bodies that moved write their world poses back, parents first.
// What a body's motion (or Body::MoveTo) carries along is nested bodies: a kinematic one follows and pushes, a
// dynamic one keeps its world pose. Then the step's events go out to PhysicsListener components.
#pragma once

#include <span>
#include <vector>

#include "engine/physics/physics_space.h"
#include "engine/scene/world.h"

class Body;
class Collider;
class Component;
class Joint;

class Physics final : public WorldSystem {
public:
    explicit Physics(World& world);
    ~Physics() override;

    /// For engine code that works on handles, such as the wheels' batched rays.
    PhysicsSpace& Space() { return _space; }

    Vec3 Gravity() const { return _space.Gravity(); }
    void SetGravity(const Vec3& gravity) { _space.SetGravity(gravity); }
    /// Layers are the world's object layers.
    bool LayersCollide(int a, int b) const { return _space.LayersCollide(a, b); }
    void SetLayersCollide(int a, int b, bool collide) { _space.SetLayersCollide(a, b, collide); }

    struct Hit {
        Ref<Collider> collider;
        Ref<Body> body;
        Vec3 point{0};
        Vec3 normal = Axes::Up;
        float distance = 0;

        explicit operator bool() const { return static_cast<bool>(collider); }
    };
    Hit CastRay(const Ray& ray, float maxDistance, const CastFilter& filter = {});
    Hit CastSphere(const Ray& ray, float radius, float maxDistance, const CastFilter& filter = {});
    /// Many rays at once, without allocating; the hits name colliders by handle (see ColliderOf).
    void CastRays(std::span<const RayQuery> rays, std::span<CastHit> hits);

    Collider* ColliderOf(ColliderId id) const;
    Body* BodyOf(BodyId id) const;

    /// Brings over what moved since; the step and the casts do this themselves.
    void SyncTransforms();

    void OnPhysicsStep() override;
    void OnObjectReparented(SceneObject& object) override;

private:
    friend class Body;
    friend class Collider;
    friend class Joint;

    void Enable(Body& body);
    void Disable(Body& body);
    void Enable(Collider& collider);
    void Disable(Collider& collider);
    void Destroy(Collider& collider);
    void Enable(Joint& joint);
    void Disable(Joint& joint);
    void Refresh(Joint& joint);

    Body* OwnerOf(const Collider& collider) const;
    Body* NearestBody(SceneObject& from) const;
    void ResolveOwners(SceneObject& root);
    void Resolve(Collider& collider);
    /// Its object moved: brought over at the next sync.
    void Queue(Body& body);
    void Queue(Collider& collider);
    void SyncBody(Body& body);
    /// Moves an object as physics does, so that bodies below it are carried rather than teleported.
    template <class F>
    void Carry(F&& move) {
        bool was = _carrying;
        _carrying = true;
        move();
        _carrying = was;
    }
    void SyncCollider(Collider& collider);
    void WriteBack();
    void Deliver();
    Hit Wrap(const CastHit& hit) const;

    struct Moved {
        Ref<Component> component;
        bool isBody = false;
    };

    World& _world;
    PhysicsSpace _space;
    std::vector<Body*> _bodies;         // by body slot
    std::vector<Collider*> _colliders;  // by collider slot
    std::vector<Joint*> _joints;        // every enabled joint component
    std::vector<Moved> _moved;          // bodies and colliders whose objects moved
    std::vector<Body*> _written;        // scratch for the write-back
    bool _carrying = false;
};
