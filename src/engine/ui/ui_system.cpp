/*
 * Lays out the canvases, flattens them into lists of things to draw, and uses those lists both to
 * draw and to find what is under a pointer. LayOut places each root canvas, lays out its children
 * and has Collect walk the objects into groups of nodes, which it then sorts back to front.
 * SubmitTo reads the groups forwards and records them into draw lists, one for each run of groups
 * with the same camera. VisitHits reads them backwards, so that what is drawn last is found first.
 * The groups stay in State as the last LayOut left them.
 */
#include "engine/ui/ui_system.h"

#include <algorithm>
#include <span>

#include "engine/content/type_info.h"
#include "engine/render/components/camera.h"
#include "engine/render/components/particle_system.h"
#include "engine/render/mesh_data.h"
#include "engine/render/render_system.h"
#include "engine/render/renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/text/font_library.h"
#include "engine/ui/ui_draw_list.h"
#include "engine/ui/ui_layout.h"
#include "engine/ui/ui_particles.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_resources.h"
#include "engine/ui/world_text.h"

namespace {

// The overlay camera looks along +z from this far in front of the canvases, which lie at z = 0; models stack in
// the space between.
constexpr float OverlayDepth = 100000;

// One world unit is one pixel, with the world's origin at the screen's bottom left. On a 1920 by
// 1080 screen the half height is 540 and the camera stands at (960, 540, -50000), so it sees
// depths from -49999 to 50000 and models have room on both sides of the canvases.
CameraView OverlayView(Vec2Int screen, uint32_t layerMask) {
    CameraView view;
    view.orthographic = true;
    view.orthographicSize = float(screen.y) * 0.5f;
    view.pose.position = {float(screen.x) * 0.5f, float(screen.y) * 0.5f, -OverlayDepth * 0.5f};
    view.nearPlane = 1;
    view.farPlane = OverlayDepth;
    view.order = UiSystem::OverlayOrder;
    view.clear = CameraClear::DepthOnly;
    view.layerMask = layerMask;
    view.settings.fog = false;
    view.settings.antiAliasing = AntiAliasing::None;
    view.settings.shadows.quality = ShadowQuality::Off;
    return view;
}

/// Where a game-viewport point meets the plane z = 0 of an object's space, and how far along the view's ray.
std::optional<std::pair<Vec3, float>> PointOnPlane(const CameraView& view, bool overlay, Vec2Int screen,
                                                   const SceneObject& object, Vec2 point) {
    // An overlay's world is the screen with y turned over: on a screen 1080 high the point (10,
    // 20) is (10, 1060, 0) in the world. The distance is given as 0.
    if (overlay) {
        const Vec3 world(point.x, float(screen.y) - point.y, 0);
        return std::pair{object.InverseTransformPoint(world), 0.0f};
    }
    const Ray ray = view.ScreenPointToRay(point, screen);
    const Mat4 toLocal = object.WorldToLocal();
    // The direction goes in with w = 0, so that the object's position does not shift it. It is not
    // normalised again, so `along` counts in the direction's own length, and the distance returned
    // is measured back in the world.
    const Vec3 origin = Vec3(toLocal * Vec4(ray.origin, 1)), direction = Vec3(toLocal * Vec4(ray.direction, 0));
    // Seen edge-on, the plane has no single meeting point, and a negative `along` lies behind the
    // start of the ray; both count as a miss.
    if (std::abs(direction.z) < 1e-8f) return std::nullopt;
    const float along = -origin.z / direction.z;
    if (along < 0) return std::nullopt;
    const Vec3 local = origin + direction * along;
    return std::pair{local, glm::length(object.TransformPoint(local) - ray.origin)};
}

}  // namespace

