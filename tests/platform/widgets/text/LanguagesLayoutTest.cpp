// Every language of the game lays out its own texts, in its own fonts, inside the box.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "TextTestSupport.h"
#include "platform/widgets/text/FontLibrary.h"
#include "platform/widgets/text/RichText.h"
#include "services/LanguageTexts.h"

namespace {

struct LanguageCase {
    const char* name;
    std::function<LanguageTexts(const std::string&, int)> make;
};

void PrintTo(const LanguageCase& c, std::ostream* out) {
    *out << c.name;
}

class TextLanguageLayout : public testing::TestWithParam<LanguageCase> {};

TEST_P(TextLanguageLayout, DrawsEveryCharacterInsideTheBox) {
    const LanguageTexts texts = GetParam().make("Tarvolo", 100);
    struct Sample {
        const std::string& font;
        const std::string& text;
    };
    for (const Sample& sample : {Sample{texts.fontFamilyA, texts.menuTapToPlay},
                                 Sample{texts.fontFamilyB, texts.menuNoteKeys}}) {
        TextStyle style = texttest::Style(sample.font, 26.0f);
        const glm::vec2 box{320.0f, 200.0f};
        const LaidOutText text = texttest::Layouts().Build(style, sample.text, box);
        ASSERT_FALSE(text.quads.empty()) << sample.text;
        EXPECT_LE(text.extent.x, box.x) << sample.text;
        EXPECT_LE(text.extent.y, box.y) << sample.text;
        // Ink may rise a little above the font's ascender (the hamza over an alif does).
        const float overhang = 0.15f * style.pixelSize;
        for (const GlyphQuad& quad : text.quads) {
            EXPECT_TRUE(texttest::WithinBox(quad, box, overhang)) << sample.text;
            EXPECT_TRUE(texttest::HasInk(quad)) << sample.text;
        }
        // Every character shown is in one of the fonts the label draws with (no missing boxes).
        RichText rich;
        rich.Parse(sample.text, true);
        const FontChain& fonts = FontLibrary::Shared().Chain(sample.font, 26.0f);
        for (char32_t c : rich.chars) {
            const bool found = std::any_of(fonts.begin(), fonts.end(),
                                           [c](FontFace* face) { return face->File().HasChar(c); });
            EXPECT_TRUE(found) << sample.text << " U+" << std::hex << static_cast<uint32_t>(c);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(All, TextLanguageLayout,
                         testing::Values(LanguageCase{"English", MakeLanguageEnglish},
                                         LanguageCase{"Russian", MakeLanguageRussian},
                                         LanguageCase{"French", MakeLanguageFrench},
                                         LanguageCase{"German", MakeLanguageGerman},
                                         LanguageCase{"Spanish", MakeLanguageSpanish},
                                         LanguageCase{"Portuguese", MakeLanguagePortuguese},
                                         LanguageCase{"Vietnamese", MakeLanguageVietnamese},
                                         LanguageCase{"Arabic", MakeLanguageArabic},
                                         LanguageCase{"Japanese", MakeLanguageJapanese},
                                         LanguageCase{"Korean", MakeLanguageKorean},
                                         LanguageCase{"Chinese", MakeLanguageChinese}),
                         [](const auto& each) { return std::string(each.param.name); });

}  // namespace
