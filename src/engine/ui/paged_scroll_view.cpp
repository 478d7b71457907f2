/*
 * Keeps the scroll offset, counted in pages, only in the content's x position: page 2 of an 800
 * wide view is x = -1600. Drags, jumps and the glide in `OnLateFrame` write it through
 * `SetOffset`, which raises `OnPageChanging` when the nearest page changes. Releasing a drag only
 * picks `_targetPage`; later frames glide there, and `Rest` ends the move and raises
 * `OnPageChanged`.
 */
#include "engine/ui/paged_scroll_view.h"

#include "engine/content/fields.h"
#include "engine/input/pointer_event.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_system.h"

namespace {

// Closer than this, in pages, the row has arrived.
constexpr float ArrivedPages = 0.002f;

}  // namespace

void PagedScrollView::Describe(Fields<PagedScrollView>& fields) {
    fields.Inherit<Component>();
    fields.Optional("content", &PagedScrollView::content);
    fields.Optional("viewport", &PagedScrollView::viewport);
    fields.Optional("snapTime", &PagedScrollView::snapTime);
    fields.Optional("flickSpeed", &PagedScrollView::flickSpeed);
}

UiRect* PagedScrollView::Viewport() const {
    if (UiRect* rect = viewport.Get()) return rect;
    return Host().Find<UiRect>();
}

// At least 1, so that dividing by it works before the viewport has a size.
float PagedScrollView::PageWidth() const {
    const UiRect* view = Viewport();
    return view ? std::max(view->RectSize().x, 1.0f) : 1.0f;
}

float PagedScrollView::Offset() const {
    return content ? -content->position.x / PageWidth() : 0;
}

void PagedScrollView::SetOffset(float pages) {
    UiRect* moved = content.Get();
    if (!moved) return;
    moved->position.x = -pages * PageWidth();
    if (const UiRect* view = Viewport(); view && moved->Host().Parent() == &view->Host()) moved->Place(view->GetRect());
    NoteNearestPage();
}

// Anchors and pivots at the left middle make x the distance from the left edge, which `Offset`
// relies on. At a width of 800 the third page sits at 1600.
void PagedScrollView::LayOut() {
    UiRect* moved = content.Get();
    const UiRect* view = Viewport();
    if (!moved || !view) return;
    const float width = PageWidth();
    _laidOutWidth = width;
    moved->anchorMin = moved->anchorMax = moved->pivot = {0, 0.5f};
    moved->size = {width * float(std::max(PageCount(), 1)), view->RectSize().y};
    for (size_t i = 0; i < _pages.size(); ++i) {
        UiRect* page = _pages[i].Get();
        if (!page) continue;
        page->anchorMin = page->anchorMax = page->pivot = {0, 0.5f};
        page->size = {width, view->RectSize().y};
        page->position = {width * float(i), 0};
    }
    // A resting row goes back to its target page, since its old x is wrong at a new width: page 2
    // moves from -1600 at 800 to -2000 at 1000.
    SetOffset(_moving || _dragging ? Offset() : float(_targetPage));
    if (moved->Host().Parent() == &view->Host()) {
        if (UiSystem* ui = GetWorld().FindSystem<UiSystem>()) ui->Rebuild(*moved);
    }
}

void PagedScrollView::AddPage(UiRect& page) {
    if (content) page.Host().SetParent(&content->Host(), false);
    _pages.push_back(&page);
    LayOut();
}

// Drops a drag in progress: `OnDrag` does nothing more until a new drag begins. `CurrentPage`
// gives the new index at once, even while the row glides.
void PagedScrollView::GoToPage(int index, bool immediately) {
    if (_pages.empty()) return;
    _targetPage = std::clamp(index, 0, PageCount() - 1);
    _dragging = false;
    _speed = 0;
    if (immediately) {
        SetOffset(float(_targetPage));
        Rest();
    } else {
        _moving = true;
    }
}

void PagedScrollView::NoteNearestPage() {
    if (_pages.empty()) return;
    const int nearest = std::clamp(static_cast<int>(std::lround(Offset())), 0, PageCount() - 1);
    if (nearest == _nearestPage) return;
    _nearestPage = nearest;
    OnPageChanging.Raise(nearest);
}

// Falling back to the page it last rested on raises nothing.
void PagedScrollView::Rest() {
    _moving = false;
    _speed = 0;
    if (_targetPage == _restedPage) return;
    _restedPage = _targetPage;
    OnPageChanged.Raise(_targetPage);
}

void PagedScrollView::OnDragPressed(PointerEvent&) {}

void PagedScrollView::OnDragBegin(PointerEvent& event) {
    const UiRect* view = Viewport();
    UiSystem* ui = GetWorld().FindSystem<UiSystem>();
    if (!view || !content || !ui || _pages.empty()) return;
    const std::optional<Vec2> start = ui->ScreenToLocal(*view, event.pressPosition);
    if (!start) return;
    _dragging = true;
    _moving = false;
    _pointerStart = start->x;
    _offsetStart = Offset();
    _lastOffset = _offsetStart;
    _speed = 0;
}

void PagedScrollView::OnDrag(PointerEvent& event) {
    const UiRect* view = Viewport();
    UiSystem* ui = GetWorld().FindSystem<UiSystem>();
    if (!_dragging || !view || !ui) return;
    const std::optional<Vec2> now = ui->ScreenToLocal(*view, event.position);
    if (!now) return;
    // Worked out from the start of the drag, so the slowdown past the ends does not add up. With
    // three pages, 2.6 becomes 2.2 and -0.3 becomes -0.1.
    float offset = _offsetStart - (now->x - _pointerStart) / PageWidth();
    // Past either end the row follows the finger at a third of its pace.
    const float last = float(PageCount() - 1);
    if (offset < 0) offset /= 3;
    if (offset > last) offset = last + (offset - last) / 3;
    SetOffset(offset);
}

void PagedScrollView::OnDragEnd(PointerEvent&) {
    if (!_dragging) return;
    _dragging = false;
    const float offset = Offset();
    int target = static_cast<int>(std::lround(offset));
    const float flick = flickSpeed / PageWidth();
    const int start = static_cast<int>(std::lround(_offsetStart));
    // A flick adds no page to a drag that already reached another one. At 600 units per second and
    // 1200 wide pages the threshold is 0.5 pages per second: begun on page 2 and released at 2.1
    // with speed 0.8, the row goes to 3.
    if (target == start && std::abs(_speed) >= flick) target = start + (_speed > 0 ? 1 : -1);
    _targetPage = std::clamp(target, 0, PageCount() - 1);
    _speed = 0;
    _moving = true;
}

void PagedScrollView::OnLateFrame() {
    const float seconds = GetWorld().Time().unscaledDeltaTime;
    if (seconds <= 0 || !content) return;
    // Pages added before the interface had sized the viewport take its width once it has one.
    if (PageWidth() != _laidOutWidth) LayOut();
    if (_dragging) {
        const float offset = Offset();
        // Smoothed, so that one jerky frame makes no flick and a finger held still before release
        // loses its speed. The cap stops frames longer than 0.1 s from overshooting.
        _speed = Lerp(_speed, (offset - _lastOffset) / seconds, std::min(seconds * 10, 1.0f));
        _lastOffset = offset;
        return;
    }
    if (!_moving) return;
    const float target = float(_targetPage);
    float offset = SmoothDamp(Offset(), target, _speed, snapTime, seconds);
    // `SmoothDamp` only creeps closer; taking the exact target lets the equality test below end
    // the move.
    if (std::abs(target - offset) < ArrivedPages) offset = target;
    SetOffset(offset);
    if (offset == target) Rest();
}