// Holds what outlasts a frame (registered canvases and texts, fonts, renderer resources) beside
// what LayOut makes anew: the groups with their nodes and masks.
struct UiSystem::State {
    struct Mask {
        Ref<SceneObject> object;
        const UiRect* rect = nullptr;
        float cornerRadius = 0;
        // Index of the next mask outwards in the same group's `masks`, -1 at the outermost. A
        // parent is added before the masks inside it, so the chain always ends.
        int parent = -1;
    };
    struct Node {
        // Nodes stand in drawing order, and a mask's push and pop enclose what its children draw,
        // like brackets.
        enum class Kind { Graphics, PushMask, PopMask } kind = Kind::Graphics;
        Ref<SceneObject> object;
        UiRect* rect = nullptr;
        /// Its graphics: a run of its group's `graphics`, so that collecting allocates nothing per object.
        uint32_t firstGraphic = 0;
        uint32_t graphicCount = 0;
        /// Its particle systems, likewise a run of its group's `particles`.
        uint32_t firstParticles = 0;
        uint32_t particlesCount = 0;
        // The product of the canvas groups' alphas from the root down to this object, its own
        // included.
        float alpha = 1;
        bool blocksRaycasts = true;
        int mask = -1;  // the innermost mask around it
    };
    /// A canvas that draws on its own, with everything below it that does not.
    struct Group {
        Ref<Canvas> canvas;
        bool overlay = true;
        const Camera* camera = nullptr;
        // The camera's place in the order found, which keeps one camera's groups side by side when
        // several cameras share an order.
        int cameraRank = 0;
        CameraView view;
        std::vector<Node> nodes;
        std::vector<Graphic*> graphics;
        std::vector<ParticleSystem*> particles;
        // Runs are kept as indices and turned into spans on demand, because the list can move
        // while collecting adds to it.
        std::span<Graphic* const> GraphicsOf(const Node& node) const {
            return {graphics.data() + node.firstGraphic, node.graphicCount};
        }
        std::span<ParticleSystem* const> ParticlesOf(const Node& node) const {
            return {particles.data() + node.firstParticles, node.particlesCount};
        }
        std::vector<Mask> masks;
    };

    explicit State(World& world) : world(world), uiLayer(world.LayerIndex("UI")) {}

    /// A group for this frame, on the lists of one from the frame before, so that their room is kept.
    Group NewGroup() {
        if (spareGroups.empty()) return {};
        Group group = std::move(spareGroups.back());
        spareGroups.pop_back();
        // The lists are moved out before the reset, which puts the other fields back to their
        // defaults, and then return empty with their capacity.
        std::vector<Node> nodes = std::move(group.nodes);
        std::vector<Graphic*> graphics = std::move(group.graphics);
        std::vector<ParticleSystem*> particles = std::move(group.particles);
        std::vector<Mask> masks = std::move(group.masks);
        group = Group{};
        nodes.clear();
        graphics.clear();
        particles.clear();
        masks.clear();
        group.nodes = std::move(nodes);
        group.graphics = std::move(graphics);
        group.particles = std::move(particles);
        group.masks = std::move(masks);
        return group;
    }
    // The subscription calls into the system that owns this state, so it is cancelled before the
    // members it would use are destroyed.
    ~State() { drawing.Cancel(); }

    World& world;
    int uiLayer;
    std::vector<Ref<Canvas>> canvases;  // in the order they were enabled
    std::vector<Group> spareGroups;     // last frame's, for their lists' room
    std::vector<Ref<WorldText>> texts;
    std::vector<Group> groups;  // back to front
    Vec2Int screen{0};
    FontLibrary fonts;
    UiResources resources;
    // Held by pointer, because a view's `afterDraw` keeps the address of its list while this
    // vector may still grow.
    std::vector<std::unique_ptr<UiDrawList>> lists;
    Subscription drawing;
    /// The renderer's copy of each drawn particle system's mesh; those of systems gone are released.
    std::vector<std::pair<Ref<ParticleSystem>, UiMeshSlot>> particleSlots;
    MeshData particleMesh;

    // Searches the slots in turn and adds an empty one for a system not met before. The reference
    // lasts until slots are added or dropped, so use it at once.
    UiMeshSlot& SlotFor(ParticleSystem& system) {
        for (auto& [owner, slot] : particleSlots)
            if (owner.Get() == &system) return slot;
        return particleSlots.emplace_back(&system, UiMeshSlot{}).second;
    }

    uint32_t LayerMask() const { return 1u << uiLayer; }
    Vec2Int Screen() { return world.System<RenderSystem>().ScreenSize(); }

    void PlaceRoot(Canvas& canvas, UiRect& rect);
    void Collect(SceneObject& object, size_t group, float alpha, bool blocks, int mask);
    std::vector<const CanvasGroup*> scratchGroups;  // of the object Collect is at
    std::vector<Graphic*> scratchGraphics;
    std::vector<ParticleSystem*> scratchParticles;
    bool HitsMasks(const Group& group, int mask, Vec2 point) const;
};

