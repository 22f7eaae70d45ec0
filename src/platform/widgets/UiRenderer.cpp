/*
 * Draws the canvases by collecting quads into one vertex list and sending it to OpenGL whenever
 * the texture or the clip changes. Render sets the shared state, DrawTree walks each canvas and
 * has its graphics fill the scratch list, Append turns that into screen pixels, and Flush uploads
 * and draws. The fields source, sprite and glyphPage describe the vertices still waiting, so
 * whatever changes them or the scissor must flush first. Initialize has to succeed before Render
 * draws anything, and both need a current OpenGL context.
 */
#include "platform/widgets/UiRenderer.h"

#include <algorithm>
#include <cstddef>

#include <epoxy/gl.h>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/GameObject.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/CanvasRegistry.h"
#include "platform/widgets/Mask.h"
#include "platform/widgets/text/GlyphAtlas.h"
#include "platform/widgets/text/TextLayout.h"

namespace {

constexpr const char* vertexSource = R"(#version 330 core
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uProjection;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = uProjection * vec4(aPosition, 0.0, 1.0);
}
)";

// Mode 0: plain colour; 1: an RGBA sprite; 2: glyph coverage in the red channel.
constexpr const char* fragmentSource = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
uniform int uMode;
out vec4 fragColor;
void main() {
    if (uMode == 1) {
        fragColor = vColor * texture(uTexture, vUv);
    } else if (uMode == 2) {
        fragColor = vec4(vColor.rgb, vColor.a * texture(uTexture, vUv).r);
    } else {
        fragColor = vColor;
    }
}
)";

glm::vec4 Rgba(const Color& c) {
    return {c.r, c.g, c.b, c.a};
}

}  // namespace

UiRenderer::~UiRenderer() {
    // These calls need the OpenGL context, so the renderer has to be destroyed while it is still
    // current.
    for (GlyphTextureState& state : glyphTextures) glDeleteTextures(1, &state.texture);
    if (vertexArray) {
        glDeleteVertexArrays(1, &vertexArray);
        glDeleteBuffers(1, &vertexBuffer);
    }
}

bool UiRenderer::Initialize() {
    if (!program.Build("interface", vertexSource, fragmentSource)) return false;
    projection = program.Location("uProjection");
    textureUnit = program.Location("uTexture");
    mode = program.Location("uMode");
    glGenVertexArrays(1, &vertexArray);
    glGenBuffers(1, &vertexBuffer);
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    auto stride = static_cast<GLsizei>(sizeof(Vertex));
    glEnableVertexAttribArray(0);
    // The vertex array records the buffer bound at this moment along with the format. The buffer
    // must therefore be bound before these calls, and Render then needs to bind only the vertex
    // array.
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(Vertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(Vertex, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(Vertex, color)));
    // Room for 2730 quads at six vertices each. Larger batches still work but make the vector
    // grow, and clearing it in Flush keeps the memory.
    vertices.reserve(16384);
    canvases.reserve(16);
    scratch.quads.reserve(1024);
    ready = true;
    return true;
}

void UiRenderer::Render(World& world) {
    drawCalls = 0;
    if (!ready) return;
    // Glyph pages this frame draws from are marked as they are appended, so that labels laid out
    // later in the frame never empty a page whose glyphs are waiting to be drawn.
    atlas = &world.Services().Get<TextLayout>().Atlas();
    atlas->BeginFrame();
    // Only the outermost canvas of a tree draws it.
    world.Services().Get<CanvasRegistry>().CollectRoots(canvases);
    glViewport(0, 0, targetSize.x, targetSize.y);
    // Order alone decides what covers what, so depth testing is off, and culling is off so that a
    // quad shows whichever way its corners run.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    program.Use();
    // The origin is the bottom-left corner with y upwards, in pixels, which matches the
    // coordinates glScissor takes in BeginClip.
    program.Set(projection, glm::ortho(0.0f, static_cast<float>(targetSize.x), 0.0f,
                                       static_cast<float>(targetSize.y)));
    program.SetInt(textureUnit, 0);
    glBindVertexArray(vertexArray);
    for (Canvas* canvas : canvases) DrawCanvas(*canvas);
    // Blending alone is switched back here; depth testing and culling stay off for whatever draws
    // next.
    glDisable(GL_BLEND);
}

void UiRenderer::DrawCanvas(Canvas& canvas) {
    source = Source::none;
    const glm::vec2 screen(targetSize);
    grid = {canvas.ScaleFactor(screen)};
    DrawTree(canvas.GetGameObject(), canvas, UiTurn{});
    Flush();
}

// Draws an object before its children and siblings in list order, so later ones land on top;
// UiEventSystem::HitTree relies on this order in reverse. The turn is handed down, so a turned
// parent carries its whole subtree with it.
void UiRenderer::DrawTree(GameObject& object, const Canvas& canvas, const UiTurn& above) {
    if (!object.ActiveInHierarchy()) return;
    UiTurn own = UiTurn::Own(object);
    UiTurn turn = own.IsIdentity() ? above : above.Then(own);
    auto* mask = object.GetComponent<Mask>();
    bool masking = mask && mask->Enabled();
    if (masking) BeginClip(object, canvas);
    // Hiding a mask's graphic skips only the graphics on that object; its children are still drawn
    // and clipped.
    bool drawOwn = !masking || mask->showMaskGraphic;
    for (const auto& component : object.Components()) {
        auto* graphic = dynamic_cast<Graphic*>(component.get());
        if (!drawOwn || !graphic || !graphic->Enabled()) continue;
        // One list carries a single sprite or glyph page, so a graphic that needs several hands
        // them out under rising indices until it returns false. The scratch list is shared by all
        // graphics and must be appended before the next call refills it.
        for (int index = 0; graphic->Populate(scratch, index, grid); ++index) {
            Append(scratch, canvas, turn);
        }
    }
    for (GameObject* child : object.Children()) DrawTree(*child, canvas, turn);
    if (masking) EndClip(object, canvas);
}

