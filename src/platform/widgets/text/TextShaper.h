#pragma once
// Shapes a paragraph with HarfBuzz: splits it into runs of one font (the first font of the chain
// that has the character; marks, spaces and punctuation stay with the font before them), one
// bidi level and one script, and shapes each run whole with the paragraph as context. Colours do
// not split runs, so a tag inside a word never breaks its shaping (Arabic joining, kerning).
#include <span>
#include <string_view>
#include <vector>

#include "platform/widgets/text/FontLibrary.h"
#include "platform/widgets/text/ShapedParagraph.h"

struct hb_buffer_t;

class TextShaper {
public:
    TextShaper();
    ~TextShaper();
    TextShaper(const TextShaper&) = delete;
    TextShaper& operator=(const TextShaper&) = delete;

    // Shapes `paragraph` (no '\n') whose characters have bidi `levels`, with `fonts` (not empty).
    void Shape(std::u32string_view paragraph, std::span<const uint8_t> levels,
               const FontChain& fonts, ShapedParagraph& out);

private:
    void PickFonts(std::u32string_view paragraph, const FontChain& fonts);
    void ResolveScripts(std::u32string_view paragraph);
    void ShapeRun(std::u32string_view paragraph, ShapedRun& run, ShapedParagraph& out);

    hb_buffer_t* buffer;
    std::vector<int> fontOfChar;         // index into the chain
    std::vector<uint32_t> scriptOfChar;  // hb_script_t, with common characters given a neighbour's
};