UiSystem::UiSystem(World& world) : _state(std::make_unique<State>(world)) {
    // The render system is older than this one, so it is still there when this one goes and cancels.
    _state->drawing =
        world.System<RenderSystem>().BeforeEndFrame.Add(nullptr, [this](Renderer& renderer) { SubmitTo(renderer); });
}

UiSystem::~UiSystem() = default;

// A canvas already listed is not added again; otherwise LayOut would collect it twice and it would
// be drawn twice.
void UiSystem::Add(Canvas& canvas) {
    if (std::find(_state->canvases.begin(), _state->canvases.end(), &canvas) == _state->canvases.end())
        _state->canvases.emplace_back(&canvas);
}

void UiSystem::Remove(Canvas& canvas) {
    std::erase(_state->canvases, Ref<Canvas>(&canvas));
}

void UiSystem::Add(WorldText& text) {
    if (std::find(_state->texts.begin(), _state->texts.end(), &text) == _state->texts.end())
        _state->texts.emplace_back(&text);
}

void UiSystem::Remove(WorldText& text) {
    std::erase(_state->texts, Ref<WorldText>(&text));
}

FontLibrary& UiSystem::Fonts() {
    return _state->fonts;
}

void UiSystem::Release(UiMeshSlot& slot) {
    _state->resources.Release(slot);
}

void UiSystem::OnLayout() {
    LayOut();
}

// ---- layout

void UiSystem::State::PlaceRoot(Canvas& canvas, UiRect& rect) {
    SceneObject& host = canvas.Host();
    const Camera* camera = canvas.GetCamera();
    // A world canvas keeps the size and pose set on its object; nothing is fitted to the view.
    if (canvas.mode == CanvasMode::World && camera) {
        rect.PlaceAsRoot(rect.size);
        return;
    }
    const CameraView view = camera ? camera->View() : CameraView{};
    const Vec4 pixels = camera ? view.PixelViewport(camera->TargetSize()) : Vec4(0, 0, Vec2(screen));
    // At least one pixel each way, so that an empty viewport does not lead to a division by zero
    // further down.
    const Vec2 shown = glm::max(Vec2(pixels.z, pixels.w), Vec2(1));
    const float scale = canvas.ScaleFor(Vec2Int(shown));
    canvas._scaleFactor = scale;
    // The scale is pixels per canvas unit: 1920 by 1080 pixels at a scale of 2 make a canvas of
    // 960 by 540 units.
    const Vec2 size = shown / scale;
    rect.size = size;
    rect.PlaceAsRoot(size);
    Vec3 position;
    Quat rotation = NoRotation;
    float worldScale = scale;
    if (camera) {
        // On a plane in front of the camera, filling its view there.
        const float distance = std::max(canvas.planeDistance, view.nearPlane);
        // The height of the view at that distance. With a field of view of 60 degrees and a
        // distance of 100 it is 2 * 100 * tan(30 degrees), about 115.5, so a canvas 540 units high
        // gets a world scale of about 0.214.
        const float height = view.orthographic ? 2 * view.orthographicSize
                                               : 2 * distance * std::tan(view.fieldOfView * 0.5f * DegreesToRadians);
        worldScale = height / size.y;
        rotation = view.pose.rotation;
        // The object stands at its pivot and not at the canvas' middle: a pivot of (0, 0) puts it
        // at the bottom left corner of the view, from where the rectangle reaches right and up.
        const Vec2 offset = (rect.pivot - Vec2(0.5f)) * size * worldScale;
        position = view.pose.position + rotation * Vec3(offset, distance);
    } else {
        // World units are pixels here, so a pivot of (0.5, 0.5) on a 1920 by 1080 screen stands at
        // (960, 540, 0).
        position = Vec3(rect.pivot * Vec2(screen), 0);
    }
    // Only when it changed: a move invalidates every pose below.
    const Vec3 parentScale = host.Parent() ? host.Parent()->LossyScale() : Vec3(1);
    // The scale wanted is one in the world, so the parent's is divided out of it.
    const Vec3 localScale = SafeDivide(Vec3(worldScale), parentScale);
    // The tolerance grows with the distance from the origin, as floats get coarser there: at 1000
    // units a shift of up to 0.01 is ignored.
    if (glm::distance(host.Position(), position) > 1e-5f * std::max(1.0f, glm::length(position)) ||
        Angle(host.Rotation(), rotation) > 1e-3f)
        host.SetPose(position, rotation);
    if (host.LocalScale() != localScale) host.SetLocalScale(localScale);
}

