#pragma once
// A linked GL program with its uniforms looked up once by name.
#include <cstdint>
#include <span>
#include <string>
#include <unordered_map>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

class ShaderProgram {
public:
    ShaderProgram() = default;
    ~ShaderProgram();
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;

    // Compiles and links; on failure logs the compiler's words and returns false.
    bool Build(const char* name, const char* vertexSource, const char* fragmentSource);
    void Use() const;
    int Location(const char* uniform);

    void Set(int location, float value) const;
    void Set(int location, const glm::vec2& value) const;
    // A uniform array from its first element on.
    void Set(int location, std::span<const glm::vec2> values) const;
    void Set(int location, const glm::vec3& value) const;
    void Set(int location, const glm::vec4& value) const;
    void Set(int location, const glm::mat4& value) const;
    void SetInt(int location, int value) const;

private:
    uint32_t program = 0;
    std::unordered_map<std::string, int> locations;
};
