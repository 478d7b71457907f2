/*
 * Enters the renderer's enums, records, assets and components in the type registry under the names
 * that content uses for them. It is one straight list without state. Enums and records stand ahead
 * of the asset or component that uses them, as TextureShape does before ShapeTexture.
 */
#include "engine/render/render_types.h"

#include "engine/content/type_registry.h"
#include "engine/render/assets/material_asset.h"
#include "engine/render/assets/model.h"
#include "engine/render/assets/model_shape.h"
#include "engine/render/assets/render_settings_asset.h"
#include "engine/render/assets/render_texture.h"
#include "engine/render/assets/shape_texture.h"
#include "engine/render/components/camera.h"
#include "engine/render/components/heap_shape.h"
#include "engine/render/components/light.h"
#include "engine/render/components/mask_brush.h"
#include "engine/render/components/mesh_renderer.h"
#include "engine/render/components/paint_mask.h"
#include "engine/render/components/particle_system.h"
#include "engine/render/components/path_strip.h"
#include "engine/render/components/projector.h"
#include "engine/render/components/stalk_field.h"
#include "engine/render/components/trail.h"
#include "engine/render/components/water_jet.h"

void RegisterRenderTypes(TypeRegistry& types) {
    types.AddEnum<CompareFunction>("CompareFunction");
    types.AddEnum<StencilOperation>("StencilOperation");
    types.AddEnum<CullMode>("CullMode");
    types.AddEnum<BlendMode>("BlendMode");
    types.AddEnum<ShadowQuality>("ShadowQuality");
    types.AddEnum<ShadowCaching>("ShadowCaching");
    types.AddEnum<ShadowProjection>("ShadowProjection");
    types.AddEnum<AntiAliasing>("AntiAliasing");
    types.AddEnum<CameraClear>("CameraClear");

    // The strings are a contract with content files and need not match the C++ names: ModelBox is
    // "Box" here. A class can be renamed freely, but a changed string leaves existing data naming
    // a type that is no longer registered.
    types.AddRecord<ModelBox>("Box");
    types.AddRecord<ModelProfile>("Profile");
    types.AddRecord<ModelLathe>("Lathe");
    types.AddRecord<ModelTube>("Tube");
    types.AddRecord<ModelIcosphere>("Icosphere");
    types.AddRecord<ModelPolygon>("Polygon");
    types.AddRecord<ModelBlob>("Blob");

    types.AddAsset<Model>("Model");
    // Content says "Material" but gets the MaterialAsset; the Material that the renderer draws
    // with is reached through its Shared(). "RenderSettings" likewise stands for
    // RenderSettingsAsset, not for the plain struct of that name.
    types.AddAsset<MaterialAsset>("Material");
    types.AddAsset<RenderSettingsAsset>("RenderSettings");
    types.AddAsset<RenderTexture>("RenderTexture");
    types.AddEnum<TextureShape>("TextureShape");
    types.AddAsset<ShapeTexture>("ShapeTexture");

    types.AddComponent<Camera>("Camera");
    types.AddComponent<Light>("Light");
    types.AddComponent<MeshRenderer>("MeshRenderer");
    // A nested type has no short name of its own to offer, so the burst is registered with its
    // owner's word in front.
    types.AddRecord<ParticleSystem::Burst>("ParticleBurst");
    types.AddEnum<ParticleSpace>("ParticleSpace");
    types.AddComponent<ParticleSystem>("ParticleSystem");
    types.AddComponent<PathStrip>("PathStrip");
    types.AddComponent<WaterJet>("WaterJet");
    types.AddComponent<Trail>("Trail");
    types.AddComponent<Projector>("Projector");
    types.AddComponent<PaintMask>("PaintMask");
    types.AddComponent<StalkField>("StalkField");
    types.AddComponent<HeapShape>("HeapShape");
    types.AddComponent<MaskBrush>("MaskBrush");
}