namespace {

/// What of the interface one object carries, found in one pass over its components. Collect runs over every object
/// of every canvas each frame, so the types are told by their field lists' inheritance rather than by dynamic casts.
struct UiParts {
    Canvas* canvas = nullptr;
    UiRect* rect = nullptr;
    RectMask* clip = nullptr;
    /// Lists kept by the caller and reused for every object, read before the next object is looked at.
    std::vector<const CanvasGroup*>& groups;
    std::vector<Graphic*>& graphics;
    std::vector<ParticleSystem*>& particles;

    UiParts(const SceneObject& object, std::vector<const CanvasGroup*>& groupList, std::vector<Graphic*>& graphicList,
            std::vector<ParticleSystem*>& particleList)
        : groups(groupList), graphics(graphicList), particles(particleList) {
        groups.clear();
        graphics.clear();
        particles.clear();
        // Static, so that the types are looked up once and not for each object.
        static const TypeInfo& canvasType = TypeOf<Canvas>();
        static const TypeInfo& rectType = TypeOf<UiRect>();
        static const TypeInfo& clipType = TypeOf<RectMask>();
        static const TypeInfo& groupType = TypeOf<CanvasGroup>();
        static const TypeInfo& graphicType = TypeOf<Graphic>();
        static const TypeInfo& particlesType = TypeOf<ParticleSystem>();
        for (Component* component : object.Components()) {
            if (component->IsDestroying()) continue;
            const TypeInfo& type = component->Type();
            // Graphics are told by inheritance, since classes such as UiModel derive from Graphic.
            // The other types must match exactly, so a class derived from one of them is not
            // picked up. Of rectangles, canvases and masks the first counts, while groups,
            // graphics and particle systems are all kept.
            if (type.IsA(graphicType)) {
                graphics.push_back(static_cast<Graphic*>(component));
            } else if (&type == &rectType) {
                if (!rect) rect = static_cast<UiRect*>(component);
            } else if (&type == &groupType) {
                groups.push_back(static_cast<const CanvasGroup*>(component));
            } else if (&type == &canvasType) {
                if (!canvas) canvas = static_cast<Canvas*>(component);
            } else if (&type == &clipType) {
                if (!clip) clip = static_cast<RectMask*>(component);
            } else if (&type == &particlesType) {
                particles.push_back(static_cast<ParticleSystem*>(component));
            }
        }
    }
};

}  // namespace

