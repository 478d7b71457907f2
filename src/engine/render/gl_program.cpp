/*
 * Compiles and links GLSL sources into a program, then splits its active uniforms into the
 * engine's own, found by name, and the rest, listed as material properties. Recognised samplers
 * get their texture units once, at build time. A failed step leaves the program's id at 0 with the
 * message in the error string, and the uniform work is skipped. A successful build leaves the new
 * program current in the GL context.
 */
#include "engine/render/gl_program.h"

#include <fmt/core.h>

namespace {

// Same order as EngineUniform, whose values index this table. A new engine uniform needs its name
// at the matching place here and a declaration in the block below; a name left out would turn up
// as a material property.
constexpr std::array<const char*, static_cast<size_t>(EngineUniform::Count)> EngineUniformNames = {
    "uModel",    "uNormalMatrix", "uViewProjection", "uEye",       "uSunDirection",
    "uSunColor", "uAmbientSky",   "uAmbientGround",  "uWallShade", "uFogColor",
    "uFogRange", "uShadowMatrix", "uShadowParams",   "uShadowMap", "uViewport"};

// GLSL ES 3.00 gives sampler2DShadow no default precision, so it has to be stated.
constexpr const char* UniformDeclarations = R"(
uniform mat4 uModel, uViewProjection, uShadowMatrix;
uniform mat3 uNormalMatrix;
uniform vec3 uEye, uSunDirection, uSunColor, uAmbientSky, uAmbientGround;
uniform vec2 uWallShade, uFogRange, uViewport;
uniform vec4 uFogColor, uShadowParams;
uniform highp sampler2DShadow uShadowMap;
)";

// Returns the shader object even when compiling fails, so the caller deletes it either way. The
// error string is written on failure only, which lets the caller test it for emptiness.
GLuint Compile(GLenum stage, const std::string& source, std::string& error) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[2048] = "";
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        error = fmt::format("{} shader: {}", stage == GL_VERTEX_SHADER ? "vertex" : "fragment", log);
    }
    return shader;
}

// A uniform of a type not listed here gets no texture unit in BuildProgram and keeps textureUnit
// at -1.
bool IsSampler(GLenum type) {
    return type == GL_SAMPLER_2D || type == GL_SAMPLER_2D_SHADOW;
}

}  // namespace

std::string ProgramPrelude(bool vertexStage, const std::string& defines) {
    // The version directive must come first in the source; the defines follow it so that they
    // apply to everything after.
    std::string prelude = "#version 300 es\nprecision highp float;\n" + defines + "\n";
    if (vertexStage)
        prelude +=
            "layout(location = 0) in vec3 aPosition;\nlayout(location = 1) in vec3 aNormal;\n"
            "layout(location = 2) in vec4 aColor;\nlayout(location = 3) in vec2 aUv;\n"
            "layout(location = 4) in vec4 aExtra0;\nlayout(location = 5) in vec4 aExtra1;\n"
            "layout(location = 6) in vec4 aExtra2;\nlayout(location = 7) in vec4 aExtra3;\n"
            "layout(location = 8) in vec4 aExtra4;\nlayout(location = 9) in vec4 aExtra5;\n";
    return prelude + UniformDeclarations;
}

GlProgram BuildProgram(const std::string& vertex, const std::string& fragment, std::string& error) {
    GlProgram program;
    error.clear();
    const GLuint vertexShader = Compile(GL_VERTEX_SHADER, vertex, error);
    // Skipped after a vertex error, which keeps that message from being overwritten; 0 then stands
    // for no shader.
    const GLuint fragmentShader = error.empty() ? Compile(GL_FRAGMENT_SHADER, fragment, error) : 0;
    if (error.empty()) {
        program.id = glCreateProgram();
        glAttachShader(program.id, vertexShader);
        glAttachShader(program.id, fragmentShader);
        glLinkProgram(program.id);
        GLint ok = 0;
        glGetProgramiv(program.id, GL_LINK_STATUS, &ok);
        if (!ok) {
            char log[2048] = "";
            glGetProgramInfoLog(program.id, sizeof log, nullptr, log);
            error = fmt::format("link: {}", log);
            glDeleteProgram(program.id);
            program.id = 0;
        }
    }
    // A shader still attached to a live program is only marked here, and GL frees it when the
    // program goes.
    glDeleteShader(vertexShader);
    if (fragmentShader) glDeleteShader(fragmentShader);
    if (!program.id) return program;

    // A uniform the linked program does not use gets location -1, which glUniform calls ignore.
    for (size_t i = 0; i < EngineUniformNames.size(); ++i)
        program.engine[i] = glGetUniformLocation(program.id, EngineUniformNames[i]);
    GLint count = 0;
    glGetProgramiv(program.id, GL_ACTIVE_UNIFORMS, &count);
    int nextUnit = 1;  // unit 0 holds the shadow map
    // glUniform1i writes to the current program, so this must precede the sampler assignments
    // below.
    glUseProgram(program.id);
    for (GLint i = 0; i < count; ++i) {
        char name[128];
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(program.id, static_cast<GLuint>(i), sizeof name, nullptr, &size, &type, name);
        if (std::find(EngineUniformNames.begin(), EngineUniformNames.end(), std::string_view(name)) !=
            EngineUniformNames.end())
            continue;
        // The location is looked up by the name as GL reports it, before any "[0]" is cut off.
        GlProgram::Property property{name, glGetUniformLocation(program.id, name), type};
        // Arrays are listed by their first element, "name[0]"; materials name the whole array.
        if (const size_t bracket = property.name.find('['); bracket != std::string::npos) {
            // For example "weights[0]" of size 9 is stored as "weights" with a count of 9.
            property.name.resize(bracket);
            property.count = size;
        }
        if (IsSampler(type)) {
            property.textureUnit = nextUnit++;
            glUniform1i(property.location, property.textureUnit);
        }
        program.properties.push_back(std::move(property));
    }
    if (program.Location(EngineUniform::ShadowMap) >= 0) glUniform1i(program.Location(EngineUniform::ShadowMap), 0);
    return program;
}
