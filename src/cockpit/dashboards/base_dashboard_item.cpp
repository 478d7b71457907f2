/*
 * Supplies tutorials with points and renderers to work on, falling back to the widget itself where
 * the data names none.
 */
#include "cockpit/dashboards/base_dashboard_item.h"

#include "engine/content/fields.h"
#include "engine/render/components/mesh_renderer.h"

namespace Game::Input {

void BaseDashboardItem::Describe(Fields<BaseDashboardItem>& fields) {
    fields.Inherit<Component>();
    fields.Optional("tutorialBubblePoint", &BaseDashboardItem::tutorialBubblePoint);
    fields.Optional("tutorialHandPoint", &BaseDashboardItem::tutorialHandPoint);
    fields.Optional("tutorialRenders", &BaseDashboardItem::tutorialRenders);
}

SceneObject& BaseDashboardItem::TutorialBubblePoint() const {
    SceneObject* point = tutorialBubblePoint.Get();
    return point ? *point : Host();
}

SceneObject& BaseDashboardItem::TutorialHandPoint() const {
    SceneObject* point = tutorialHandPoint.Get();
    return point ? *point : Host();
}

const std::vector<Ref<MeshRenderer>>& BaseDashboardItem::TutorialRenders() {
    // The search result is stored in the public field, so later calls return the same list and
    // miss renderers added since. If nothing was found, the next call searches again.
    if (tutorialRenders.empty()) {
        for (MeshRenderer* renderer : Host().FindAllInChildren<MeshRenderer>(true))
            tutorialRenders.emplace_back(renderer);
    }
    return tutorialRenders;
}

}  // namespace Game::Input
