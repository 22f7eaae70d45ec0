#include "platform/render/Renderer.h"

#include <algorithm>
#include <cmath>

#include <epoxy/gl.h>
#include <spdlog/spdlog.h>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/render/BlobShadow.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Primitives.h"
#include "platform/render/RenderRegistry.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/ScreenCapture.h"
#include "platform/render/Shaders.h"

namespace {

glm::vec3 Rgb(const Color& c) {
    return {c.r, c.g, c.b};
}
glm::vec4 Rgba(const Color& c) {
    return {c.r, c.g, c.b, c.a};
}

// A radial falloff texture for blob shadows, made once.
std::shared_ptr<Sprite> MakeShadowSprite() {
    constexpr int size = 64;
    std::vector<uint8_t> pixels(size * size * 4);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            float dx = (x + 0.5f) / size * 2.0f - 1.0f;
            float dy = (y + 0.5f) / size * 2.0f - 1.0f;
            float falloff = std::clamp(1.0f - std::sqrt(dx * dx + dy * dy), 0.0f, 1.0f);
            uint8_t* pixel = &pixels[(y * size + x) * 4];
            pixel[0] = pixel[1] = pixel[2] = 0;
            pixel[3] = static_cast<uint8_t>(255.0f * falloff * falloff * (3.0f - 2.0f * falloff));
        }
    }
    return std::make_shared<Sprite>("BlobShadow", size, size, std::move(pixels));
}

}  // namespace

Renderer::Renderer() = default;

Renderer::~Renderer() {
    if (emptyVertexArray) glDeleteVertexArrays(1, &emptyVertexArray);
}

bool Renderer::Initialize() {
    glGenVertexArrays(1, &emptyVertexArray);

    shadowQuad = Primitives::Plane("BlobShadowQuad", {2.0f, 2.0f});
    shadowMaterial = std::make_shared<Material>("BlobShadow");
    shadowMaterial->texture = MakeShadowSprite();
    shadowMaterial->transparent = true;
    shadowMaterial->unlit = true;
    particleMaterial = std::make_shared<Material>("Particles");
    particleMaterial->transparent = true;
    particleMaterial->unlit = true;
    particleMaterial->curved = true;
    particleMesh = std::make_shared<Mesh>("Particles");
    particleMesh->vertices.reserve(4096);
    particleMesh->indices.reserve(6144);
    transparentQueue.reserve(1024);
    cameraOrder.reserve(8);
    ready = true;
    return true;
}

bool Renderer::BuildPrograms() {
    if (programs != Programs::notBuilt) return programs == Programs::built;
    // Compiling costs milliseconds (more with a software GL driver): paid by the first frame
    // that draws the world rather than by the launch's first frame.
    if (!lit.Build("lit", Shaders::litVertex, Shaders::litFragment) ||
        !sky.Build("sky", Shaders::skyVertex, Shaders::skyFragment)) {
        spdlog::error("render: the 3D shaders do not run on this GL; only the interface is drawn");
        programs = Programs::failed;
        return false;
    }
    litUniforms = {lit.Location("uModel"),          lit.Location("uViewProjection"),
                   lit.Location("uCameraPosition"), lit.Location("uBend"),
                   lit.Location("uLightDirection"), lit.Location("uLightColor"),
                   lit.Location("uAmbientSky"),     lit.Location("uAmbientGround"),
                   lit.Location("uColor"),          lit.Location("uVertexColor"),
                   lit.Location("uEmissive"),       lit.Location("uUnlit"),
                   lit.Location("uTextured"),       lit.Location("uTexture"),
                   lit.Location("uFogColor"),       lit.Location("uFog")};
    skyUniforms = {sky.Location("uInverseViewProjection"), sky.Location("uZenith"),
                   sky.Location("uHorizon"), sky.Location("uFogColor"), sky.Location("uRotation")};
    programs = Programs::built;
    return true;
}

void Renderer::Render(World& world) {
    stats = {};
    if (!ready) return;
    glViewport(0, 0, targetSize.x, targetSize.y);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    registry = &world.Services().Get<RenderRegistry>();
    settings = &world.Services().Get<RenderSettings>();
    const std::vector<Camera*>& cameras = registry->cameras.Items();
    cameraOrder.assign(cameras.begin(), cameras.end());
    std::sort(cameraOrder.begin(), cameraOrder.end(), [](const Camera* a, const Camera* b) {
        if (a->depth != b->depth) return a->depth < b->depth;
        return a->ListedOrder() < b->ListedOrder();
    });
    for (Camera* camera : cameraOrder) DrawCamera(*camera);
}

