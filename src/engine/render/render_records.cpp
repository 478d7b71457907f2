// The field lists of the renderer's plain records, so that designer data can write them.
#include "engine/content/fields.h"
#include "engine/render/light.h"
#include "engine/render/render_settings.h"
#include "engine/render/render_state.h"

// The quoted strings are the names used in data, so changing one changes the content format even
// though the code still builds. No field is required. Data that sets only "enabled" gets a stencil
// test that changes nothing, as `compare` stays Always and the three operations stay Keep.
void StencilState::Describe(Fields<StencilState>& fields) {
    fields.Optional("enabled", &StencilState::enabled);
    fields.Optional("reference", &StencilState::reference);
    fields.Optional("readMask", &StencilState::readMask);
    fields.Optional("writeMask", &StencilState::writeMask);
    fields.Optional("compare", &StencilState::compare);
    fields.Optional("pass", &StencilState::pass);
    fields.Optional("fail", &StencilState::fail);
    fields.Optional("depthFail", &StencilState::depthFail);
}

// "stencil" is a record within this one, with the field names listed in StencilState::Describe.
void RenderState::Describe(Fields<RenderState>& fields) {
    fields.Optional("depthTest", &RenderState::depthTest);
    fields.Optional("depthWrite", &RenderState::depthWrite);
    fields.Optional("depthCompare", &RenderState::depthCompare);
    fields.Optional("cull", &RenderState::cull);
    fields.Optional("blend", &RenderState::blend);
    fields.Optional("colorWrite", &RenderState::colorWrite);
    fields.Optional("depthOffset", &RenderState::depthOffset);
    fields.Optional("stencil", &RenderState::stencil);
}

// `softness` and `normalOffset` are counted in texels, so their size in metres follows from the
// two fields before them: 2048 texels over 2 * 40 m make a texel about 3.9 cm, and an offset of
// 1.1 texels about 4.3 cm.
void ShadowSettings::Describe(Fields<ShadowSettings>& fields) {
    fields.Optional("quality", &ShadowSettings::quality);
    fields.Optional("caching", &ShadowSettings::caching);
    fields.Optional("projection", &ShadowSettings::projection);
    fields.Optional("resolution", &ShadowSettings::resolution);
    fields.Optional("distance", &ShadowSettings::distance);
    fields.Optional("softness", &ShadowSettings::softness);
    fields.Optional("normalOffset", &ShadowSettings::normalOffset);
}

// The light's `layerMask` has no entry, so this record cannot set it from data;
// RenderSystem::OnDraw narrows it per frame.
void DirectionalLight::Describe(Fields<DirectionalLight>& fields) {
    fields.Optional("direction", &DirectionalLight::direction);
    fields.Optional("color", &DirectionalLight::color);
    fields.Optional("castsShadows", &DirectionalLight::castsShadows);
    fields.Optional("groundHeight", &DirectionalLight::groundHeight);
}
