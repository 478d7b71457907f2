#include "engine/ui/ui_types.h"

#include "engine/content/type_registry.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/drop_shadow.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_model.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/world_text.h"

void RegisterUiTypes(TypeRegistry& types) {
    types.AddEnum<CanvasMode>(
        "CanvasMode", {{"Overlay", CanvasMode::Overlay}, {"Camera", CanvasMode::Camera}, {"World", CanvasMode::World}});
    types.AddEnum<FillMethod>("FillMethod", {{"None", FillMethod::None},
                                             {"Horizontal", FillMethod::Horizontal},
                                             {"Vertical", FillMethod::Vertical},
                                             {"Radial", FillMethod::Radial}});
    types.AddEnum<TextAlign>("TextAlign",
                             {{"Left", TextAlign::Left}, {"Center", TextAlign::Center}, {"Right", TextAlign::Right}});
    types.AddEnum<TextVerticalAlign>("TextVerticalAlign", {{"Top", TextVerticalAlign::Top},
                                                           {"Middle", TextVerticalAlign::Middle},
                                                           {"Bottom", TextVerticalAlign::Bottom}});
    types.AddEnum<ChildAlignment>("ChildAlignment", {{"TopLeft", ChildAlignment::TopLeft},
                                                     {"Top", ChildAlignment::Top},
                                                     {"TopRight", ChildAlignment::TopRight},
                                                     {"Left", ChildAlignment::Left},
                                                     {"Center", ChildAlignment::Center},
                                                     {"Right", ChildAlignment::Right},
                                                     {"BottomLeft", ChildAlignment::BottomLeft},
                                                     {"Bottom", ChildAlignment::Bottom},
                                                     {"BottomRight", ChildAlignment::BottomRight}});
    types.AddEnum<FitMode>("FitMode", {{"Unconstrained", FitMode::Unconstrained}, {"Preferred", FitMode::Preferred}});
    types.AddComponent<UiRect>("UiRect");
    types.AddComponent<Canvas>("Canvas");
    types.AddComponent<CanvasGroup>("CanvasGroup");
    types.AddComponent<RectMask>("RectMask");
    types.AddComponent<Graphic>("Graphic");
    types.AddComponent<UiImage>("UiImage");
    types.AddComponent<DropShadow>("DropShadow");
    types.AddComponent<Text>("Text");
    types.AddComponent<WorldText>("WorldText");
    types.AddComponent<LayoutElement>("LayoutElement");
    types.AddComponent<LayoutGroup>("LayoutGroup");
    types.AddComponent<LinearLayout>("LinearLayout");
    types.AddComponent<HorizontalLayout>("HorizontalLayout");
    types.AddComponent<VerticalLayout>("VerticalLayout");
    types.AddComponent<GridLayout>("GridLayout");
    types.AddComponent<ContentSizeFitter>("ContentSizeFitter");
    types.AddEnum<ButtonTransition>("ButtonTransition", {{"None", ButtonTransition::None},
                                                         {"ColorTint", ButtonTransition::ColorTint},
                                                         {"Scale", ButtonTransition::Scale}});
    types.AddComponent<Button>("Button");
    types.AddComponent<ScrollView>("ScrollView");
    types.AddComponent<UiModel>("UiModel");
}
