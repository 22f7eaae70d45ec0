#pragma once
// The work behind TextLayout::Build, with its scratch buffers kept between calls: read the tags,
// split paragraphs and resolve their directions once, then shape and break at a size in layout
// units (several sizes when auto-fitting), shape the lines chosen again at the size they are drawn
// at when the style's scale is not 1, and place those glyphs in pixels. Main thread only.
#include <span>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/widgets/text/BidiResolver.h"
#include "platform/widgets/text/FontLibrary.h"
#include "platform/widgets/text/LineBreaker.h"
#include "platform/widgets/text/RichText.h"
#include "platform/widgets/text/ShapedParagraph.h"
#include "platform/widgets/text/TextColoring.h"
#include "platform/widgets/text/TextLayout.h"
#include "platform/widgets/text/TextShaper.h"

class GlyphCache;

class TextLayoutEngine {
public:
    // Rasterises into and places glyphs from `glyphs`, which must outlive the engine.
    explicit TextLayoutEngine(GlyphCache& glyphs);
    void Build(const TextStyle& style, std::string_view text, glm::vec2 box, LaidOutText& out);
    // What coloured the quads of the last Build, for recolouring them later.
    std::span<const GlyphPaint> Paints() const { return paints; }
    std::span<const Color> Palette() const { return rich.palette; }

private:
    struct Paragraph {
        int start = 0;  // characters of rich.chars, without the '\n'
        int end = 0;
    };
    struct Line {
        TextLine range;  // its width in layout units
        int paragraph = 0;
        int32_t drawnWidth = 0;  // 1/64 px at the drawn size
    };
    struct Piece {
        const ShapedRun* run;
        int start;
        int end;
    };

    void SplitParagraphs();
    // Shapes and breaks every paragraph at `pixelSize`; false when there is no font to do it.
    bool Arrange(const TextStyle& style, float pixelSize, glm::vec2 box);
    bool Fits(glm::vec2 box) const;
    void ArrangeLargestFitting(const TextStyle& style, glm::vec2 box);
    // Shapes paragraph p with the current fonts; returns its characters.
    std::u32string_view ShapeParagraph(size_t p);
    // Shapes the paragraphs again at `drawnSize` pixels, keeping the lines; false when there is
    // no font to do it.
    bool ShapeAtDrawnSize(const TextStyle& style, float drawnSize);
    // Places the lines in a box of `box` pixels, with the faces shaped last.
    void Place(const TextStyle& style, glm::vec2 box, LaidOutText& out);
    void PlaceLine(const Line& line, glm::vec2 origin, float lineTop, float lineBottom,
                   LaidOutText& out);
    void AddQuad(FontFace& face, const ShapedGlyph& glyph, int paragraph, glm::vec2 pen,
                 float lineTop, float lineBottom, LaidOutText& out);

    RichText rich;
    std::vector<uint8_t> levels;  // bidi level of each character of rich.chars
    GlyphCache& glyphCache;
    std::vector<Paragraph> paragraphs;
    BidiResolver bidi;
    TextShaper shaper;
    std::vector<ShapedParagraph> shaped;  // one per paragraph, at the size shaped last
    std::vector<Line> lines;
    std::vector<TextLine> breakScratch;
    std::vector<Piece> pieces;
    std::vector<uint8_t> pieceLevels;
    std::vector<int> visualOrder;
    std::vector<GlyphPaint> paints;    // one a quad
    const FontChain* fonts = nullptr;  // at the size shaped last
    float arrangedSize = 0.0f;         // layout units
    glm::vec2 extent{0.0f};            // layout units
    bool forcedBreak = false;
};