// Walks the hierarchy depth first, an object before its children, which is also the order of
// drawing. Alpha, hit blocking and the mask are passed down by value, so what an object sets
// reaches its subtree and not its siblings. The group goes by index because a nested canvas adds
// to `groups`, which can move them.
void UiSystem::State::Collect(SceneObject& object, size_t groupIndex, float alpha, bool blocks, int mask) {
    if (!object.IsActive() || object.IsDestroying()) return;
    const UiParts parts(object, scratchGroups, scratchGraphics, scratchParticles);
    // A canvas switched off hides what is on it, nested in another canvas too.
    if (parts.canvas && !parts.canvas->IsEnabled()) return;
    // The last condition ends the recursion: the call below comes back to this same object with
    // `nested` as the group's own canvas, and goes on past here. It leaves before the canvas
    // groups are applied, so those on this object count once.
    if (Canvas* nested = parts.canvas; nested && nested->overrideSorting && groups[groupIndex].canvas != nested) {
        Group group = NewGroup();
        group.canvas = nested;
        // It is seen through the same camera as the canvas around it, and the sort in LayOut then
        // places it by its own sorting order.
        group.overlay = groups[groupIndex].overlay;
        group.camera = groups[groupIndex].camera;
        group.view = groups[groupIndex].view;
        groups.push_back(std::move(group));
        // Canvas groups above still count; masks above do not, as its draws come elsewhere in the order.
        return Collect(object, groups.size() - 1, alpha, blocks, -1);
    }
    for (const CanvasGroup* settings : parts.groups) {
        if (!settings->IsEnabled()) continue;
        // Nested groups multiply: 0.5 inside 0.5 gives 0.25. Once a group lets pointers through, a
        // group below cannot block them again.
        alpha *= Clamp01(settings->alpha);
        blocks = blocks && settings->blocksRaycasts;
    }
    UiRect* rect = parts.rect;
    Node node;
    node.object = &object;
    node.rect = rect;
    node.alpha = alpha;
    node.blocksRaycasts = blocks;
    node.mask = mask;
    // Graphics are taken only along with a rectangle, so a node that has graphics has a `rect` to
    // draw and test them in. A node with particles alone may have none.
    if (rect) {
        std::vector<Graphic*>& graphics = groups[groupIndex].graphics;
        node.firstGraphic = static_cast<uint32_t>(graphics.size());
        for (Graphic* graphic : parts.graphics) {
            if (graphic->IsEnabled()) graphics.push_back(graphic);
        }
        node.graphicCount = static_cast<uint32_t>(graphics.size()) - node.firstGraphic;
    }
    // Particle systems need no rectangle: their particles are placed by their own space.
    std::vector<ParticleSystem*>& particles = groups[groupIndex].particles;
    node.firstParticles = static_cast<uint32_t>(particles.size());
    for (ParticleSystem* system : parts.particles) {
        if (!system->IsEnabled()) continue;
        system->SetDrawnByInterface();
        particles.push_back(system);
    }
    node.particlesCount = static_cast<uint32_t>(particles.size()) - node.firstParticles;
    // An object with nothing to draw gets no node, but its mask and children below still count.
    if (node.graphicCount > 0 || node.particlesCount > 0) groups[groupIndex].nodes.push_back(node);
    RectMask* clip = rect ? parts.clip : nullptr;
    if (clip && !clip->IsEnabled()) clip = nullptr;
    int inner = mask;
    if (clip) {
        Group& group = groups[groupIndex];
        group.masks.push_back({&object, rect, clip->cornerRadius, mask});
        // The index goes to the children. The object's own node, added above, keeps the outer
        // mask, so a mask clips what is below it and not the graphics beside it.
        inner = static_cast<int>(group.masks.size()) - 1;
        Node push = node;
        push.kind = Node::Kind::PushMask;
        // Here `mask` names the mask being pushed, not the one around it: SubmitTo reads the
        // corner radius through it.
        push.mask = inner;
        push.graphicCount = 0;
        group.nodes.push_back(push);
    }
    for (SceneObject* child : object.Children()) Collect(*child, groupIndex, alpha, blocks, inner);
    // Added even if no child draws anything, so that pushes and pops stay paired.
    if (clip) {
        Node pop;
        pop.kind = Node::Kind::PopMask;
        pop.object = &object;
        pop.rect = rect;
        pop.mask = inner;
        // Indexed afresh, as a nested canvas among the children may have moved `groups`.
        groups[groupIndex].nodes.push_back(pop);
    }
}

