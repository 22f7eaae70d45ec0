/*
 * Renders each camera's view of a world, passing through a multisampled framebuffer when that is
 * on. Render takes the world's registry and settings, sorts the cameras and hands each to
 * DrawCamera, which clears its rectangle, sets the frame's uniforms, fills the queue and draws
 * opaque surfaces before blended ones. Mesh, shadow and particle draws all end in DrawMesh, while
 * the sky has its own program. litInUse, boundTexture and the material state kept per lit program
 * mirror what GL holds, so code that changes a program or texture elsewhere must reset them.
 * Initialize has to run first with a GL context current; until then Render only zeroes the stats.
 */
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
#include "platform/render/SkyRegion.h"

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
            // Takes the pixel's centre and maps it to -1..1 across the texture: x = 0 gives 0.5 /
            // 64 * 2 - 1 = -0.984 and x = 63 gives 0.984, so the blob is symmetric about the
            // middle.
            float dx = (x + 0.5f) / size * 2.0f - 1.0f;
            float dy = (y + 0.5f) / size * 2.0f - 1.0f;
            // Falls in a straight line from the centre to zero on the circle that touches the
            // edges; the clamp keeps the corners, more than 1 away, from going negative.
            float falloff = std::clamp(1.0f - std::sqrt(dx * dx + dy * dy), 0.0f, 1.0f);
            uint8_t* pixel = &pixels[(y * size + x) * 4];
            pixel[0] = pixel[1] = pixel[2] = 0;
            // Smoothstep flattens the slope at both ends, so the blob shows neither a peak nor a
            // rim: a falloff of 0.25 becomes 0.0625 * 2.5 = 0.156, an alpha of 39.
            pixel[3] = static_cast<uint8_t>(255.0f * falloff * falloff * (3.0f - 2.0f * falloff));
        }
    }
    return std::make_shared<Sprite>("BlobShadow", size, size, std::move(pixels));
}

}  // namespace

Renderer::Renderer() = default;

// Needs the GL context still current, as do the members destroyed after this body: each
// ShaderProgram deletes its GL program then.
Renderer::~Renderer() {
    if (emptyVertexArray) glDeleteVertexArrays(1, &emptyVertexArray);
    ReleaseMultisampleTarget();
}

// A count of 1 means the same as off and is stored as 0. A changed count above 1 is only noted
// here; the next Render finds that the target no longer matches and remakes it.
void Renderer::SetMultisampling(int wanted) {
    samples = wanted > 1 ? wanted : 0;
    if (samples == 0) ReleaseMultisampleTarget();
}

void Renderer::ReleaseMultisampleTarget() {
    if (multisample.framebuffer) glDeleteFramebuffers(1, &multisample.framebuffer);
    if (multisample.color) glDeleteRenderbuffers(1, &multisample.color);
    if (multisample.depth) glDeleteRenderbuffers(1, &multisample.depth);
    // Zeroed names mark the target as absent, so a second release does nothing and the next bind
    // makes a new one.
    multisample = {};
}

