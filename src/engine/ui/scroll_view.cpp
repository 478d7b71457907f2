/*
 * Moves the content by its position alone and derives the rest from two boxes in the viewport's
 * space, with y pointing up. `Overshoot` compares them and gives the correction that brings the
 * content back inside; dragging softens that correction into a rubber pull, and `OnLateFrame`
 * springs along it. While a drag lasts, `OnLateFrame` only measures `_velocity`, which the glide
 * then uses up after release.
 */
#include "engine/ui/scroll_view.h"

#include "engine/content/fields.h"
#include "engine/input/pointer_event.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_system.h"

namespace {

/// How far content pulled `over` beyond its end actually goes: less and less, never more than the view's size.
float Rubber(float over, float viewSize) {
    // In a view of 1000, a pull of 100 gives about 52 and a pull of 1000 about 355. The result
    // keeps the sign of `over`.
    return (1 - 1 / (std::abs(over) * 0.55f / std::max(viewSize, 1.0f) + 1)) * viewSize * Sign(over);
}

// Slower than this, in units per second, gliding stops.
constexpr float RestingSpeed = 1;

}  // namespace

void ScrollView::Describe(Fields<ScrollView>& fields) {
    fields.Inherit<Component>();
    fields.Optional("content", &ScrollView::content);
    fields.Optional("viewport", &ScrollView::viewport);
    fields.Optional("horizontal", &ScrollView::horizontal);
    fields.Optional("vertical", &ScrollView::vertical);
    fields.Optional("inertia", &ScrollView::inertia);
    fields.Optional("decelerationRate", &ScrollView::decelerationRate);
    fields.Optional("elasticity", &ScrollView::elasticity);
}

UiRect* ScrollView::Viewport() const {
    if (UiRect* rect = viewport.Get()) return rect;
    return Host().Find<UiRect>();
}

bool ScrollView::Bounds(Rect& contentBox, Rect& viewBox) const {
    const UiRect* view = Viewport();
    const UiRect* moved = content.Get();
    if (!view || !moved) return false;
    viewBox = view->GetRect();
    const Vec2 at = Vec2(view->Host().InverseTransformPoint(moved->Host().Position()));
    // Only the content's position is transformed and its rectangle is added as it is, so the box
    // fits content that has no scale or rotation of its own within the view.
    contentBox = {at + moved->GetRect().min, at + moved->GetRect().max};
    return true;
}

// `extraOffset` tests a move before it is made. With a view from 0 to 500 and content from -300 to
// 400 along y, the content is longer but its top lies too low, so the answer is 100 up. Axes that
// may not scroll give 0.
Vec2 ScrollView::Overshoot(Vec2 extraOffset) const {
    Rect box, view;
    if (!Bounds(box, view)) return Vec2(0);
    box.min += extraOffset;
    box.max += extraOffset;
    Vec2 need(0);
    for (int axis = 0; axis < 2; ++axis) {
        if (AllowedAxes()[axis] == 0) continue;
        if (box.Size()[axis] <= view.Size()[axis]) {
            // Short content rests at the top, or the left.
            need[axis] = axis == 1 ? view.max.y - box.max.y : view.min.x - box.min.x;
        } else if (box.min[axis] > view.min[axis]) {
            need[axis] = view.min[axis] - box.min[axis];
        } else if (box.max[axis] < view.max[axis]) {
            need[axis] = view.max[axis] - box.max[axis];
        }
    }
    return need;
}

void ScrollView::SetContentPosition(Vec2 position) {
    UiRect* moved = content.Get();
    const UiRect* view = Viewport();
    if (!moved || !view) return;
    moved->position = position;
    // Placed at once, so that bounds read straight after are right.
    if (moved->Host().Parent() == &view->Host()) moved->Place(view->GetRect());
}

