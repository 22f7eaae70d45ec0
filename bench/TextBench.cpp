// Laying out labels once their glyphs are in the atlas: a 40-character label and a full screen
// of 30 labels (Latin, Cyrillic, Vietnamese, CJK and Arabic), each shaped and placed afresh
// ("Fresh", the text engine itself) and laid out again unchanged ("Again", the layout cache),
// a label fading (recoloured from the cache) and an auto-fitted label; "Scaled" lays them out for
// a 1080x1920 window (2.32 pixels a reference unit: lines worked out in reference units, glyphs
// shaped again at the drawn size). Counters: quads per iteration and heap allocations per
// iteration. The pieces apart: line breaking of the page's paragraphs, the visual order of a
// line's runs, and packing the page's glyph images into atlas pages ("fill" is the share of a
// page's area the glyphs cover once it takes no more of them).
#include <numeric>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "AllocationCounter.h"
#include "platform/widgets/text/BidiResolver.h"
#include "platform/widgets/text/GlyphAtlas.h"
#include "platform/widgets/text/GlyphCache.h"
#include "platform/widgets/text/LineBreaker.h"
#include "platform/widgets/text/RectPacker.h"
#include "platform/widgets/text/TextLayout.h"
#include "platform/widgets/text/TextLayoutEngine.h"
#include "platform/widgets/text/Utf8.h"
#include "services/LanguageTexts.h"

