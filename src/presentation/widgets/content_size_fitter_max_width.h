// Lets a `ContentSizeFitter` fit its rectangle's width to the content only up to `maxWidth` (canvas units): past it
// the width is held at `maxWidth` (keeping the anchors) and the fitter's height, if it fits one, grows as the text
// wraps. Checked every frame, before layout places the rectangle.
#pragma once

#include "engine/scene/component.h"

class ContentSizeFitter;
class UiRect;

namespace ScreenSystem {

class ContentSizeFitterMaxWidth final : public Component {
public:
    static void Describe(Fields<ContentSizeFitterMaxWidth>& fields);

    float maxWidth = 500;  // canvas units

protected:
    void OnEnable() override;
    void OnFrame() override;

private:
    UiRect* _rtfm = nullptr;
    ContentSizeFitter* _fitter = nullptr;
};

}  // namespace ScreenSystem
