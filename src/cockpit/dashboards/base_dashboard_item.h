// The base of every dashboard widget (wheel, lever, button, joystick). A widget heeds the player only while its
// dashboard has made it available and no one has disabled it: tutorials disable widgets they are not teaching, each
// as a sender of its own, and the widget stays off until every sender has enabled it again.
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "foundation/kit/values/disableable.h"

class MeshRenderer;

namespace Game::Input {

class BaseDashboardItem : public Component {
public:
    static void Describe(Fields<BaseDashboardItem>& fields);

    /// Where a tutorial puts its speech bubble and its pointing hand; the widget itself when unset.
    Ref<SceneObject> tutorialBubblePoint;
    Ref<SceneObject> tutorialHandPoint;
    /// What a tutorial highlights; every renderer of the widget when left empty.
    std::vector<Ref<MeshRenderer>> tutorialRenders;

    SceneObject& TutorialBubblePoint() const;
    SceneObject& TutorialHandPoint() const;
    const std::vector<Ref<MeshRenderer>>& TutorialRenders();

    /// Available and not disabled by anyone.
    bool AvailableInput() const { return _isAvailable && _disableable.Enabled(); }
    /// The dashboard's switch.
    virtual void ChangeAvailableInput(bool value) { _isAvailable = value; }
    /// A tutorial's switch: false disables the widget for this sender, true takes that back.
    void SetEnabled(bool value, const void* sender) { _disableable.Switch(sender, value); }
    using Component::SetEnabled;

protected:
    bool IsDisabled() const { return !_disableable.Enabled(); }

private:
    bool _isAvailable = false;
    Disableable _disableable;
};

}  // namespace Game::Input
