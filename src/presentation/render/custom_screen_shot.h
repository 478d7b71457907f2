// An authoring aid: `TakeScreenShot` saves the picture on screen as "Screenshots/screen_<local date and time>.png" in
// the data folder and logs the path as a warning. A `superSize` above 1 enlarges the saved picture that many times,
// each pixel repeated, for print; the game never calls it.
#pragma once

#include <string>

#include "engine/scene/component.h"

namespace Game {

class CustomScreenShot final : public Component {
public:
    static void Describe(Fields<CustomScreenShot>& fields);

    int superSize = 1;

    /// The path written, empty when nothing was drawn to take.
    std::string TakeScreenShot();
};

}  // namespace Game
