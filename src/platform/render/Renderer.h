#pragma once
// Draws the world every frame: for each enabled camera (by depth) the sky, opaque meshes, blob
// shadows, transparent meshes back to front and particles, with the sun, hemispheric ambient,
// linear fog and the curved-world bend of the world's RenderSettings. Needs a current GL 3.3
// context.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <unordered_map>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>

#include "platform/core/World.h"
#include "platform/render/Mesh.h"
#include "platform/render/ShaderProgram.h"
#include "platform/render/TextureCache.h"

class Camera;
class MeshRenderer;
class Material;
class Sprite;
struct RenderRegistry;
struct RenderSettings;

struct RenderStats {
    int drawCalls = 0;
    int triangles = 0;
};

class Renderer : public FrameSystem {
public:
    Renderer();
    ~Renderer() override;

    // Prepares drawing. The 3D shaders are compiled when a camera first has something to draw
    // (a camera that only clears, like the loading screen's, needs none), so that a launch
    // shows its first frame sooner; a failed compile is logged and 3D drawing stays off.
    bool Initialize();
    // The size in pixels of what is drawn into.
    void SetTargetSize(glm::ivec2 pixels) { targetSize = pixels; }
    glm::ivec2 TargetSize() const { return targetSize; }

    void Render(World& world) override;
    // The last frame drawn, as a PNG file; false (logged) on failure.
    bool CaptureTo(const std::filesystem::path& file) const;
    // The last frame's pixels, RGBA rows from the top.
    std::vector<uint8_t> ReadPixels() const;

    const RenderStats& Stats() const { return stats; }

private:
    struct LitUniforms {
        int model, viewProjection, cameraPosition, bend, lightDirection, lightColor, ambientSky,
            ambientGround, color, vertexColor, emissive, unlit, textured, texture, fogColor, fog;
    };
    struct SkyUniforms {
        int inverseViewProjection, zenith, horizon, fogColor, rotation;
    };

    // Compiles the 3D shaders the first time; false (logged once) when they cannot run.
    bool BuildPrograms();
    void DrawCamera(Camera& camera);
    void SetFrameUniforms(const Camera& camera, const glm::mat4& viewProjection);
    void DrawSky(const glm::mat4& viewProjection);
    void DrawOpaque(const Camera& camera);
    // Transparent meshes gathered by DrawOpaque, far to near.
    void DrawTransparent();
    void DrawShadows(const Camera& camera);
    void DrawParticles(const Camera& camera);
    void DrawMesh(const Mesh& mesh, const Material& material, const glm::mat4& model,
                  const glm::vec4& tint);
    bool Visible(const MeshRenderer& renderer, const Camera& camera) const;

    ShaderProgram lit;
    ShaderProgram sky;
    LitUniforms litUniforms{};
    SkyUniforms skyUniforms{};
    uint32_t emptyVertexArray = 0;
    std::shared_ptr<Mesh> shadowQuad;
    std::shared_ptr<Material> shadowMaterial;
    std::shared_ptr<Material> particleMaterial;
    std::shared_ptr<Mesh> particleMesh;  // rewritten every frame, capacity kept
    TextureCache textures;
    struct Transparent {
        const MeshRenderer* renderer;
        float distance;
    };
    std::vector<Transparent> transparentQueue;
    std::vector<Camera*> cameraOrder;
    struct CameraFrame {
        glm::mat4 view{1.0f};
        float tanHalfWidth = 1.0f;
        float sideSlack = 1.5f;
    } frame;
    // The world being drawn, set at the start of each Render.
    const RenderRegistry* registry = nullptr;
    const RenderSettings* settings = nullptr;
    glm::ivec2 targetSize{540, 960};
    RenderStats stats;
    bool ready = false;
    enum class Programs { notBuilt, built, failed } programs = Programs::notBuilt;
};
