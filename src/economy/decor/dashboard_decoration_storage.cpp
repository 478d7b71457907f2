/*
 * Looks a template up by walking the entries in list order and loads it on request. The first
 * entry of a type decides: a later duplicate is not tried, even when the first one loads nothing.
 */
#include "economy/decor/dashboard_decoration_storage.h"

#include "engine/content/fields.h"

namespace DashboardDecorSystem {

void DashboardDecorationStorage::TemplateInfo::Describe(Fields<TemplateInfo>& fields) {
    fields.Optional("type", &TemplateInfo::type);
    fields.Optional("reference", &TemplateInfo::reference);
}

void DashboardDecorationStorage::Describe(Fields<DashboardDecorationStorage>& fields) {
    fields.Inherit<BaseAssetSingleton>();
    fields.Optional("templateInfos", &DashboardDecorationStorage::templateInfos);
}

DashboardDecoration* DashboardDecorationStorage::GetAsset(DashboardDecorationType type) {
    for (TemplateInfo& info : templateInfos) {
        if (info.type == type) return info.reference.LoadTemplate();
    }
    return nullptr;
}

}  // namespace DashboardDecorSystem