void UiSystem::LayOut() {
    State& s = *_state;
    s.screen = s.Screen();
    // The old groups are given up as a whole and built again from the canvases; nothing in them is
    // patched.
    for (State::Group& group : s.groups) s.spareGroups.push_back(std::move(group));
    s.groups.clear();
    std::erase_if(s.canvases, [](const Ref<Canvas>& canvas) { return !canvas; });
    // Walks a copy, so that a canvas added or removed meanwhile does not upset the loop.
    for (const Ref<Canvas>& ref : std::vector<Ref<Canvas>>(s.canvases)) {
        Canvas* canvas = ref.Get();
        // Nested canvases are passed over here, since Collect reaches them from their root.
        if (!canvas || !canvas->IsActiveAndEnabled() || !canvas->IsRoot()) continue;
        UiRect* rect = canvas->Host().FindOfType<UiRect>();
        if (!rect) rect = canvas->Host().Add<UiRect>();
        // The root comes first, as its children are laid out in its rectangle.
        s.PlaceRoot(*canvas, *rect);
        LayOutChildren(canvas->Host(), rect->GetRect());

        const Camera* camera = canvas->GetCamera();
        // Without a camera a world canvas is laid out but gets no group, so it is neither drawn
        // nor hit.
        if (canvas->mode == CanvasMode::World && !camera) continue;
        State::Group group = s.NewGroup();
        group.canvas = canvas;
        group.overlay = !camera;
        group.camera = camera;
        // The view is a copy: drawing and hits use it until the next layout, even if the camera
        // moves in between.
        group.view = camera ? camera->View() : OverlayView(s.screen, s.LayerMask());
        s.groups.push_back(std::move(group));
        s.Collect(canvas->Host(), s.groups.size() - 1, 1, true, -1);
    }
    // Cameras first by their order (of equal ones, the first found), the overlay last; then canvases by sorting
    // order; ties keep the order found.
    std::vector<const Camera*> found;
    for (State::Group& group : s.groups) {
        auto at = std::find(found.begin(), found.end(), group.camera);
        // The overlay's null camera gets a rank as well, which does not matter, as the overlay
        // flag is compared before it.
        if (at == found.end()) at = found.insert(found.end(), group.camera);
        group.cameraRank = static_cast<int>(at - found.begin());
    }
    std::stable_sort(s.groups.begin(), s.groups.end(), [](const State::Group& a, const State::Group& b) {
        // True when `b` is the overlay, which puts camera groups first. The camera's rank goes
        // before the sorting order: otherwise the canvases of two cameras with equal order could
        // mix, and SubmitTo would split them into more passes.
        if (a.overlay != b.overlay) return b.overlay;
        if (a.view.order != b.view.order) return a.view.order < b.view.order;
        if (a.cameraRank != b.cameraRank) return a.cameraRank < b.cameraRank;
        return a.canvas->sortingOrder < b.canvas->sortingOrder;
    });
}

void UiSystem::Rebuild(UiRect& rect) {
    SceneObject& host = rect.Host();
    const Canvas* canvas = host.Find<Canvas>();
    const SceneObject* parent = host.Parent();
    const UiRect* parentRect = parent ? parent->FindInParents<UiRect>(true) : nullptr;
    // A root's rectangle comes from the screen or camera and not from a parent, so it takes the
    // full layout. Otherwise only the subtree is laid out, and this function leaves the groups as
    // they were.
    if ((canvas && canvas->IsRoot()) || !parentRect) return LayOut();
    LayOutSubtree(host, parentRect->GetRect());
}

// ---- hits

bool UiSystem::State::HitsMasks(const Group& group, int mask, Vec2 point) const {
    // Goes from the innermost mask outwards, and the point must lie in each of them. With a mask
    // of -1 the loop does not run and the point passes.
    for (int at = mask; at >= 0; at = group.masks[static_cast<size_t>(at)].parent) {
        const Mask& clip = group.masks[static_cast<size_t>(at)];
        const SceneObject* object = clip.object.Get();
        if (!object) return false;
        const auto local = PointOnPlane(group.view, group.overlay, screen, *object, point);
        if (!local) return false;
        const Rect& area = clip.rect->GetRect();
        const Vec2 half = area.Size() * 0.5f, offset = glm::abs(Vec2(local->first) - area.Center());
        // Limited to half the shorter side, as the shape shader does, so that hits follow the
        // drawn corner.
        const float radius = std::min(clip.cornerRadius, std::min(half.x, half.y));
        // How far the point reaches into the corner's square, measured from the centre of its arc.
        // In a 100 by 100 mask with radius 20, an offset of (45, 45) gives (15, 15), about 21.2
        // long and so outside; (45, 10) gives (15, 0) and is inside.
        const Vec2 corner = glm::max(offset - half + Vec2(radius), Vec2(0));
        if (offset.x > half.x || offset.y > half.y || glm::length(corner) > radius + 1e-4f) return false;
    }
    return true;
}

std::optional<PointerHit> UiSystem::Raycast(Vec2 screenPoint) {
    std::optional<PointerHit> first;
    VisitHits(screenPoint, [&](const PointerHit& hit) {
        first = hit;
        // Returning false ends the visit at the first hit, which is the frontmost.
        return false;
    });
    return first;
}

std::vector<PointerHit> UiSystem::RaycastAll(Vec2 screenPoint) {
    std::vector<PointerHit> hits;
    VisitHits(screenPoint, [&](const PointerHit& hit) {
        hits.push_back(hit);
        return true;
    });
    return hits;
}

