// Fills texts of the scene from the localisation when it is created: the listed texts, or else the first text on
// its object or below.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

class Text;
class WorldText;

class SceneLocalizedText final : public Component {
public:
    static void Describe(Fields<SceneLocalizedText>& fields);

    std::string key;
    std::vector<Ref<Text>> texts;

protected:
    void OnCreate() override;
};
