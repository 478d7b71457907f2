// Text in the 3D world, drawn by the scene's cameras like any other thing on its object's layer: the same distance
// field letters as the canvas text, in a box of `boxSize` metres centred on the object (a width of 0 does not
// wrap), facing along the object's -z so that a camera looking along +z reads it. Sizes in metres.
#pragma once

#include <span>
#include <string>

#include "engine/render/material.h"
#include "engine/scene/component.h"
#include "engine/ui/text/text_block.h"

class Renderer;
class UiResources;

class WorldText : public Component {
public:
    static void Describe(Fields<WorldText>& fields);

    std::string text;
    std::string font{"Quicksand-Bold"};
    float fontSize = 0.5f;
    Color color = Colors::White;
    TextAlign align = TextAlign::Center;
    Vec2 boxSize{0};
    float thicken = 0.02f;  // share of the size
    float outlineWidth = 0;
    Color outlineColor = Color::FromHex(0x262B45);

    const TextLayout& Layout();
    void SetLetterAnimator(Delegate<std::span<TextLetter>> animator) { _block.animator = std::move(animator); }

    /// The interface calls this once a frame while it is enabled.
    void Submit(Renderer& renderer, UiResources& resources);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    TextBlock _block;
    std::vector<PropertyBlock> _properties;
};
