#pragma once
// One paragraph after shaping: glyphs with their positions, in runs of one font, direction and
// script, and what line breaking needs per character. Positions and advances are 1/64 px.
#include <cstdint>
#include <vector>

class FontFace;

struct ShapedGlyph {
    uint32_t glyphId = 0;
    int cluster = 0;       // the first character (index in the paragraph) of the glyph's cluster
    int32_t xAdvance = 0;  // how far the pen moves after the glyph
    int32_t xOffset = 0;   // where the glyph sits relative to the pen
    int32_t yOffset = 0;   // upwards
};

struct ShapedRun {
    int start = 0;  // characters start..end of the paragraph
    int end = 0;
    uint8_t level = 0;  // bidi embedding level: odd runs right to left
    FontFace* face = nullptr;
    int glyphBegin =
        0;  // its glyphs, left to right as drawn (HarfBuzz reverses right-to-left runs)
    int glyphEnd = 0;
};

struct ShapedParagraph {
    std::vector<ShapedRun> runs;  // in logical order
    std::vector<ShapedGlyph> glyphs;
    std::vector<int32_t> advances;       // per character: its cluster's advance where it starts one
    std::vector<uint8_t> clusterStarts;  // per character: 1 where a cluster starts

    void Clear() {
        runs.clear();
        glyphs.clear();
        advances.clear();
        clusterStarts.clear();
    }
};