void UiRenderer::BeginClip(const GameObject& object, const Canvas& canvas) {
    // The scissor applies when a draw is issued, not when quads are queued, so quads waiting from
    // outside the mask must go out under the old clip.
    Flush();
    UiRect clip;
    Mask::EffectiveClip(object, clip);
    glm::vec2 screen(targetSize);
    glm::vec2 low = canvas.CanvasToScreen(clip.min, screen);
    // Masks that do not overlap can leave a maximum below the minimum. Raising it to the minimum
    // gives a zero size that hides everything, where a negative one would make glScissor fail and
    // keep the previous clip: 300 to 200 becomes 300 to 300.
    glm::vec2 high = canvas.CanvasToScreen(glm::max(clip.max, clip.min), screen);
    glEnable(GL_SCISSOR_TEST);
    glScissor(static_cast<GLint>(low.x), static_cast<GLint>(low.y),
              static_cast<GLsizei>(high.x - low.x), static_cast<GLsizei>(high.y - low.y));
}

void UiRenderer::EndClip(const GameObject& object, const Canvas& canvas) {
    Flush();
    // Back to the clip of the masks further up, if any.
    const GameObject* parent = object.Parent();
    UiRect outer;
    if (parent && Mask::EffectiveClip(*parent, outer)) {
        BeginClip(*parent, canvas);
    } else {
        glDisable(GL_SCISSOR_TEST);
    }
}

void UiRenderer::Append(const UiDrawList& list, const Canvas& canvas, const UiTurn& turn) {
    // A glyph page takes precedence over a sprite, and a list with neither is plain colour. Lists
    // that agree on all three values join the waiting batch, so neighbouring graphics with the
    // same texture share a draw call.
    Source wanted = list.glyphPage >= 0 ? Source::glyphs
                    : list.sprite       ? Source::sprite
                                        : Source::none;
    bool sameTexture = wanted == source && sprite == list.sprite && glyphPage == list.glyphPage;
    if (!sameTexture) {
        Flush();
        source = wanted;
        sprite = list.sprite;
        glyphPage = list.glyphPage;
    }
    if (source == Source::glyphs && atlas) atlas->MarkUsed(glyphPage);
    glm::vec2 screen(targetSize);
    float scale = canvas.ScaleFactor(screen);
    bool turned = !turn.IsIdentity();
    for (const UiQuad& quad : list.quads) {
        Vertex corners[4];
        for (int i = 0; i < 4; ++i) {
            glm::vec2 corner = list.screenPixels ? quad.corners[i]
                                                 : canvas.CanvasToScreen(quad.corners[i], screen);
            // The canvas reaches the screen by a scale alone: turned in canvas units, it is
            // turned about the pivot's place on the screen.
            if (turned) corner = turn.Apply(corner / scale) * scale;
            corners[i] = {corner, quad.uvs[i], Rgba(quad.colors[i])};
        }
        // Sprites and glyph pages have their first row at the top: v runs downwards.
        if (source == Source::sprite) {
            for (Vertex& corner : corners) corner.uv.y = 1.0f - corner.uv.y;
        }
        // Two triangles that share the diagonal from corner 0 to corner 2, so the four corners
        // have to be given in order around the quad.
        const int order[6] = {0, 1, 2, 0, 2, 3};
        for (int i : order) vertices.push_back(corners[i]);
    }
}

void UiRenderer::Flush() {
    // With nothing waiting there is no draw, so callers can flush freely and drawCalls counts only
    // real batches.
    if (vertices.empty()) return;
    int modeValue = 0;
    if (source == Source::sprite && sprite) {
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, textures.Get(*sprite));
        modeValue = 1;
    } else if (source == Source::glyphs) {
        glActiveTexture(GL_TEXTURE0);
        // The page is uploaded here at draw time, not when its quads were appended, so glyphs
        // added to it in between are included.
        glBindTexture(GL_TEXTURE_2D, GlyphTexture(glyphPage));
        modeValue = 2;
    }
    program.SetInt(mode, modeValue);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    // Giving the buffer new storage for each batch lets the driver leave the old data to draws
    // still in progress instead of waiting for them.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)),
                 vertices.data(), GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size()));
    ++drawCalls;
    vertices.clear();
}

// Keeps one texture for each atlas page, at the same index, and uploads the page again only when
// its version differs from the one last sent. It also leaves the texture bound, and returns 0 for
// a page that does not exist.
uint32_t UiRenderer::GlyphTexture(int page) {
    if (!atlas || page < 0 || page >= atlas->PageCount()) return 0;
    if (static_cast<int>(glyphTextures.size()) <= page) glyphTextures.resize(page + 1);
    GlyphTextureState& state = glyphTextures[page];
    const GlyphAtlasPage& data = atlas->Page(page);
    if (!state.texture) {
        state.texture = TextureCache::MakeTexture();
        // Made different on purpose so that the comparison below fails for a new texture: a page
        // at version 7 stores 8 here and is uploaded.
        state.version = data.version + 1;  // upload below
    }
    glBindTexture(GL_TEXTURE_2D, state.texture);
    if (state.version != data.version) {
        // Rows are one byte a pixel with no padding. Under the default alignment of 4, a page 510
        // wide would be read as rows of 512 bytes and come out slanted.
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, data.width, data.height, 0, GL_RED, GL_UNSIGNED_BYTE,
                     data.alpha.data());
        state.version = data.version;
    }
    return state.texture;
}