bool Renderer::BindMultisampleTarget() {
    // Reused while both size and sample count match, so a resize of the target rebuilds the
    // buffers on the next frame and not before.
    if (multisample.framebuffer && multisample.size == targetSize &&
        multisample.samples == samples) {
        glBindFramebuffer(GL_FRAMEBUFFER, multisample.framebuffer);
        return true;
    }
    ReleaseMultisampleTarget();
    GLint most = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &most);
    int count = std::min(samples, static_cast<int>(most));
    glGenFramebuffers(1, &multisample.framebuffer);
    glGenRenderbuffers(1, &multisample.color);
    glGenRenderbuffers(1, &multisample.depth);
    glBindRenderbuffer(GL_RENDERBUFFER, multisample.color);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, count, GL_RGBA8, targetSize.x, targetSize.y);
    glBindRenderbuffer(GL_RENDERBUFFER, multisample.depth);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, count, GL_DEPTH_COMPONENT24, targetSize.x,
                                     targetSize.y);
    glBindFramebuffer(GL_FRAMEBUFFER, multisample.framebuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER,
                              multisample.color);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER,
                              multisample.depth);
    // The framebuffer is checked only after both attachments are in place. A GL that offers fewer
    // than two samples is treated as a failure too, since resolving would smooth nothing.
    if (count < 2 || glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        spdlog::warn(
            "render: no multisampled framebuffer of {} samples on this GL; edges stay "
            "unsmoothed",
            samples);
        // The window's framebuffer is bound again because the caller goes on to draw this frame
        // without multisampling.
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        ReleaseMultisampleTarget();
        // Turning the setting off keeps later frames from trying, and warning, again;
        // Multisampling() reports 0 from here on.
        samples = 0;
        return false;
    }
    multisample.size = targetSize;
    // Stores the count asked for, not the one granted. With 8 asked and 4 offered the buffers hold
    // 4, but the next frame compares 8 with 8 and reuses them; storing 4 would rebuild them every
    // frame.
    multisample.samples = samples;
    return true;
}

// Averages the samples by blitting between rectangles of equal size, as GL requires for a
// multisampled source. Only colour is copied. The scissor test also clips blits, so it must be off
// here, as DrawCamera leaves it.
void Renderer::ResolveMultisampleTarget() {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, multisample.framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, targetSize.x, targetSize.y, 0, 0, targetSize.x, targetSize.y,
                      GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

// Makes what frames share apart from the 3D programs, which BuildPrograms leaves until a camera
// needs them. Setting ready last is what lets Render draw.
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
    // Particles bend with the curved world, so they stay beside the meshes they belong to.
    particleMaterial->curved = true;
    particleMesh = std::make_shared<Mesh>("Particles");
    // Room for 1024 particles, at 4 vertices and 6 indices each, before the arrays have to grow.
    particleMesh->vertices.reserve(4096);
    particleMesh->indices.reserve(6144);
    cameraOrder.reserve(8);
    ready = true;
    return true;
}

bool Renderer::BuildLit(LitProgram& program, const char* name, const char* defines) {
    // GLSL wants #version ahead of everything but comments and blank space, so the defines go
    // between it and the body, and each define must end its own line.
    const std::string head = std::string("#version 330 core\n") + defines;
    if (!program.program.Build(name, (head + Shaders::litVertex).c_str(),
                               (head + Shaders::litFragment).c_str())) {
        return false;
    }
    ShaderProgram& p = program.program;
    // Filled by position: this list must keep the order of LitUniforms' members, or values go to
    // the wrong uniforms without any error.
    program.uniforms = {
        p.Location("uModel"),       p.Location("uViewProjection"), p.Location("uCameraPosition"),
        p.Location("uBend"),        p.Location("uLightDirection"), p.Location("uLightColor"),
        p.Location("uAmbientSky"),  p.Location("uAmbientGround"),  p.Location("uColor"),
        p.Location("uVertexColor"), p.Location("uEmissive"),       p.Location("uUnlit"),
        p.Location("uTexture"),     p.Location("uFogColor"),       p.Location("uFog")};
    return true;
}

bool Renderer::BuildPrograms() {
    // The outcome of the first attempt stands for good: after a failure no later camera compiles
    // or logs again.
    if (programs != Programs::notBuilt) return programs == Programs::built;
    // Compiling costs milliseconds (more with a software GL driver): paid by the first frame
    // that draws the world rather than by the launch's first frame.
    if (!BuildLit(lit[plain], "lit", "") ||
        !BuildLit(lit[textured], "lit textured", "#define TEXTURED\n") ||
        !sky.Build("sky", Shaders::skyVertex, Shaders::skyFragment)) {
        spdlog::error("render: the 3D shaders do not run on this GL; only the interface is drawn");
        programs = Programs::failed;
        return false;
    }
    // By position too, in the order of SkyUniforms' members.
    skyUniforms = {sky.Location("uInverseViewProjection"),
                   sky.Location("uZenith"),
                   sky.Location("uHorizon"),
                   sky.Location("uFogColor"),
                   sky.Location("uRotation"),
                   sky.Location("uCorner")};
    programs = Programs::built;
    return true;
}