namespace {

struct Label {
    TextStyle style;
    std::string text;
    glm::vec2 box;
};

Label FortyCharacters() {
    Label label;
    label.style.fontFamily = "DejaVu Sans:style=Bold";
    label.style.pixelSize = 28.0f;
    label.text = "Collect <color=orange>5000</color> coins to unlock the boards!";  // 40 shown
    label.box = {520.0f, 120.0f};
    return label;
}

std::vector<Label> FullScreenPage() {
    const std::vector<LanguageTexts> languages{
        MakeLanguageEnglish("Tarvolo", 100),    MakeLanguageRussian("Tarvolo", 100),
        MakeLanguageVietnamese("Tarvolo", 100), MakeLanguageJapanese("Tarvolo", 100),
        MakeLanguageChinese("Tarvolo", 100),    MakeLanguageArabic("Tarvolo", 100)};
    std::vector<Label> page;
    for (const LanguageTexts& texts : languages) {
        for (const std::string* text :
             {&texts.menuTapToPlay, &texts.menuNoteKeys, &texts.menuNoteRate, &texts.menuMissions,
              &texts.menuWaitMoment}) {
            Label label;
            label.style.fontFamily = texts.fontFamilyA;
            label.style.pixelSize = 26.0f;
            label.style.alignH = TextAlignH::center;
            label.text = *text;
            label.box = {500.0f, 90.0f};
            page.push_back(std::move(label));
        }
    }
    return page;
}

template <class Lay>
void Run(benchmark::State& state, const std::vector<Label>& labels, Lay lay) {
    LaidOutText out;
    for (const Label& label : labels) lay(label, out);  // glyphs into the atlas, buffers grown
    size_t quads = 0;
    const uint64_t allocationsBefore = AllocationCounter::Count();
    for (auto _ : state) {
        for (const Label& label : labels) {
            lay(label, out);
            quads += out.quads.size();
        }
        benchmark::DoNotOptimize(out.quads.data());
    }
    const auto iterations = static_cast<double>(state.iterations());
    state.counters["quads"] = static_cast<double>(quads) / iterations;
    state.counters["allocs"] =
        static_cast<double>(AllocationCounter::Count() - allocationsBefore) / iterations;
}

// The layouts of the benchmarks, as a world would hold them.
TextLayout& Layouts() {
    static TextLayout layouts;
    return layouts;
}

void Fresh(benchmark::State& state, const std::vector<Label>& labels) {
    GlyphAtlas atlas;
    GlyphCache glyphs(atlas);
    TextLayoutEngine engine(glyphs);
    Run(state, labels, [&](const Label& label, LaidOutText& out) {
        engine.Build(label.style, label.text, label.box, out);
    });
}

void Again(benchmark::State& state, const std::vector<Label>& labels) {
    Run(state, labels, [](const Label& label, LaidOutText& out) {
        Layouts().Build(label.style, label.text, label.box, out);
    });
}

// Canvas::ScaleFactor of a 1080x1920 window for the 480x800 reference.
constexpr float tallWindowScale = 2.3238f;

std::vector<Label> Scaled(std::vector<Label> labels) {
    for (Label& label : labels) label.style.scale = tallWindowScale;
    return labels;
}

void BM_TextLabelFresh(benchmark::State& state) {
    Fresh(state, {FortyCharacters()});
}

void BM_TextLabelAgain(benchmark::State& state) {
    Again(state, {FortyCharacters()});
}

void BM_TextPageFresh(benchmark::State& state) {
    Fresh(state, FullScreenPage());
}

void BM_TextPageAgain(benchmark::State& state) {
    Again(state, FullScreenPage());
}

void BM_TextLabelScaledFresh(benchmark::State& state) {
    Fresh(state, Scaled({FortyCharacters()}));
}

void BM_TextPageScaledFresh(benchmark::State& state) {
    Fresh(state, Scaled(FullScreenPage()));
}

void BM_TextPageScaledAgain(benchmark::State& state) {
    Again(state, Scaled(FullScreenPage()));
}

// A label fading: only its colour changes, so the cached layout is recoloured.
void BM_TextLabelFading(benchmark::State& state) {
    Label label = FortyCharacters();
    TextStyle style = label.style;
    int frame = 0;
    Run(state, {label}, [&](const Label& each, LaidOutText& out) {
        style.color.a = static_cast<float>(frame++ % 60) / 60.0f;
        Layouts().Build(style, each.text, each.box, out);
    });
}

void BM_TextLabelAutoFitFresh(benchmark::State& state) {
    Label label = FortyCharacters();
    label.style.autoFit = true;
    label.style.pixelSize = 60.0f;
    label.style.minPixelSize = 12.0f;
    label.box = {300.0f, 70.0f};
    Fresh(state, {label});
}

// The page's texts as paragraphs of characters 9 px wide, each its own cluster: what the line
// breaker sees, without the shaping.
struct BreakInput {
    std::u32string chars;
    ShapedParagraph shaped;
};

std::vector<BreakInput> PageParagraphs() {
    std::vector<BreakInput> paragraphs;
    for (const Label& label : FullScreenPage()) {
        BreakInput input;
        size_t pos = 0;
        bool broken = false;
        while (pos < label.text.size()) input.chars += Utf8::Next(label.text, pos, broken);
        input.shaped.advances.assign(input.chars.size(), 9 * 64);
        input.shaped.clusterStarts.assign(input.chars.size(), 1);
        paragraphs.push_back(std::move(input));
    }
    return paragraphs;
}

void BM_TextBreakPage(benchmark::State& state) {
    const std::vector<BreakInput> paragraphs = PageParagraphs();
    std::vector<TextLine> lines;
    for (auto _ : state) {
        for (const BreakInput& paragraph : paragraphs) {
            lines.clear();
            LineBreaker::Break(paragraph.chars, paragraph.shaped, 200 * 64, lines);
        }
        benchmark::DoNotOptimize(lines.data());
    }
}

// An Arabic line holding a number and an English word: five runs of levels 1, 2, 1, 2, 1, and a
// long line of alternating embeddings.
void BM_TextVisualOrder(benchmark::State& state) {
    const std::vector<uint8_t> shortLine{1, 2, 1, 2, 1};
    std::vector<uint8_t> longLine(64);
    for (size_t i = 0; i < longLine.size(); ++i) longLine[i] = static_cast<uint8_t>(1 + i % 3);
    std::vector<int> order;
    BidiResolver bidi;
    for (auto _ : state) {
        bidi.VisualOrder(shortLine, order);
        benchmark::DoNotOptimize(order.data());
        bidi.VisualOrder(longLine, order);
        benchmark::DoNotOptimize(order.data());
    }
}

// The images of the page's glyphs at the sizes the game draws them (a 480x800 window and a
// 1080x1920 one), with the atlas's border, in the order the labels ask for them.
std::vector<glm::ivec2> PageGlyphSizes() {
    std::vector<glm::ivec2> sizes;
    GlyphAtlas atlas;
    GlyphCache glyphs(atlas);
    TextLayoutEngine engine(glyphs);
    LaidOutText out;
    for (float scale : {1.0f, tallWindowScale}) {
        for (Label& label : FullScreenPage()) {
            label.style.scale = scale;
            engine.Build(label.style, label.text, label.box, out);
            for (const GlyphQuad& quad : out.quads) {
                sizes.push_back(glm::ivec2(quad.max - quad.min) + 2);
            }
        }
    }
    return sizes;
}

// Fills one 1024 x 1024 page from the stream of glyph sizes, round and round, until a whole round
// places nothing more.
void BM_TextPackPage(benchmark::State& state) {
    const std::vector<glm::ivec2> sizes = PageGlyphSizes();
    double fill = 0.0;
    double glyphs = 0.0;
    for (auto _ : state) {
        RectPacker packer(1024, 1024);
        int64_t area = 0;
        int placed = 0;
        for (bool more = true; more;) {
            more = false;
            for (glm::ivec2 size : sizes) {
                if (!packer.Insert(size)) continue;
                area += static_cast<int64_t>(size.x) * size.y;
                ++placed;
                more = true;
            }
        }
        fill = static_cast<double>(area) / (1024.0 * 1024.0);
        glyphs = placed;
    }
    state.counters["fill"] = fill;
    state.counters["glyphs"] = glyphs;
}

// A page that takes no more glyphs asked for one more: what every full page costs a new glyph
// while the glyph cache looks for room.
void BM_TextPackFullPage(benchmark::State& state) {
    const std::vector<glm::ivec2> sizes = PageGlyphSizes();
    RectPacker packer(1024, 1024);
    for (bool more = true; more;) {
        more = false;
        for (glm::ivec2 size : sizes) more = packer.Insert(size).has_value() || more;
    }
    size_t next = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(packer.Insert(sizes[next]));
        next = (next + 1) % sizes.size();
    }
}

}  // namespace

BENCHMARK(BM_TextBreakPage);
BENCHMARK(BM_TextVisualOrder);
BENCHMARK(BM_TextPackPage);
BENCHMARK(BM_TextPackFullPage);
BENCHMARK(BM_TextLabelFresh);
BENCHMARK(BM_TextLabelAgain);
BENCHMARK(BM_TextPageFresh);
BENCHMARK(BM_TextPageAgain);
BENCHMARK(BM_TextLabelScaledFresh);
BENCHMARK(BM_TextPageScaledFresh);
BENCHMARK(BM_TextPageScaledAgain);
BENCHMARK(BM_TextLabelFading);
BENCHMARK(BM_TextLabelAutoFitFresh);
