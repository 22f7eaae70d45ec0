/*
 * Wraps one GL program, from compiling its two stages to setting its uniforms. Build must succeed
 * before Location is asked, and Use must come before any Set, because the setters write to
 * whichever program GL has in use.
 */
#include "platform/render/ShaderProgram.h"

#include <epoxy/gl.h>
#include <spdlog/spdlog.h>
#include <glm/gtc/type_ptr.hpp>

namespace {

// Returns 0 on failure, a name GL never gives to a shader, so callers can test the result
// directly.
GLuint Compile(const char* name, GLenum kind, const char* source) {
    GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[2048];
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        spdlog::error("shader {} ({}): {}", name, kind == GL_VERTEX_SHADER ? "vertex" : "fragment",
                      log);
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

}  // namespace

ShaderProgram::~ShaderProgram() {
    if (program) glDeleteProgram(program);
}

bool ShaderProgram::Build(const char* name, const char* vertexSource, const char* fragmentSource) {
    // Both stages are compiled before either is checked, so one attempt logs the errors of both.
    GLuint vertex = Compile(name, GL_VERTEX_SHADER, vertexSource);
    GLuint fragment = Compile(name, GL_FRAGMENT_SHADER, fragmentSource);
    if (!vertex || !fragment) return false;
    program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    glLinkProgram(program);
    // Attached shaders are only marked here; GL frees them along with the program.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[2048];
        glGetProgramInfoLog(program, sizeof log, nullptr, log);
        spdlog::error("shader {} does not link: {}", name, log);
        return false;
    }
    return true;
}

void ShaderProgram::Use() const {
    glUseProgram(program);
}

// Misses are cached as well: a uniform that is absent or optimised away gives -1, which the
// setters may pass on because GL ignores it.
int ShaderProgram::Location(const char* uniform) {
    auto found = locations.find(uniform);
    if (found != locations.end()) return found->second;
    int location = glGetUniformLocation(program, uniform);
    locations.emplace(uniform, location);
    return location;
}

void ShaderProgram::Set(int location, float value) const {
    glUniform1f(location, value);
}
void ShaderProgram::Set(int location, const glm::vec2& value) const {
    glUniform2fv(location, 1, glm::value_ptr(value));
}
// The span must not be empty, since its first element is read for the address.
void ShaderProgram::Set(int location, std::span<const glm::vec2> values) const {
    glUniform2fv(location, static_cast<GLsizei>(values.size()), glm::value_ptr(values.front()));
}
void ShaderProgram::Set(int location, const glm::vec3& value) const {
    glUniform3fv(location, 1, glm::value_ptr(value));
}
void ShaderProgram::Set(int location, const glm::vec4& value) const {
    glUniform4fv(location, 1, glm::value_ptr(value));
}
void ShaderProgram::Set(int location, const glm::mat4& value) const {
    // No transpose: glm stores matrices by column, as GL expects.
    glUniformMatrix4fv(location, 1, GL_FALSE, glm::value_ptr(value));
}
// Samplers need this one, as they take their texture unit as an integer.
void ShaderProgram::SetInt(int location, int value) const {
    glUniform1i(location, value);
}