void Renderer::DrawCamera(Camera& camera) {
    glm::ivec4 pixels(camera.viewport.x * targetSize.x, camera.viewport.y * targetSize.y,
                      camera.viewport.z * targetSize.x, camera.viewport.w * targetSize.y);
    if (pixels.z <= 0 || pixels.w <= 0) return;
    glViewport(pixels.x, pixels.y, pixels.z, pixels.w);
    glEnable(GL_SCISSOR_TEST);
    glScissor(pixels.x, pixels.y, pixels.z, pixels.w);
    if (camera.clear == CameraClear::solidColor) {
        glClearColor(camera.background.r, camera.background.g, camera.background.b, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    } else {
        glClear(GL_DEPTH_BUFFER_BIT);
    }
    glDisable(GL_SCISSOR_TEST);
    // Every draw below is filtered by the culling mask: a camera that shows no layer and no
    // sky has drawn all it draws.
    if (camera.cullingMask == 0 && camera.clear != CameraClear::sky) return;
    if (!BuildPrograms()) return;

    float aspect = static_cast<float>(pixels.z) / static_cast<float>(pixels.w);
    frame.view = camera.ViewMatrix();
    frame.tanHalfWidth = std::tan(glm::radians(camera.fieldOfView) * 0.5f) * aspect;
    frame.sideSlack = std::sqrt(1.0f + frame.tanHalfWidth * frame.tanHalfWidth);
    glm::mat4 viewProjection = camera.ProjectionMatrix(aspect) * frame.view;

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    // Meshes wind counter-clockwise seen from outside in a right-handed sense; the left-handed
    // projection mirrors that on screen.
    glFrontFace(GL_CW);
    lit.Use();
    SetFrameUniforms(camera, viewProjection);
    DrawOpaque(camera);
    if (camera.clear == CameraClear::sky) DrawSky(viewProjection);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    DrawShadows(camera);
    DrawTransparent();
    DrawParticles(camera);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

void Renderer::SetFrameUniforms(const Camera& camera, const glm::mat4& viewProjection) {
    glm::vec3 lightDirection(0.3f, -0.8f, 0.5f);
    glm::vec3 lightColor(1.0f);
    for (Light* light : registry->lights.Items()) {
        lightDirection = light->GetTransform().Forward();
        lightColor = Rgb(light->color) * light->intensity;
        break;
    }
    lit.Set(litUniforms.viewProjection, viewProjection);
    lit.Set(litUniforms.cameraPosition, camera.GetTransform().Position());
    lit.Set(litUniforms.lightDirection, glm::normalize(lightDirection));
    lit.Set(litUniforms.lightColor, lightColor);
    lit.Set(litUniforms.ambientSky, Rgb(settings->ambientSky));
    lit.Set(litUniforms.ambientGround, Rgb(settings->ambientGround));
    lit.Set(litUniforms.fogColor, Rgb(settings->fogColor));
    lit.Set(litUniforms.fog,
            glm::vec3(settings->fogStart, settings->fogEnd, settings->fog ? 1.0f : 0.0f));
    lit.SetInt(litUniforms.texture, 0);
}

void Renderer::DrawSky(const glm::mat4& viewProjection) {
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    sky.Use();
    sky.Set(skyUniforms.inverseViewProjection, glm::inverse(viewProjection));
    sky.Set(skyUniforms.zenith, Rgb(settings->skyZenith));
    sky.Set(skyUniforms.horizon, Rgb(settings->skyHorizon));
    sky.Set(skyUniforms.fogColor, Rgb(settings->fogColor));
    sky.Set(skyUniforms.rotation, glm::radians(settings->skyRotation));
    glBindVertexArray(emptyVertexArray);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++stats.drawCalls;
    glDepthMask(GL_TRUE);
    glEnable(GL_CULL_FACE);
    lit.Use();
}

bool Renderer::Visible(const MeshRenderer& renderer, const Camera& camera) const {
    const GameObject& object = renderer.GetGameObject();
    if (!camera.ShowsLayer(object.Layer()) || !renderer.mesh || !renderer.material) return false;
    // A bounding sphere in view space against the near, far and side planes. The vertical
    // planes are left out: the bend moves far geometry down the screen.
    const Transform& transform = object.GetTransform();
    glm::vec3 scale = glm::abs(transform.LossyScale());
    float radius = renderer.mesh->boundsRadius * std::max({scale.x, scale.y, scale.z});
    glm::vec3 center = glm::vec3(frame.view * transform.LocalToWorldMatrix() *
                                 glm::vec4(renderer.mesh->boundsCenter, 1.0f));
    if (center.z + radius < camera.nearClip || center.z - radius > camera.farClip) return false;
    return std::abs(center.x) <= center.z * frame.tanHalfWidth + radius * frame.sideSlack;
}

void Renderer::DrawMesh(const Mesh& mesh, const Material& material, const glm::mat4& model,
                        const glm::vec4& tint) {
    lit.Set(litUniforms.model, model);
    lit.Set(litUniforms.color, Rgba(material.color) * tint);
    lit.Set(litUniforms.vertexColor, material.vertexColor ? 1.0f : 0.0f);
    lit.Set(litUniforms.emissive, Rgb(material.emissive));
    lit.Set(litUniforms.unlit, material.unlit ? 1.0f : 0.0f);
    bool bent = material.curved && settings->curvedWorld;
    lit.Set(litUniforms.bend, glm::vec4(settings->bendHorizontal, settings->bendVertical,
                                        settings->bendBias, bent ? 1.0f : 0.0f));
    if (material.texture) {
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, textures.Get(*material.texture));
    }
    lit.Set(litUniforms.textured, material.texture ? 1.0f : 0.0f);
    mesh.Bind();
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(mesh.indices.size()), GL_UNSIGNED_INT,
                   nullptr);
    ++stats.drawCalls;
    stats.triangles += static_cast<int>(mesh.TriangleCount());
}

