// Fonts by their fontconfig names: the regional faces of the CJK collections, the fallbacks for
// characters a font lacks, and a font that is not installed.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include <hb.h>
#include "TextTestSupport.h"

#include "platform/audio/LogCapture.h"
#include "platform/widgets/text/FontLibrary.h"
#include "platform/widgets/text/TextWarnings.h"

namespace {

struct FaceCase {
    const char* pattern;
    const char* family;  // as the font names itself
    bool bold;
    const char* language;  // shaped as, whatever the process locale
};

void PrintTo(const FaceCase& c, std::ostream* out) {
    *out << c.pattern;
}

class TextFontFaces : public testing::TestWithParam<FaceCase> {};

TEST_P(TextFontFaces, ResolveToTheFaceOfTheirFamilyAndWeight) {
    const FaceCase& c = GetParam();
    FontFile* file = FontLibrary::Shared().Resolve(c.pattern);
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->FamilyName(), c.family);
    EXPECT_EQ(file->Location().bold, c.bold);
    EXPECT_STREQ(hb_language_to_string(file->Language()), c.language);
}

// Every font the eleven languages name.
INSTANTIATE_TEST_SUITE_P(
    Languages, TextFontFaces,
    testing::Values(FaceCase{"DejaVu Sans:style=Book", "DejaVu Sans", false, "und"},
                    FaceCase{"DejaVu Sans:style=Bold", "DejaVu Sans", true, "und"},
                    FaceCase{"Noto Sans CJK JP:style=Regular", "Noto Sans CJK JP", false, "ja"},
                    FaceCase{"Noto Sans CJK JP:style=Bold", "Noto Sans CJK JP", true, "ja"},
                    FaceCase{"Noto Sans CJK KR:style=Regular", "Noto Sans CJK KR", false, "ko"},
                    FaceCase{"Noto Sans CJK KR:style=Bold", "Noto Sans CJK KR", true, "ko"},
                    FaceCase{"Noto Sans CJK SC:style=Regular", "Noto Sans CJK SC", false, "zh-cn"},
                    FaceCase{"Noto Sans CJK SC:style=Bold", "Noto Sans CJK SC", true, "zh-cn"}));

TEST(TextFontLibrary, RegionsOfOneCollectionAreDifferentFacesOfTheSameFile) {
    FontFile* japanese = FontLibrary::Shared().Resolve("Noto Sans CJK JP:style=Regular");
    FontFile* korean = FontLibrary::Shared().Resolve("Noto Sans CJK KR:style=Regular");
    ASSERT_TRUE(japanese && korean);
    EXPECT_EQ(japanese->Location().path, korean->Location().path);
    EXPECT_NE(japanese->Location().faceIndex, korean->Location().faceIndex);
}

TEST(TextFontLibrary, AFontThatIsNotInstalledBecomesDejaVuSansWithOneWarning) {
    LogCapture log;
    const TextStyle style = texttest::Style("Tarvolo Missing Sans:style=Bold");
    const LaidOutText text = texttest::Layouts().Build(style, "Still readable", {400, 100});
    EXPECT_EQ(text.quads.size(), 13u);
    EXPECT_TRUE(log.Contains("\"Tarvolo Missing Sans:style=Bold\" is not installed"));
    FontFile* file = FontLibrary::Shared().Resolve("Tarvolo Missing Sans:style=Bold");
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->FamilyName(), "DejaVu Sans");
    EXPECT_TRUE(file->Location().bold);

    const size_t lines = log.Lines();
    texttest::Layouts().Build(style, "Still readable, again", {400, 100});
    EXPECT_EQ(log.Lines(), lines);
}

TEST(TextFontLibrary, TheChainIsTheFontThenDejaVuSansThenNotoSansCjkScEachOnce) {
    const FontChain& latin = FontLibrary::Shared().Chain("DejaVu Sans:style=Book", 20);
    ASSERT_EQ(latin.size(), 2u);
    EXPECT_EQ(latin[0]->File().FamilyName(), "DejaVu Sans");
    EXPECT_EQ(latin[1]->File().FamilyName(), "Noto Sans CJK SC");

    const FontChain& korean = FontLibrary::Shared().Chain("Noto Sans CJK KR:style=Bold", 20);
    ASSERT_EQ(korean.size(), 3u);
    EXPECT_EQ(korean[0]->File().FamilyName(), "Noto Sans CJK KR");
    EXPECT_EQ(korean[1]->File().FamilyName(), "DejaVu Sans");
    EXPECT_TRUE(korean[1]->File().Location().bold);
    EXPECT_EQ(korean[2]->File().FamilyName(), "Noto Sans CJK SC");
    EXPECT_TRUE(korean[2]->File().Location().bold);
    EXPECT_EQ(korean[0]->PixelSize(), 20.0f);
}

TEST(TextFontLibrary, TheCjkFallbackOpensOnlyWhenACharacterNeedsIt) {
    FontLibrary fonts;  // its own, so no other test has opened anything in it yet
    const FontChain& latin = fonts.Chain("DejaVu Sans:style=Book", 20);
    ASSERT_EQ(latin.size(), 2u);
    const FontFile& cjk = latin[1]->File();
    EXPECT_TRUE(latin[0]->File().IsOpen());
    EXPECT_FALSE(cjk.IsOpen());
    EXPECT_TRUE(latin[0]->File().HasChar(U'A'));
    EXPECT_FALSE(cjk.IsOpen());
    EXPECT_TRUE(cjk.HasChar(U'\u76f4'));  // an ideograph
    EXPECT_TRUE(cjk.IsOpen());
    EXPECT_GT(latin[1]->LineHeight(), 0.0f);
}

TEST(TextFontLibrary, CharactersAFontLacksComeFromTheFallbacks) {
    // DejaVu Sans has no ideographs, Noto Sans CJK no Arabic: both still draw the whole line.
    for (const char* font : {"DejaVu Sans:style=Book", "Noto Sans CJK JP:style=Regular"}) {
        const LaidOutText text =
            texttest::Layouts().Build(texttest::Style(font), "直 عربى 7", {600, 100});
        EXPECT_EQ(text.quads.size(), 6u) << font;
        for (const GlyphQuad& quad : text.quads) EXPECT_TRUE(texttest::HasInk(quad)) << font;
    }
}

}  // namespace
