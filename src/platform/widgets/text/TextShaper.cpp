/*
 * Turns a paragraph into positioned glyphs by cutting it wherever the font, bidi level or script
 * changes and giving each piece to HarfBuzz. Shape drives the work: PickFonts and ResolveScripts
 * first fill one entry per character in fontOfChar and scriptOfChar, then the split loop compares
 * neighbouring entries and calls ShapeRun for each run. Both arrays and the HarfBuzz buffer are
 * members reused from call to call, so one shaper handles one paragraph at a time.
 */
#include "platform/widgets/text/TextShaper.h"

#include <hb.h>

#include <fmt/format.h>

#include "platform/widgets/text/TextWarnings.h"

namespace {

// Characters that belong to whatever surrounds them: combining marks and format characters
// (joiners, bidi marks, variation selectors) must stay in their base's run to be shaped with
// it, and spaces, digits and punctuation are taken from the font around them when it has them.
enum class Attachment { own, mark, neutral };

// The category is tested before the script, so a combining accent such as U+0301 is a mark
// whatever its script. Of the rest, '7' or a space is neutral and 'a' is own.
Attachment AttachmentOf(char32_t c) {
    switch (hb_unicode_general_category(hb_unicode_funcs_get_default(), c)) {
        case HB_UNICODE_GENERAL_CATEGORY_NON_SPACING_MARK:
        case HB_UNICODE_GENERAL_CATEGORY_SPACING_MARK:
        case HB_UNICODE_GENERAL_CATEGORY_ENCLOSING_MARK:
        case HB_UNICODE_GENERAL_CATEGORY_FORMAT:
            return Attachment::mark;
        default:
            break;
    }
    const hb_script_t script = hb_unicode_script(hb_unicode_funcs_get_default(), c);
    return script == HB_SCRIPT_COMMON ? Attachment::neutral : Attachment::own;
}

// Chain order is priority: the earliest font that has the character wins, and -1 means none has
// it.
int FirstFontWith(const FontChain& fonts, char32_t c) {
    for (size_t i = 0; i < fonts.size(); ++i) {
        if (fonts[i]->File().HasChar(c)) return static_cast<int>(i);
    }
    return -1;
}

bool IsRealScript(uint32_t script) {
    return script != HB_SCRIPT_COMMON && script != HB_SCRIPT_INHERITED &&
           script != HB_SCRIPT_UNKNOWN;
}

}  // namespace

TextShaper::TextShaper() : buffer(hb_buffer_create()) {}

TextShaper::~TextShaper() {
    hb_buffer_destroy(buffer);
}

void TextShaper::Shape(std::u32string_view paragraph, std::span<const uint8_t> levels,
                       const FontChain& fonts, ShapedParagraph& out) {
    out.Clear();
    // Sized before the early return, so both arrays match the paragraph even when nothing is
    // shaped, and ShapeRun can index them by cluster.
    out.advances.assign(paragraph.size(), 0);
    out.clusterStarts.assign(paragraph.size(), 0);
    if (paragraph.empty() || fonts.empty()) return;
    PickFonts(paragraph, fonts);
    ResolveScripts(paragraph);
    const int length = static_cast<int>(paragraph.size());
    int start = 0;
    // The extra step at i == length closes the last run, and testing it first keeps the other
    // comparisons from reading past the end. With one font and script, levels 0 0 1 1 give runs
    // [0, 2) and [2, 4).
    for (int i = 1; i <= length; ++i) {
        const bool split = i == length || fontOfChar[i] != fontOfChar[start] ||
                           levels[i] != levels[start] || scriptOfChar[i] != scriptOfChar[start];
        if (!split) continue;
        ShapedRun run;
        run.start = start;
        run.end = i;
        run.level = levels[start];
        run.face = fonts[fontOfChar[start]];
        // ShapeRun sets the run's glyph range, so the run is stored only afterwards.
        ShapeRun(paragraph, run, out);
        out.runs.push_back(run);
        start = i;
    }
}

