/*
 * Looks the key up once, in OnCreate, and gives the same string to each label it finds.
 */
#include "presentation/widgets/ui_localized_text.h"

#include "engine/content/fields.h"
#include "engine/ui/text.h"
#include "foundation/shell/ovra_kit_manager.h"

namespace ScreenSystem {

void UILocalizedText::Describe(Fields<UILocalizedText>& fields) {
    fields.Inherit<Component>();
    fields.Optional("key", &UILocalizedText::key);
    fields.Optional("texts", &UILocalizedText::texts);
}

void UILocalizedText::OnCreate() {
    // An empty key also gives npos, so empty and whitespace-only keys both stop here, before the
    // manager is needed.
    if (key.find_first_not_of(" \t\n\r") == std::string::npos) return;
    const std::string localized = Managers::OvraKitManager::Instance()->GetLocalization(key);
    if (texts.empty()) {
        if (Text* first = Host().FindInChildren<Text>(true)) first->SetText(localized);
        return;
    }
    for (const Ref<Text>& text : texts) {
        if (Text* label = text.Get()) label->SetText(localized);
    }
}

}  // namespace ScreenSystem