void UiSystem::VisitHits(Vec2 screenPoint, const std::function<bool(const PointerHit&)>& visit) const {
    const State& s = *_state;
    // Both loops run against the drawing order, so hits come front to back.
    for (auto group = s.groups.rbegin(); group != s.groups.rend(); ++group) {
        // What a camera draws into a texture is not on the screen to be touched.
        if (group->camera && group->camera->target) continue;
        for (auto node = group->nodes.rbegin(); node != group->nodes.rend(); ++node) {
            // A group faded out to nothing is not there for a finger: a hidden button must not shield the one below.
            if (node->kind != State::Node::Kind::Graphics || node->graphicCount == 0 || !node->blocksRaycasts ||
                node->alpha <= 0)
                continue;
            const SceneObject* object = node->object.Get();
            // The nodes date from the last layout; the object may have been switched off or
            // destroyed since.
            if (!object || object->IsDestroying() || !object->IsActive()) continue;
            const auto local = PointOnPlane(group->view, group->overlay, s.screen, *object, screenPoint);
            if (!local) continue;
            const auto graphics = group->GraphicsOf(*node);
            // One graphic under the point is enough, and an object with several gives a single
            // hit.
            const bool hit = std::any_of(graphics.begin(), graphics.end(), [&](const Graphic* graphic) {
                return graphic->raycastTarget && graphic->IsActiveAndEnabled() &&
                       graphic->Contains(Vec2(local->first), *node->rect);
            });
            // The masks come last, as walking their chain is needed only for a graphic that was
            // hit.
            if (!hit || !s.HitsMasks(*group, node->mask, screenPoint)) continue;
            PointerHit result;
            result.object = const_cast<SceneObject*>(object);
            result.worldPoint = object->TransformPoint(local->first);
            result.distance = local->second;
            result.camera = group->view;
            if (!visit(result)) return;
        }
    }
}

// Works from the camera as it is now and not from the groups. The point may lie outside the
// rectangle; there is no result without a canvas, for a world canvas without a camera, or when the
// view's ray misses the rectangle's plane.
std::optional<Vec2> UiSystem::ScreenToLocal(const UiRect& rect, Vec2 screenPoint) const {
    const State& s = *_state;
    Canvas* canvas = rect.GetCanvas();
    if (!canvas) return std::nullopt;
    Canvas& root = canvas->RootCanvas();
    const Camera* camera = root.GetCamera();
    if (root.mode == CanvasMode::World && !camera) return std::nullopt;
    const CameraView view = camera ? camera->View() : OverlayView(s.screen, s.LayerMask());
    const auto local = PointOnPlane(view, !camera, s.screen, rect.Host(), screenPoint);
    if (!local) return std::nullopt;
    return Vec2(local->first);
}

std::optional<Vec2> UiSystem::LocalToScreen(const UiRect& rect, Vec2 localPoint) const {
    const State& s = *_state;
    Canvas* canvas = rect.GetCanvas();
    if (!canvas) return std::nullopt;
    Canvas& root = canvas->RootCanvas();
    const Camera* camera = root.GetCamera();
    if (root.mode == CanvasMode::World && !camera) return std::nullopt;
    const Vec3 world = rect.Host().TransformPoint(Vec3(localPoint, 0));
    // The reverse of the flip in PointOnPlane: on a screen 1080 high a world y of 1060 is 20 from
    // the top.
    if (!camera) return Vec2(world.x, float(s.screen.y) - world.y);
    const Vec3 screen = camera->View().WorldToScreenPoint(world, s.screen);
    // A point behind the camera has no place on the screen.
    if (screen.z <= 0) return std::nullopt;
    return Vec2(screen);
}

// ---- drawing

