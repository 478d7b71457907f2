/*
 * Places the cells of a page and keeps the row of page dots, both through GridBuilder, so
 * positions follow from an index alone. PageCounter makes its dots once the page count is known,
 * and SelectPage then shows the dot of the current page and hides the others.
 */
#include "presentation/customisation/customization_page.h"

#include "engine/content/fields.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_rect.h"
#include "presentation/widgets/grid_builder.h"

namespace ScreenSystem {

void CustomizationPage::Describe(Fields<CustomizationPage>& fields) {
    fields.Inherit<View>();
}

Vec2 CustomizationPage::GetCellPosition(int index) {
    return GridBuilder({CellsByX, CellsByY}, CellSize, {OffsetByX, OffsetByY}).GetCellPosition(index);
}

void PageCounter::Describe(Fields<PageCounter>& fields) {
    fields.Inherit<View>();
    fields.Optional("dotTemplate", &PageCounter::dotTemplate);
    fields.Optional("root", &PageCounter::root);
}

void PageCounter::Initialize(int pageCount) {
    const Template* dot = dotTemplate.Get();
    if (pageCount <= 0 || !dot) return;
    SceneObject* parent = root ? root.Get() : &Host();
    const GridBuilder row({pageCount, 1}, CellSize, CellOffset);
    for (int i = 0; i < pageCount; ++i) {
        SceneObject& made = GetWorld().Instantiate(*dot, parent);
        if (auto* rect = made.Find<UiRect>()) rect->position = row.GetCellPosition(i);
        // A dot's place in `_dots` is its page number, so every dot made from the template needs a
        // View.
        if (auto* view = made.Find<View>()) _dots.push_back(view);
    }
    SelectPage(0);
}

void PageCounter::SelectPage(int index) {
    for (size_t i = 0; i < _dots.size(); ++i) {
        View* dot = _dots[i].Get();
        if (!dot) continue;
        const bool selected = static_cast<int>(i) == index;
        // Only dots that change are animated: going from page 0 to 1 hides dot 0, shows dot 1 and
        // leaves the rest alone.
        if (dot->IsShown() != selected) selected ? dot->Show(false) : dot->Hide(false);
    }
}

}  // namespace ScreenSystem
