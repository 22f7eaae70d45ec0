#pragma once
// Draws the world every frame: for each enabled camera (by depth) the opaque meshes, the sky, blob
// shadows, transparent meshes back to front and particles, with the sun, hemispheric ambient,
// linear fog and the curved-world bend of the world's RenderSettings. Needs a current GL 3.3
// context.
//
// What each camera draws, and in which order, is its RenderQueue's; uniforms, programs and
// textures are only set when they change from the draw before.
#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>

#include "platform/core/World.h"
#include "platform/render/Mesh.h"
#include "platform/render/RenderQueue.h"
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
    int culled = 0;        // meshes left out: outside the view, lost in the fog or hidden
    int occluded = 0;      // of those, hidden behind others (MeshOccluder)
    int stateChanges = 0;  // programs, materials and textures set between draws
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
    // Smooths the world's edges with `samples` samples a pixel (0 or 1: off), up to what the GL
    // offers: the world is drawn into a multisampled framebuffer and resolved into the window's
    // before the interface is drawn over it. Costs software GL about as many times the
    // fragment work as samples, so the window leaves it off there unless asked.
    void SetMultisampling(int samples);
    // The samples a pixel frames are drawn with: 0 when off.
    int Multisampling() const { return samples; }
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
            ambientGround, color, vertexColor, emissive, unlit, texture, fogColor, fog;
    };
    // What a material sets in the lit program; kept per program so that a draw sets only what
    // differs from the draw before it.
    struct MaterialState {
        glm::vec4 color{0.0f};
        glm::vec4 emissiveUnlit{0.0f};  // emissive colour, then 1 for unlit
        glm::vec4 bend{0.0f};
        float vertexColor = 0.0f;
        bool operator==(const MaterialState&) const = default;
    };
    struct LitProgram {
        ShaderProgram program;
        LitUniforms uniforms{};
        MaterialState last;
        bool lastValid = false;
    };
    enum LitKind { plain = 0, textured = 1 };
    struct SkyUniforms {
        int inverseViewProjection, zenith, horizon, fogColor, rotation, corners;
    };

    // Compiles the 3D shaders the first time; false (logged once) when they cannot run.
    bool BuildPrograms();
    bool BuildLit(LitProgram& lit, const char* name, const char* defines);
    // Binds the multisampled framebuffer, made or remade at the target's size; false (logged,
    // multisampling turned off) when the GL cannot make it.
    bool BindMultisampleTarget();
    void ReleaseMultisampleTarget();
    // Into the window's framebuffer, which is bound after.
    void ResolveMultisampleTarget();
    void DrawCamera(Camera& camera);
    void SetFrameUniforms(const Camera& camera, const glm::mat4& viewProjection);
    void DrawSky(const glm::mat4& viewProjection);
    void DrawQueue(const std::vector<RenderQueue::Item>& items);
    void DrawShadows(const Camera& camera);
    void DrawParticles(const Camera& camera);
    void UseLit(LitKind kind);
    // `parts`: of a mesh in parts, those to draw (a bit each).
    void DrawMesh(const Mesh& mesh, const Material& material, const glm::mat4& model,
                  const glm::vec4& tint, uint32_t parts = ~0u);
    void DrawIndices(size_t first, size_t count);

    std::array<LitProgram, 2> lit;
    ShaderProgram sky;
    SkyUniforms skyUniforms{};
    int litInUse = -1;  // the lit program in use, -1 after any other
    uint32_t boundTexture = 0;
    uint32_t emptyVertexArray = 0;
    std::shared_ptr<Mesh> shadowQuad;
    std::shared_ptr<Material> shadowMaterial;
    std::shared_ptr<Material> particleMaterial;
    std::shared_ptr<Mesh> particleMesh;  // rewritten every frame, capacity kept
    TextureCache textures;
    RenderQueue queue;
    std::vector<Camera*> cameraOrder;
    // The world being drawn, set at the start of each Render.
    const RenderRegistry* registry = nullptr;
    const RenderSettings* settings = nullptr;
    glm::ivec2 targetSize{540, 960};
    int samples = 0;
    struct MultisampleTarget {
        uint32_t framebuffer = 0, color = 0, depth = 0;
        glm::ivec2 size{0};
        int samples = 0;
    } multisample;
    RenderStats stats;
    bool ready = false;
    enum class Programs { notBuilt, built, failed } programs = Programs::notBuilt;
};
