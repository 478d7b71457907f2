// The pieces the customisation screens page their cells with: a page of 4 by 2 cells, each at its place in the grid
// centred on the page, and the row of dots under the pages that marks the one in view.
#pragma once

#include <vector>

#include "foundation/kit/ui_system/view.h"

class Template;

namespace ScreenSystem {

class CustomizationPage : public Bralkit::UiSystem::View {
public:
    static void Describe(Fields<CustomizationPage>& fields);

    static constexpr int CellsByX = 4;
    static constexpr int CellsByY = 2;
    static constexpr int CellSize = 120;
    static constexpr int OffsetByX = 40;
    static constexpr int OffsetByY = 50;
    static constexpr int CellsCapacity = CellsByX * CellsByY;

    /// Cell i of a page: column i mod 4, row i div 4, 160 apart across and 170 down, centred on the page.
    static Vec2 GetCellPosition(int index);
};

/// One dot per page, in a row centred on `root`; only the dot of the page in view shows.
class PageCounter final : public Bralkit::UiSystem::View {
public:
    static void Describe(Fields<PageCounter>& fields);

    static constexpr int CellSize = 40;
    static constexpr int CellOffset = 30;

    Ref<Template> dotTemplate;  // its root carries a View: shown, the dot of the page in view
    Ref<SceneObject> root;

    /// Nothing for a count of 0 or less; otherwise the dots, with the first page's shown.
    void Initialize(int pageCount);
    void SelectPage(int index);
    const std::vector<Ref<Bralkit::UiSystem::View>>& Dots() const { return _dots; }

private:
    std::vector<Ref<Bralkit::UiSystem::View>> _dots;
};

}  // namespace ScreenSystem
