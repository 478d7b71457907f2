// The card that shows the local SDK's advert, rate-app, consent and support pages: modal, over everything, with a
// countdown and a close button. The SDK makes it from content/publisher/advert_card when a card opens; it goes
// when the card closes.
#pragma once

#include "engine/scene/component.h"

class Button;
class Text;

namespace Publisher {

class AdvertCard final : public Component {
public:
    static constexpr const char* TemplatePath = "publisher/advert_card";
    static void Describe(Fields<AdvertCard>& fields);

    /// Closes the card the SDK shows.
    void Close();

    Ref<Text> title;
    Ref<Text> countdown;
    Ref<Button> closeButton;

protected:
    void OnFrame() override;
};

}  // namespace Publisher