void UiSystem::SubmitTo(Renderer& renderer) {
    State& s = *_state;
    // Bind goes before anything that uploads or draws, so that handles from another renderer are
    // not used.
    s.resources.Bind(renderer);
    DirectionalLight light;
    // The interface's models get a light of their own, limited to the interface's layer so that it
    // leaves the others alone.
    light.layerMask = s.LayerMask();
    light.castsShadows = false;
    renderer.AddLight(light);
    // A system that is gone leaves an empty reference behind. Its mesh is queued here and freed by
    // Bind in the next frame.
    std::erase_if(s.particleSlots, [&](auto& entry) {
        if (entry.first) return false;
        s.resources.Release(entry.second);
        return true;
    });

    // Every letter goes into its atlas before any atlas goes to the renderer.
    for (const State::Group& group : s.groups) {
        // UiResources::Atlas sends new rows whenever a font's version has moved, so letters added
        // between draws would cause several uploads of one font in a frame.
        for (const State::Node& node : group.nodes) {
            if (!node.object) continue;
            for (Graphic* graphic : group.GraphicsOf(node))
                Guarded(graphic, "drawing", [&] { graphic->Prepare(*node.rect); });
        }
    }
    for (const Ref<WorldText>& text : s.texts) {
        if (text && text->IsActiveAndEnabled()) Guarded(text.Get(), "drawing", [&] { text->Layout(); });
    }
    size_t passes = 0;
    for (size_t first = 0; first < s.groups.size();) {
        size_t end = first + 1;
        // Takes in the neighbouring groups that share a camera, so they go into one list and one
        // pass. Two overlay canvases and one camera canvas are three groups but two passes. This
        // relies on the sort in LayOut.
        while (end < s.groups.size() && s.groups[end].overlay == s.groups[first].overlay &&
               s.groups[end].camera == s.groups[first].camera)
            ++end;
        // Lists are reused by the number of the pass, and one is added when a frame needs more
        // than any before.
        if (passes == s.lists.size()) s.lists.push_back(std::make_unique<UiDrawList>());
        UiDrawList* list = s.lists[passes++].get();
        CameraView view = s.groups[first].view;
        if (!s.groups[first].overlay) {
            // The scene is already there, so nothing is cleared and the pass adds just the
            // interface's layer on top.
            view.clear = CameraClear::Nothing;
            view.layerMask = s.LayerMask();
            view.settings.shadows.quality = ShadowQuality::Off;
        }
        // The view is a copy of the camera's, so a hook that came with it would run again for this
        // pass.
        view.beforeDraw = nullptr;
        // The loop below just records into the list; it is drawn when the renderer gets to this
        // view.
        view.afterDraw = [list](Renderer&) { list->DrawAll(); };
        list->Begin(&s.resources, &renderer, s.groups[first].overlay,
                    view.ViewProjectionMatrix(renderer.TargetSize(view.target)));
        for (size_t g = first; g < end; ++g) {
            for (const State::Node& node : s.groups[g].nodes) {
                SceneObject* object = node.object.Get();
                // A mask's push and pop hold the same object, so one destroyed since the layout
                // loses both and the masks stay paired.
                if (!object || object->IsDestroying()) continue;
                switch (node.kind) {
                    case State::Node::Kind::PushMask: {
                        UiShape shape;
                        shape.rect = node.rect->GetRect();
                        shape.cornerRadius = s.groups[g].masks[static_cast<size_t>(node.mask)].cornerRadius;
                        list->PushMask(object->LocalToWorld(), shape);
                        break;
                    }
                    case State::Node::Kind::PopMask: list->PopMask(); break;
                    case State::Node::Kind::Graphics:
                        // Faded out to nothing, it draws nothing: models, which alpha does not fade, included.
                        if (node.alpha <= 0) break;
                        // Set anew for each node, as the list would otherwise keep the alpha of
                        // the node before.
                        list->SetAlpha(node.alpha);
                        for (Graphic* graphic : s.groups[g].GraphicsOf(node)) {
                            Guarded(graphic, "drawing", [&] { graphic->Draw(*list, *node.rect); });
                        }
                        // Particles come after the graphics of their own object and so lie over
                        // them, but under its children.
                        for (ParticleSystem* system : s.groups[g].ParticlesOf(node)) {
                            Guarded(system, "drawing", [&] {
                                // The scratch mesh is shared by all systems, while SlotFor gives
                                // each its own mesh on the renderer.
                                DrawParticles(*list, *system, s.SlotFor(*system), view.pose.rotation, s.particleMesh);
                            });
                        }
                        break;
                }
            }
        }
        renderer.AddCamera(view);
        first = end;
    }
    // World texts belong to no canvas and go straight to the renderer, after the interface's
    // passes are added. The copy keeps the loop steady if a text is added or removed meanwhile.
    for (const Ref<WorldText>& ref : std::vector<Ref<WorldText>>(s.texts)) {
        if (WorldText* text = ref.Get(); text && text->IsActiveAndEnabled()) {
            Guarded(text, "drawing", [&] { text->Submit(renderer, s.resources); });
        }
    }
}