void Renderer::Render(World& world) {
    stats = {};
    if (!ready) return;
    bool multisampled =
        samples > 0 && targetSize.x > 0 && targetSize.y > 0 && BindMultisampleTarget();
    // The whole target is cleared to black first, so areas that no camera's viewport covers don't
    // keep an older frame.
    glViewport(0, 0, targetSize.x, targetSize.y);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    registry = &world.Services().Get<RenderRegistry>();
    settings = &world.Services().Get<RenderSettings>();
    const std::vector<Camera*>& cameras = registry->cameras.Items();
    cameraOrder.assign(cameras.begin(), cameras.end());
    // std::sort doesn't keep the order of equals, so cameras of the same depth are told apart by
    // their listed order; otherwise overlapping ones could swap.
    std::sort(cameraOrder.begin(), cameraOrder.end(), [](const Camera* a, const Camera* b) {
        if (a->depth != b->depth) return a->depth < b->depth;
        return a->ListedOrder() < b->ListedOrder();
    });
    // Other drawing (the interface) changes programs and textures between frames.
    litInUse = -1;
    boundTexture = 0;
    for (Camera* camera : cameraOrder) DrawCamera(*camera);
    if (multisampled) ResolveMultisampleTarget();
}

void Renderer::DrawCamera(Camera& camera) {
    // The viewport is in fractions of the target, with y from the bottom as GL counts it. On a 540
    // by 960 target, (0, 0.5, 1, 0.5) gives the upper half: 0, 480, 540, 480. Fractions of a pixel
    // are cut off.
    glm::ivec4 pixels(camera.viewport.x * targetSize.x, camera.viewport.y * targetSize.y,
                      camera.viewport.z * targetSize.x, camera.viewport.w * targetSize.y);
    if (pixels.z <= 0 || pixels.w <= 0) return;
    glViewport(pixels.x, pixels.y, pixels.z, pixels.w);
    // glClear ignores the viewport; the scissor keeps this camera's clear from wiping what earlier
    // cameras drew beside it.
    glEnable(GL_SCISSOR_TEST);
    glScissor(pixels.x, pixels.y, pixels.z, pixels.w);
    if (camera.clear == CameraClear::solidColor) {
        glClearColor(camera.background.r, camera.background.g, camera.background.b, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    } else if (camera.clear == CameraClear::sky) {
        // What the sky shows below the horizon, where it is not drawn (DrawSky).
        glm::vec3 fog = Rgb(settings->fogColor);
        glClearColor(fog.x, fog.y, fog.z, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    } else {
        // Colour stays, so this camera draws over the earlier ones, while fresh depth keeps their
        // geometry from hiding its own.
        glClear(GL_DEPTH_BUFFER_BIT);
    }
    glDisable(GL_SCISSOR_TEST);
    // Every draw below is filtered by the culling mask: a camera that shows no layer and no
    // sky has drawn all it draws.
    if (camera.cullingMask == 0 && camera.clear != CameraClear::sky) return;
    // Comes after the clear, so a camera still shows its background when the shaders cannot run.
    if (!BuildPrograms()) return;

    float aspect = static_cast<float>(pixels.z) / static_cast<float>(pixels.w);
    glm::mat4 viewProjection = camera.ProjectionMatrix(aspect) * camera.ViewMatrix();

    glEnable(GL_DEPTH_TEST);
    // The sky is drawn at depth 1.0, the very value the buffer is cleared to; GL_LESS would reject
    // it everywhere.
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    // Meshes wind counter-clockwise seen from outside in a right-handed sense; the left-handed
    // projection mirrors that on screen.
    glFrontFace(GL_CW);
    SetFrameUniforms(camera, viewProjection);
    queue.Gather(*registry, *settings, camera, aspect);
    stats.culled += queue.Culled();
    stats.occluded += queue.Occluded();
    DrawQueue(queue.Opaque());
    if (camera.clear == CameraClear::sky) DrawSky(viewProjection);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // Blended surfaces are still tested against the opaque depth but write none, so they don't cut
    // holes in one another.
    glDepthMask(GL_FALSE);
    DrawShadows(camera);
    DrawQueue(queue.Transparent());
    DrawParticles(camera);
    // Must be restored before the next camera: glClear leaves depth alone while the mask is off.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

// Gives both lit programs the values that hold for the whole camera. The first listed light is the
// sun and further ones are ignored; without a light, a white one slanting downward stands in.
void Renderer::SetFrameUniforms(const Camera& camera, const glm::mat4& viewProjection) {
    glm::vec3 lightDirection(0.3f, -0.8f, 0.5f);
    glm::vec3 lightColor(1.0f);
    for (Light* light : registry->lights.Items()) {
        lightDirection = light->GetTransform().Forward();
        lightColor = Rgb(light->color) * light->intensity;
        break;
    }
    // Uniforms belong to a program and are written to the one in use, so each gets its own full
    // set.
    for (int kind : {plain, textured}) {
        LitProgram& program = lit[kind];
        const LitUniforms& u = program.uniforms;
        const ShaderProgram& p = program.program;
        p.Use();
        p.Set(u.viewProjection, viewProjection);
        p.Set(u.cameraPosition, camera.GetTransform().Position());
        p.Set(u.lightDirection, glm::normalize(lightDirection));
        p.Set(u.lightColor, lightColor);
        p.Set(u.ambientSky, Rgb(settings->ambientSky));
        p.Set(u.ambientGround, Rgb(settings->ambientGround));
        p.Set(u.fogColor, Rgb(settings->fogColor));
        p.Set(u.fog, glm::vec3(settings->fogStart, settings->fogEnd, settings->fog ? 1.0f : 0.0f));
        // The plain build declares no uTexture, so its location is -1, which GL ignores.
        p.SetInt(u.texture, 0);
        program.lastValid = false;  // the bend may have changed with the settings
    }
    // The loop ends on the textured program; this must follow if the order above changes.
    litInUse = textured;
}

void Renderer::UseLit(LitKind kind) {
    if (litInUse == kind) return;
    lit[kind].program.Use();
    litInUse = kind;
    ++stats.stateChanges;
}

void Renderer::DrawSky(const glm::mat4& viewProjection) {
    glm::mat4 inverseViewProjection = glm::inverse(viewProjection);
    SkyRegion region = SkyRegion::AboveHorizon(inverseViewProjection);
    if (region.count < 3) return;  // all below the horizon: the clear's fog colour is the sky
    // The fan is drawn whichever way its corners wind, and it leaves the depth buffer as it is.
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    sky.Use();
    // Makes the next UseLit bind its program again even if it is the one used before the sky.
    litInUse = -1;
    ++stats.stateChanges;
    sky.Set(skyUniforms.inverseViewProjection, inverseViewProjection);
    sky.Set(skyUniforms.corners,
            std::span<const glm::vec2>(region.corners.data(), static_cast<size_t>(region.count)));
    sky.Set(skyUniforms.zenith, Rgb(settings->skyZenith));
    sky.Set(skyUniforms.horizon, Rgb(settings->skyHorizon));
    sky.Set(skyUniforms.fogColor, Rgb(settings->fogColor));
    sky.Set(skyUniforms.rotation, glm::radians(settings->skyRotation));
    // The shader takes its corners from a uniform by gl_VertexID, yet the core profile still wants
    // a vertex array bound to draw.
    glBindVertexArray(emptyVertexArray);
    glDrawArrays(GL_TRIANGLE_FAN, 0, region.count);
    ++stats.drawCalls;
    glDepthMask(GL_TRUE);
    glEnable(GL_CULL_FACE);
}

// Draws one mesh, setting only the uniforms and texture that differ from what the program last
// got. The model matrix is set on each call because it isn't part of the compared state.
void Renderer::DrawMesh(const Mesh& mesh, const Material& material, const glm::mat4& model,
                        const glm::vec4& tint, uint32_t parts) {
    LitKind kind = material.texture ? textured : plain;
    UseLit(kind);
    LitProgram& program = lit[kind];
    const LitUniforms& u = program.uniforms;
    const ShaderProgram& p = program.program;
    p.Set(u.model, model);
    // Bending needs both the material's and the world's consent; the result is part of the
    // compared state, so straight and bent materials never share a stale value.
    bool bent = material.curved && settings->curvedWorld;
    MaterialState state{Rgba(material.color) * tint,
                        glm::vec4(Rgb(material.emissive), material.unlit ? 1.0f : 0.0f),
                        glm::vec4(settings->bendHorizontal, settings->bendVertical,
                                  settings->bendBias, bent ? 1.0f : 0.0f),
                        material.vertexColor ? 1.0f : 0.0f};
    if (!program.lastValid || !(state == program.last)) {
        p.Set(u.color, state.color);
        p.Set(u.emissive, glm::vec3(state.emissiveUnlit));
        p.Set(u.unlit, state.emissiveUnlit.w);
        p.Set(u.bend, state.bend);
        p.Set(u.vertexColor, state.vertexColor);
        program.last = state;
        program.lastValid = true;
        ++stats.stateChanges;
    }
    if (material.texture) {
        uint32_t texture = textures.Get(*material.texture);
        if (texture != boundTexture) {
            glActiveTexture(GL_TEXTURE0);
            glBindTexture(GL_TEXTURE_2D, texture);
            boundTexture = texture;
            ++stats.stateChanges;
        }
    }
    mesh.Bind();
    // A mask with one bit per part: 3 parts give (1 << 2 << 1) - 1 = 7. Shifting in two steps
    // keeps 32 parts valid, since a single shift by 32 is undefined; here it gives 0 - 1, all bits
    // set.
    uint32_t all = mesh.parts.empty() ? ~0u : (1u << (mesh.parts.size() - 1) << 1) - 1u;
    if ((parts & all) == all) {
        DrawIndices(0, mesh.IndexCount());
        return;
    }
    // The parts shown, each run of neighbours in one draw.
    size_t count = mesh.parts.size();
    // With parts 0, 1 and 3 shown of four, this makes two draws: 0 and 1 together, then 3. Joining
    // neighbours relies on each part's indices starting where the previous part's end.
    for (size_t i = 0; i < count;) {
        if (!(parts & (1u << i))) {
            ++i;
            continue;
        }
        size_t first = mesh.parts[i].firstIndex;
        size_t end = first;
        for (; i < count && (parts & (1u << i)); ++i) {
            end = mesh.parts[i].firstIndex + mesh.parts[i].indexCount;
        }
        DrawIndices(first, end - first);
    }
}

void Renderer::DrawIndices(size_t first, size_t count) {
    // With an element buffer bound, the last argument is an offset in bytes: index 6 is byte 24.
    // DrawMesh binds the mesh before this.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(first * sizeof(uint32_t)));
    ++stats.drawCalls;
    stats.triangles += static_cast<int>(count / 3);
}

void Renderer::DrawQueue(const std::vector<RenderQueue::Item>& items) {
    for (const RenderQueue::Item& item : items) {
        DrawMesh(*item.renderer->mesh, *item.renderer->material, *item.model,
                 Rgba(item.renderer->color), item.parts);
    }
}

void Renderer::DrawShadows(const Camera& camera) {
    for (const BlobShadow* shadow : registry->shadows.Items()) {
        if (!camera.ShowsLayer(shadow->GetGameObject().Layer())) continue;
        glm::vec3 position = shadow->GetTransform().Position();
        // An object below its ground counts as standing on it, with the shadow at full strength.
        float height = std::max(position.y - shadow->groundY, 0.0f);
        float fade = std::clamp(1.0f - height / shadow->fadeHeight, 0.0f, 1.0f);
        if (fade <= 0.0f) continue;
        // Higher objects get a smaller, fainter shadow. With a fadeHeight of 4, an object 1 above
        // the ground has a fade of 0.75, so 0.6 + 0.3 = 0.9 of the radius and 0.75 of the opacity.
        float radius = shadow->radius * (0.6f + 0.4f * fade);
        glm::mat4 model =
            glm::translate(glm::mat4(1.0f), {position.x, shadow->groundY + 0.03f, position.z});
        model = glm::scale(model, glm::vec3(radius, 1.0f, radius));
        DrawMesh(*shadowQuad, *shadowMaterial, model, {1, 1, 1, shadow->opacity * fade});
    }
}

// Gathers the particles of all systems this camera shows into one mesh and one draw. The quads are
// built from the camera's own axes to face it, so they are rebuilt for each camera.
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
            // Runs from 0 at birth to 1 at the end of life; the lower bound avoids dividing by a
            // zero lifetime.
            float t = particle.age / std::max(particle.lifetime, 0.001f);
            glm::vec4 color = glm::mix(Rgba(system->startColor), Rgba(system->endColor), t);
            // Half the size, because the corners lie one step either side of the centre: shrinking
            // from 1 to 0, a particle halfway through life is 0.5 wide and reaches 0.25 each way.
            float half = 0.5f * glm::mix(system->startSize, system->endSize, t);
            auto base = static_cast<uint32_t>(mesh.vertices.size());
            glm::vec3 corners[4] = {-right - up, right - up, right + up, -right + up};
            for (const glm::vec3& corner : corners) {
                mesh.vertices.push_back(
                    {particle.position + corner * half, -view.Forward(), color, {}});
            }
            // Two triangles sharing the diagonal from corner 0 to corner 2, offset by the vertices
            // already in the mesh.
            mesh.indices.insert(mesh.indices.end(),
                                {base, base + 2, base + 1, base, base + 3, base + 2});
        }
    }
    if (mesh.indices.empty()) return;
    // The arrays were refilled in place, so the mesh has to be marked before DrawMesh binds it.
    mesh.MarkChanged();
    glDisable(GL_CULL_FACE);
    DrawMesh(mesh, *particleMaterial, glm::mat4(1.0f), {1, 1, 1, 1});
    glEnable(GL_CULL_FACE);
}

std::vector<uint8_t> Renderer::ReadPixels() const {
    std::vector<uint8_t> pixels(static_cast<size_t>(targetSize.x) * targetSize.y * 4);
    // Rows come without padding whatever alignment was set before, matching the buffer's size
    // exactly.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, targetSize.x, targetSize.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // GL rows start at the bottom; images start at the top.
    size_t row = static_cast<size_t>(targetSize.x) * 4;
    // Swaps rows from both ends towards the middle; with a height of 5 that is 0 with 4 and 1 with
    // 3, and row 2 stays.
    for (int y = 0; y < targetSize.y / 2; ++y) {
        std::swap_ranges(pixels.begin() + y * row, pixels.begin() + (y + 1) * row,
                         pixels.begin() + (targetSize.y - 1 - y) * row);
    }
    return pixels;
}

bool Renderer::CaptureTo(const std::filesystem::path& file) const {
    return ScreenCapture::WritePng(file, targetSize.x, targetSize.y, ReadPixels());
}
