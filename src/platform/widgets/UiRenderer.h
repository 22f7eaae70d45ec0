#pragma once
// Draws every canvas over the 3D world: canvases by sortingOrder, and in each the active
// graphics depth-first in child order (later draws on top), batched by texture, scissored to
// the masks above them. Sprites are RGBA textures, labels sample the glyph atlas's alpha pages,
// texel for pixel (they are laid out at the canvas's scale). Needs a current GL 3.3 context;
// runs in the render step after the world's renderer.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "platform/core/World.h"
#include "platform/render/ShaderProgram.h"
#include "platform/render/TextureCache.h"
#include "platform/widgets/Graphic.h"
#include "platform/widgets/UiTurn.h"

class Canvas;
class GlyphAtlas;
class GameObject;
class Sprite;

class UiRenderer : public FrameSystem {
public:
    UiRenderer() = default;
    ~UiRenderer() override;

    bool Initialize();
    void SetTargetSize(glm::ivec2 pixels) { targetSize = pixels; }
    void Render(World& world) override;
    int DrawCalls() const { return drawCalls; }

private:
    struct Vertex {
        glm::vec2 position;  // pixels
        glm::vec2 uv;
        glm::vec4 color;
    };
    enum class Source { none, sprite, glyphs };

    void DrawCanvas(Canvas& canvas);
    // `turn`: how the elements above it are turned (UiTurn).
    void DrawTree(GameObject& object, const Canvas& canvas, const UiTurn& turn);
    void Append(const UiDrawList& list, const Canvas& canvas, const UiTurn& turn);
    // Scissors to the element's masks, and back to the outer masks' clip after its subtree.
    void BeginClip(const GameObject& object, const Canvas& canvas);
    void EndClip(const GameObject& object, const Canvas& canvas);
    void Flush();
    uint32_t GlyphTexture(int page);

    ShaderProgram program;
    int projection = -1, textureUnit = -1, mode = -1;
    uint32_t vertexArray = 0, vertexBuffer = 0;
    std::vector<Vertex> vertices;
    std::vector<Canvas*> canvases;
    UiDrawList scratch;
    UiPixelGrid grid;  // of the canvas being drawn
    Source source = Source::none;
    const Sprite* sprite = nullptr;
    int glyphPage = -1;
    GlyphAtlas* atlas = nullptr;  // the glyph pages of the world being drawn
    TextureCache textures;
    struct GlyphTextureState {
        uint32_t texture = 0;
        uint64_t version = 0;
    };
    std::vector<GlyphTextureState> glyphTextures;
    glm::ivec2 targetSize{540, 960};
    int drawCalls = 0;
    bool ready = false;
};
