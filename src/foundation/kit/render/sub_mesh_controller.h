// Gives a shared model of several sub-meshes one more sub-mesh that covers all of its triangles, so that a material
// appended to a renderer (an outline's) draws the whole model rather than only its last part; `Release` takes them all
// away again. The level manager calls it when it unloads a level, before the outlines' release.
#pragma once

class MeshRenderer;
class Model;

class SubMeshController {
public:
    /// Nothing for a model of one sub-mesh, or one that already has it.
    static void TryAddSubMesh(Model& model);
    /// The same for the renderer's model, if it has one.
    static void TryAddSubMesh(MeshRenderer& renderer);
    static void Release();
    /// The models that carry it now, in the order they got it.
    static int ProcessedCount();
};