void Renderer::DrawOpaque(const Camera& camera) {
    transparentQueue.clear();
    glm::vec3 eye = camera.GetTransform().Position();
    for (const MeshRenderer* renderer : registry->meshes.Items()) {
        if (!Visible(*renderer, camera)) continue;
        const Transform& transform = renderer->GetTransform();
        if (renderer->material->transparent) {
            transparentQueue.push_back({renderer, glm::length(transform.Position() - eye)});
            continue;
        }
        DrawMesh(*renderer->mesh, *renderer->material, transform.LocalToWorldMatrix(),
                 Rgba(renderer->color));
    }
}

void Renderer::DrawTransparent() {
    std::sort(transparentQueue.begin(), transparentQueue.end(),
              [](const Transparent& a, const Transparent& b) { return a.distance > b.distance; });
    for (const Transparent& item : transparentQueue) {
        const MeshRenderer& renderer = *item.renderer;
        DrawMesh(*renderer.mesh, *renderer.material, renderer.GetTransform().LocalToWorldMatrix(),
                 Rgba(renderer.color));
    }
}

void Renderer::DrawShadows(const Camera& camera) {
    for (const BlobShadow* shadow : registry->shadows.Items()) {
        if (!camera.ShowsLayer(shadow->GetGameObject().Layer())) continue;
        glm::vec3 position = shadow->GetTransform().Position();
        float height = std::max(position.y - shadow->groundY, 0.0f);
        float fade = std::clamp(1.0f - height / shadow->fadeHeight, 0.0f, 1.0f);
        if (fade <= 0.0f) continue;
        float radius = shadow->radius * (0.6f + 0.4f * fade);
        glm::mat4 model =
            glm::translate(glm::mat4(1.0f), {position.x, shadow->groundY + 0.03f, position.z});
        model = glm::scale(model, glm::vec3(radius, 1.0f, radius));
        DrawMesh(*shadowQuad, *shadowMaterial, model, {1, 1, 1, shadow->opacity * fade});
    }
}

void Renderer::DrawParticles(const Camera& camera) {
    Mesh& mesh = *particleMesh;
    mesh.vertices.clear();
    mesh.indices.clear();
    const Transform& view = camera.GetTransform();
    glm::vec3 right = view.Right();
    glm::vec3 up = view.Up();
    for (const ParticleSystem* system : registry->particles.Items()) {
        if (!camera.ShowsLayer(system->GetGameObject().Layer())) continue;
        const auto& particles = system->Particles();
        for (int i = 0; i < system->LiveCount(); ++i) {
            const auto& particle = particles[i];
            float t = particle.age / std::max(particle.lifetime, 0.001f);
            glm::vec4 color = glm::mix(Rgba(system->startColor), Rgba(system->endColor), t);
            float half = 0.5f * glm::mix(system->startSize, system->endSize, t);
            auto base = static_cast<uint32_t>(mesh.vertices.size());
            glm::vec3 corners[4] = {-right - up, right - up, right + up, -right + up};
            for (const glm::vec3& corner : corners) {
                mesh.vertices.push_back(
                    {particle.position + corner * half, -view.Forward(), color, {}});
            }
            mesh.indices.insert(mesh.indices.end(),
                                {base, base + 2, base + 1, base, base + 3, base + 2});
        }
    }
    if (mesh.indices.empty()) return;
    mesh.MarkChanged();
    glDisable(GL_CULL_FACE);
    DrawMesh(mesh, *particleMaterial, glm::mat4(1.0f), {1, 1, 1, 1});
    glEnable(GL_CULL_FACE);
}

std::vector<uint8_t> Renderer::ReadPixels() const {
    std::vector<uint8_t> pixels(static_cast<size_t>(targetSize.x) * targetSize.y * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, targetSize.x, targetSize.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // GL rows start at the bottom; images start at the top.
    size_t row = static_cast<size_t>(targetSize.x) * 4;
    for (int y = 0; y < targetSize.y / 2; ++y) {
        std::swap_ranges(pixels.begin() + y * row, pixels.begin() + (y + 1) * row,
                         pixels.begin() + (targetSize.y - 1 - y) * row);
    }
    return pixels;
}

bool Renderer::CaptureTo(const std::filesystem::path& file) const {
    return ScreenCapture::WritePng(file, targetSize.x, targetSize.y, ReadPixels());
}
