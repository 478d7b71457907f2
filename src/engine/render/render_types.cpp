#include "engine/render/render_types.h"

#include "engine/content/type_registry.h"
#include "engine/render/assets/material_asset.h"
#include "engine/render/assets/model.h"
#include "engine/render/assets/model_shape.h"
#include "engine/render/assets/render_settings_asset.h"
#include "engine/render/assets/render_texture.h"
#include "engine/render/components/camera.h"
#include "engine/render/components/light.h"
#include "engine/render/components/mesh_renderer.h"
#include "engine/render/components/particle_system.h"
#include "engine/render/components/path_strip.h"

void RegisterRenderTypes(TypeRegistry& types) {
    types.AddEnum<CompareFunction>("CompareFunction", {{"Never", CompareFunction::Never},
                                                       {"Less", CompareFunction::Less},
                                                       {"Equal", CompareFunction::Equal},
                                                       {"LessEqual", CompareFunction::LessEqual},
                                                       {"Greater", CompareFunction::Greater},
                                                       {"NotEqual", CompareFunction::NotEqual},
                                                       {"GreaterEqual", CompareFunction::GreaterEqual},
                                                       {"Always", CompareFunction::Always}});
    types.AddEnum<StencilOperation>("StencilOperation", {{"Keep", StencilOperation::Keep},
                                                         {"Zero", StencilOperation::Zero},
                                                         {"Replace", StencilOperation::Replace},
                                                         {"Increment", StencilOperation::Increment},
                                                         {"Decrement", StencilOperation::Decrement},
                                                         {"Invert", StencilOperation::Invert}});
    types.AddEnum<CullMode>("CullMode", {{"Back", CullMode::Back}, {"Front", CullMode::Front}, {"Off", CullMode::Off}});
    types.AddEnum<BlendMode>("BlendMode", {{"Opaque", BlendMode::Opaque},
                                           {"Alpha", BlendMode::Alpha},
                                           {"Additive", BlendMode::Additive},
                                           {"Premultiplied", BlendMode::Premultiplied}});
    types.AddEnum<ShadowQuality>("ShadowQuality", {{"Auto", ShadowQuality::Auto},
                                                   {"Off", ShadowQuality::Off},
                                                   {"OneTap", ShadowQuality::OneTap},
                                                   {"FourTaps", ShadowQuality::FourTaps}});
    types.AddEnum<ShadowCaching>(
        "ShadowCaching",
        {{"Auto", ShadowCaching::Auto}, {"Cached", ShadowCaching::Cached}, {"Live", ShadowCaching::Live}});
    types.AddEnum<AntiAliasing>(
        "AntiAliasing", {{"Auto", AntiAliasing::Auto}, {"None", AntiAliasing::None}, {"Fxaa", AntiAliasing::Fxaa}});
    types.AddEnum<CameraClear>("CameraClear", {{"Sky", CameraClear::Sky},
                                               {"Color", CameraClear::Color},
                                               {"DepthOnly", CameraClear::DepthOnly},
                                               {"Nothing", CameraClear::Nothing}});

    types.AddRecord<ModelBox>("Box");
    types.AddRecord<ModelProfile>("Profile");
    types.AddRecord<ModelLathe>("Lathe");
    types.AddRecord<ModelTube>("Tube");
    types.AddRecord<ModelIcosphere>("Icosphere");
    types.AddRecord<ModelPolygon>("Polygon");
    types.AddRecord<ModelBlob>("Blob");

    types.AddAsset<Model>("Model");
    types.AddAsset<MaterialAsset>("Material");
    types.AddAsset<RenderSettingsAsset>("RenderSettings");
    types.AddAsset<RenderTexture>("RenderTexture");

    types.AddComponent<Camera>("Camera");
    types.AddComponent<Light>("Light");
    types.AddComponent<MeshRenderer>("MeshRenderer");
    types.AddRecord<ParticleSystem::Burst>("ParticleBurst");
    types.AddEnum<ParticleSpace>("ParticleSpace", {{"World", ParticleSpace::World}, {"Local", ParticleSpace::Local}});
    types.AddComponent<ParticleSystem>("ParticleSystem");
    types.AddComponent<PathStrip>("PathStrip");
}
