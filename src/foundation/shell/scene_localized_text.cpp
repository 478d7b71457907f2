/*
 * Looks a key up once through the SDK manager and writes the result into scene texts. The lookup
 * happens only at creation, so a key changed afterwards does not alter what is shown.
 */
#include "foundation/shell/scene_localized_text.h"

#include "engine/content/fields.h"
#include "engine/ui/text.h"
#include "engine/ui/world_text.h"
#include "foundation/shell/ovra_kit_manager.h"

void SceneLocalizedText::Describe(Fields<SceneLocalizedText>& fields) {
    fields.Inherit<Component>();
    fields.Optional("key", &SceneLocalizedText::key);
    fields.Optional("texts", &SceneLocalizedText::texts);
}

void SceneLocalizedText::OnCreate() {
    const std::string localized = Managers::OvraKitManager::Instance()->GetLocalization(key);
    bool filled = false;
    for (const Ref<Text>& text : texts) {
        if (Text* shown = text.Get()) {
            shown->SetText(localized);
            filled = true;
        }
    }
    // The search below is only for an empty list. A list whose references all fail to resolve
    // still ends here, and no other text is filled.
    if (filled || !texts.empty()) return;
    // A Text is preferred, and a WorldText is looked for only when there is none.
    if (Text* first = Host().FindInChildren<Text>(true)) {
        first->SetText(localized);
    } else if (WorldText* inWorld = Host().FindInChildren<WorldText>(true)) {
        inWorld->text = localized;
    }
}
