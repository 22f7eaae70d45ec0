// Laying out labels once their glyphs are in the atlas: a 40-character label and a full screen
// of 30 labels (Latin, Cyrillic, Vietnamese, CJK and Arabic), each shaped and placed afresh
// ("Fresh", the text engine itself) and laid out again unchanged ("Again", the layout cache),
// a label fading (recoloured from the cache) and an auto-fitted label; "Scaled" lays them out for
// a 1080x1920 window (2.32 pixels a reference unit: lines worked out in reference units, glyphs
// shaped again at the drawn size). Counters: quads per iteration and heap allocations per
// iteration.
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "AllocationCounter.h"
#include "platform/widgets/text/TextLayout.h"
#include "platform/widgets/text/TextLayoutEngine.h"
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

void Fresh(benchmark::State& state, const std::vector<Label>& labels) {
    TextLayoutEngine engine;
    Run(state, labels, [&](const Label& label, LaidOutText& out) {
        engine.Build(label.style, label.text, label.box, out);
    });
}

void Again(benchmark::State& state, const std::vector<Label>& labels) {
    Run(state, labels, [](const Label& label, LaidOutText& out) {
        TextLayout::Build(label.style, label.text, label.box, out);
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
        TextLayout::Build(style, each.text, each.box, out);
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

}  // namespace

BENCHMARK(BM_TextLabelFresh);
BENCHMARK(BM_TextLabelAgain);
BENCHMARK(BM_TextPageFresh);
BENCHMARK(BM_TextPageAgain);
BENCHMARK(BM_TextLabelScaledFresh);
BENCHMARK(BM_TextPageScaledFresh);
BENCHMARK(BM_TextPageScaledAgain);
BENCHMARK(BM_TextLabelFading);
BENCHMARK(BM_TextLabelAutoFitFresh);