void TextShaper::PickFonts(std::u32string_view paragraph, const FontChain& fonts) {
    fontOfChar.resize(paragraph.size());
    int previous = -1;
    for (size_t i = 0; i < paragraph.size(); ++i) {
        const char32_t c = paragraph[i];
        const Attachment attachment = AttachmentOf(c);
        int font = -1;
        // A mark takes the previous font even if that font lacks it, since leaving would part it
        // from its base. A neutral stays only if the font has it, and a mark that opens the
        // paragraph is looked up in the chain.
        if (previous >= 0 && attachment != Attachment::own &&
            (attachment == Attachment::mark || fonts[previous]->File().HasChar(c))) {
            font = previous;
        } else {
            font = FirstFontWith(fonts, c);
        }
        if (font < 0) {
            TextWarnings::Once(
                fmt::format("no font has a glyph for U+{:04X}", static_cast<uint32_t>(c)));
            // Font 0 exists because Shape returns early on an empty chain, so every entry ends up
            // a valid index.
            font = previous >= 0 ? previous : 0;  // its .notdef box shows where it is missing
        }
        fontOfChar[i] = font;
        previous = font;
    }
}

// Works in two passes: forward, each character without a real script takes the last real one;
// backward, those at the front take the first. In "(a)" the closing bracket becomes Latin in the
// first pass and the opening one in the second.
void TextShaper::ResolveScripts(std::u32string_view paragraph) {
    hb_unicode_funcs_t* unicode = hb_unicode_funcs_get_default();
    scriptOfChar.resize(paragraph.size());
    uint32_t current = HB_SCRIPT_UNKNOWN;
    for (size_t i = 0; i < paragraph.size(); ++i) {
        const uint32_t script = hb_unicode_script(unicode, paragraph[i]);
        if (IsRealScript(script)) current = script;
        scriptOfChar[i] = current;
    }
    // Common characters before the first real script take the script that follows them.
    uint32_t following = HB_SCRIPT_COMMON;
    for (size_t i = paragraph.size(); i-- > 0;) {
        if (IsRealScript(scriptOfChar[i])) {
            following = scriptOfChar[i];
        } else {
            scriptOfChar[i] = following;
        }
    }
}

void TextShaper::ShapeRun(std::u32string_view paragraph, ShapedRun& run, ShapedParagraph& out) {
    hb_buffer_clear_contents(buffer);
    // The whole paragraph goes in as context so that joining and contextual forms see across
    // run boundaries; clusters come back as indices into the paragraph.
    const auto* codePoints = reinterpret_cast<const hb_codepoint_t*>(paragraph.data());
    hb_buffer_add_codepoints(buffer, codePoints, static_cast<int>(paragraph.size()),
                             static_cast<unsigned>(run.start),
                             static_cast<int>(run.end - run.start));
    hb_buffer_set_direction(buffer, run.level % 2 ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
    // The split loop made the script uniform over the run, so its first character speaks for all.
    hb_buffer_set_script(buffer, static_cast<hb_script_t>(scriptOfChar[run.start]));
    int flags = HB_BUFFER_FLAG_DEFAULT;
    // These flags mark the ends of the paragraph, not of the run, so an inner run gets neither.
    if (run.start == 0) flags |= HB_BUFFER_FLAG_BOT;
    if (run.end == static_cast<int>(paragraph.size())) flags |= HB_BUFFER_FLAG_EOT;
    hb_buffer_set_flags(buffer, static_cast<hb_buffer_flags_t>(flags));
    hb_buffer_set_language(buffer, run.face->File().Language());
    hb_shape(run.face->HarfBuzzFont(), buffer, nullptr, 0);

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, &count);
    run.glyphBegin = static_cast<int>(out.glyphs.size());
    for (unsigned i = 0; i < count; ++i) {
        const int cluster = static_cast<int>(infos[i].cluster);
        out.glyphs.push_back({infos[i].codepoint, cluster, positions[i].x_advance,
                              positions[i].x_offset, positions[i].y_offset});
        // Several glyphs can share a cluster, so their advances add up. When characters 4 and 5
        // form one ligature, its advance goes to 4, while 5 keeps advance 0 and no cluster start.
        out.advances[cluster] += positions[i].x_advance;
        out.clusterStarts[cluster] = 1;
    }
    run.glyphEnd = static_cast<int>(out.glyphs.size());
}
