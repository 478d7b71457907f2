/*
 * Enters the interface's enums and components into a type registry, each under a string name. It
 * is one function of plain calls that keeps no state: what it adds goes into the registry the
 * caller passes, and nothing is created or drawn here.
 */
#include "engine/ui/ui_types.h"

#include "engine/content/type_registry.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/drop_shadow.h"
#include "engine/ui/dynamic_joystick.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/paged_scroll_view.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_model.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/world_text.h"

// Each type is paired by hand with a literal spelled like its C++ name. The two are not tied
// together: renaming a class leaves its registered name as it was until the literal is edited too,
// and a new type stays unregistered until it gets a line here.
void RegisterUiTypes(TypeRegistry& types) {
    types.AddEnum<CanvasMode>("CanvasMode");
    types.AddEnum<FillMethod>("FillMethod");
    types.AddEnum<TextAlign>("TextAlign");
    types.AddEnum<TextVerticalAlign>("TextVerticalAlign");
    types.AddEnum<ChildAlignment>("ChildAlignment");
    types.AddEnum<FitMode>("FitMode");
    types.AddComponent<UiRect>("UiRect");
    types.AddComponent<Canvas>("Canvas");
    types.AddComponent<CanvasGroup>("CanvasGroup");
    types.AddComponent<RectMask>("RectMask");
    types.AddComponent<Graphic>("Graphic");
    types.AddComponent<UiImage>("UiImage");
    types.AddComponent<DropShadow>("DropShadow");
    types.AddComponent<Text>("Text");
    // Its `align` field is a `TextAlign`, the enum registered above.
    types.AddComponent<WorldText>("WorldText");
    types.AddComponent<LayoutElement>("LayoutElement");
    types.AddComponent<LayoutGroup>("LayoutGroup");
    types.AddComponent<LinearLayout>("LinearLayout");
    types.AddComponent<HorizontalLayout>("HorizontalLayout");
    types.AddComponent<VerticalLayout>("VerticalLayout");
    types.AddComponent<GridLayout>("GridLayout");
    types.AddComponent<ContentSizeFitter>("ContentSizeFitter");
    types.AddEnum<ButtonTransition>("ButtonTransition");
    types.AddComponent<Button>("Button");
    types.AddComponent<ScrollView>("ScrollView");
    types.AddComponent<PagedScrollView>("PagedScrollView");
    types.AddComponent<UiModel>("UiModel");
    types.AddComponent<DynamicJoystick>("DynamicJoystick");
}
