// Puts the localised text of `key` on interface labels when it is created: on every label of `texts`, or, when the
// list is empty, on the first label among its object and children. A blank key leaves the labels as they are.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

class Text;

namespace ScreenSystem {

class UILocalizedText : public Component {
public:
    static void Describe(Fields<UILocalizedText>& fields);

    std::string key;
    std::vector<Ref<Text>> texts;

protected:
    void OnCreate() override;
};

}  // namespace ScreenSystem