// Content of 1000 in a view of 400 hides 600; scrolled by 150 it gives 0.25. Pulled beyond an end,
// the value leaves the range 0 to 1. An axis with nothing hidden gives 0.
Vec2 ScrollView::NormalizedPosition() const {
    Rect box, view;
    if (!Bounds(box, view)) return Vec2(0);
    const Vec2 hidden = box.Size() - view.Size();
    const Vec2 scrolled(view.min.x - box.min.x, box.max.y - view.max.y);
    return {hidden.x > 0 ? scrolled.x / hidden.x : 0, hidden.y > 0 ? scrolled.y / hidden.y : 0};
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
    Rect box, view;
    UiRect* moved = content.Get();
    if (!moved || !Bounds(box, view)) return;
    // Clamped to zero, so that an axis whose content fits does not move.
    const Vec2 hidden = glm::max(box.Size() - view.Size(), Vec2(0));
    const Vec2 now = NormalizedPosition();
    // Scrolling further right moves the content left; further down moves it up.
    const Vec2 change((now.x - Clamp01(position.x)) * hidden.x, (Clamp01(position.y) - now.y) * hidden.y);
    SetContentPosition(moved->position + change * AllowedAxes());
    StopMovement();
}

// A finger put down stops the glide at once, before it is known whether a drag follows.
void ScrollView::OnDragPressed(PointerEvent&) {
    StopMovement();
}

void ScrollView::OnDragBegin(PointerEvent& event) {
    const UiRect* view = Viewport();
    UiSystem* ui = GetWorld().FindSystem<UiSystem>();
    if (!view || !content || !ui) return;
    const std::optional<Vec2> start = ui->ScreenToLocal(*view, event.pressPosition);
    if (!start) return;
    _dragging = true;
    _pointerStart = *start;
    _contentStart = content->position;
    _lastPosition = content->position;
    StopMovement();
}

void ScrollView::OnDrag(PointerEvent& event) {
    const UiRect* view = Viewport();
    UiSystem* ui = GetWorld().FindSystem<UiSystem>();
    if (!_dragging || !view || !content || !ui) return;
    const std::optional<Vec2> now = ui->ScreenToLocal(*view, event.position);
    if (!now) return;
    Vec2 position = _contentStart + (*now - _pointerStart) * AllowedAxes();
    const Vec2 need = Overshoot(position - content->position);
    for (int axis = 0; axis < 2; ++axis) {
        // Adding `need` puts the content on its end, and taking off the rubber share lets it
        // stretch past it. Pulled 100 too far in a view of 1000, `need` is -100 and the content
        // stays about 52 beyond the end.
        if (need[axis] != 0) position[axis] += need[axis] - Rubber(need[axis], view->RectSize()[axis]);
    }
    SetContentPosition(position);
}

// Keeps `_velocity`, so the next late frame glides on from the measured speed.
void ScrollView::OnDragEnd(PointerEvent&) {
    _dragging = false;
}

void ScrollView::OnLateFrame() {
    UiRect* moved = content.Get();
    const float seconds = GetWorld().Time().unscaledDeltaTime;
    if (!moved || seconds <= 0) return;
    if (_dragging) {
        if (inertia) {
            const Vec2 speed = (moved->position - _lastPosition) / seconds;
            _velocity = Lerp(_velocity, speed, std::min(seconds * 10, 1.0f));
        }
        _lastPosition = moved->position;
        return;
    }
    const Vec2 need = Overshoot();
    // At rest the position is not written.
    if (need == Vec2(0) && _velocity == Vec2(0)) return;
    Vec2 position = moved->position;
    for (int axis = 0; axis < 2; ++axis) {
        if (AllowedAxes()[axis] == 0) {
            _velocity[axis] = 0;
        } else if (need[axis] != 0) {
            // The spring takes over the gliding speed, so content that runs past its end slows
            // down and returns without a jolt.
            float speed = _velocity[axis];
            const float target = position[axis] + need[axis];
            position[axis] = SmoothDamp(position[axis], target, speed, elasticity, seconds);
            if (std::abs(target - position[axis]) < 0.5f) {
                position[axis] = target;
                speed = 0;
            }
            _velocity[axis] = speed;
        } else if (inertia) {
            // The power makes the loss of speed independent of the frame rate: at 0.135, a speed
            // of 1000 is about 367 after half a second and 135 after a whole one.
            _velocity[axis] *= std::pow(decelerationRate, seconds);
            // Decay alone would only approach zero; the cutoff lets the early return above take
            // effect.
            if (std::abs(_velocity[axis]) < RestingSpeed) _velocity[axis] = 0;
            position[axis] += _velocity[axis] * seconds;
        } else {
            _velocity[axis] = 0;
        }
    }
    SetContentPosition(position);
    _lastPosition = position;
}
