/*
 * Turns a request for praise into a running announcement: a pooled object is fetched and reset, a
 * text key is drawn and localised, and the result is handed to the announcer. From then on the
 * announcer runs itself and returns its own object, so no reference to it is kept here.
 */
#include "presentation/announcer/announcer_controller.h"

#include "engine/content/fields.h"
#include "foundation/kit/extensions/array_extention.h"
#include "foundation/kit/pool/template_pool.h"
#include "foundation/shell/ovra_kit_manager.h"
#include "presentation/announcer/announcer.h"

namespace ScreenSystem {

void AnnouncerController::Describe(Fields<AnnouncerController>& fields) {
    fields.Inherit<Component>();
    fields.Optional("pool", &AnnouncerController::pool);
    fields.Optional("announcerParent", &AnnouncerController::announcerParent);
    fields.Optional("texts", &AnnouncerController::texts);
}

void AnnouncerController::ShowAnnouncer() {
    // Without a text nothing is taken from the pool: a taken object that never plays would never go back.
    if (texts.empty()) return;
    Announcer* announcer = CreateAnnouncer();
    // Without a pool, or when the pool gives no object, the request ends quietly.
    if (!announcer) return;
    const std::string& key = texts[static_cast<size_t>(ArrayExtention::RandomIndex(static_cast<int>(texts.size())))];
    // The key is translated at the moment of showing, so the list holds no finished texts.
    announcer->Initialize(Managers::OvraKitManager::Instance()->GetLocalization(key));
}

Announcer* AnnouncerController::CreateAnnouncer() {
    ZunkPoolManager::TemplatePool* source = pool.Get();
    SceneObject* object = source ? source->Pop(announcerParent.Get()) : nullptr;
    if (!object) return nullptr;
    // A reused object may carry the pose and scale of its last use or of another parent. The
    // quaternion is the identity, with w first.
    object->SetLocalPose(Vec3(0), Quat(1, 0, 0, 0));
    object->SetLocalScale(Vec3(1));
    return object->Find<Announcer>();
}

}  // namespace ScreenSystem
