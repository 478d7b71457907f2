// Inside the render folder only: a linked GLSL program, with the locations of the engine's uniforms and the list
// of the uniforms that materials feed.
#pragma once

#include <GLES3/gl3.h>

#include <array>
#include <string>
#include <vector>

#include "engine/render/material.h"

/// Uniforms the renderer sets itself; every other active uniform is a material property.
enum class EngineUniform {
    Model,
    NormalMatrix,
    ViewProjection,
    Eye,
    SunDirection,
    SunColor,
    AmbientSky,
    AmbientGround,
    WallShade,
    FogColor,
    FogRange,
    ShadowMatrix,
    ShadowParams,
    ShadowMap,
    /// The camera's viewport in pixels.
    Viewport,
    Count,
};

struct GlProgram {
    struct Property {
        std::string name;
        GLint location = -1;
        GLenum type = 0;
        int textureUnit = -1;
        /// Elements of an array uniform (its name without "[0]"); 1 otherwise.
        int count = 1;
    };

    GLuint id = 0;
    std::array<GLint, static_cast<size_t>(EngineUniform::Count)> engine{};
    std::vector<Property> properties;
    PropertyBlock defaults;
    /// Which camera's uniforms the program holds now.
    uint64_t cameraStamp = 0;

    GLint Location(EngineUniform uniform) const { return engine[static_cast<size_t>(uniform)]; }
};

/// Empty `error` on success; otherwise the compiler's or linker's message.
GlProgram BuildProgram(const std::string& vertex, const std::string& fragment, std::string& error);

/// The declarations every program starts with: version, precision, attributes (vertex stage) and engine uniforms.
std::string ProgramPrelude(bool vertexStage, const std::string& defines);
