// Placing a label in its box: alignment, auto-fit, colours from tags and gradients, bad input,
// and laying out the same label again.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>

#include "TextTestSupport.h"
#include "platform/audio/LogCapture.h"
#include "platform/core/World.h"
#include "platform/widgets/text/GlyphCache.h"
#include "platform/widgets/text/TextLayoutCache.h"
#include "platform/widgets/text/TextLayoutEngine.h"

namespace {

using texttest::QuadsOf;
using texttest::Style;

// The smallest min.x over the quads, so the left edge of what is drawn. A text without quads gives
// back 1e9, so callers need one that draws something.
float Left(const LaidOutText& text) {
    float left = 1e9f;
    for (const GlyphQuad& quad : text.quads) left = std::min(left, quad.min.x);
    return left;
}

// As Left, for the upper edge: y grows downwards, so the topmost quad has the smallest min.y.
float Top(const LaidOutText& text) {
    float top = 1e9f;
    for (const GlyphQuad& quad : text.quads) top = std::min(top, quad.min.y);
    return top;
}

struct AlignCase {
    TextAlignH alignH;
    TextAlignV alignV;
    // From 0 to 1. With 300 units of box and a text 120 wide, 180 are left: a share of 0.5 starts
    // the text at 90, a share of 1 at 180.
    float shareX;  // of the room left beside the text, put before it
    float shareY;
};

class TextAlignment : public testing::TestWithParam<AlignCase> {};

// Compares two layouts of one text instead of expecting absolute positions, since a glyph's ink
// need not start where its line does. This relies on the plain Style() being aligned left and top,
// which the case with both shares 0 pins down.
TEST_P(TextAlignment, MovesTheLinesByTheirShareOfTheRoomLeft) {
    const AlignCase& c = GetParam();
    const glm::vec2 box{300.0f, 200.0f};
    // The Arabic sample shows that left and right mean sides of the box, whichever way the text
    // reads.
    for (const char* sample : {"Tap to play", "انقر للعب"}) {
        const LaidOutText reference = texttest::Layouts().Build(Style(), sample, box);
        TextStyle style = Style();
        style.alignH = c.alignH;
        style.alignV = c.alignV;
        const LaidOutText text = texttest::Layouts().Build(style, sample, box);
        EXPECT_NEAR(Left(text) - Left(reference), (box.x - reference.extent.x) * c.shareX, 1.0f)
            << sample;
        EXPECT_NEAR(Top(text) - Top(reference), (box.y - reference.extent.y) * c.shareY, 1.0f)
            << sample;
    }
}

// In the last case the two shares differ, so swapping the horizontal and the vertical alignment
// would be noticed.
INSTANTIATE_TEST_SUITE_P(
    Cases, TextAlignment,
    testing::Values(AlignCase{TextAlignH::left, TextAlignV::top, 0.0f, 0.0f},
                    AlignCase{TextAlignH::center, TextAlignV::middle, 0.5f, 0.5f},
                    AlignCase{TextAlignH::right, TextAlignV::bottom, 1.0f, 1.0f},
                    AlignCase{TextAlignH::right, TextAlignV::top, 1.0f, 0.0f}));

TEST(TextAlignment, EachLineIsAlignedOnItsOwn) {
    TextStyle style = Style();
    style.alignH = TextAlignH::right;
    const LaidOutText text =
        texttest::Layouts().Build(style, "a much longer first line\nshort", {400, 100});
    // Quads are looked up by byte offset. The first line takes bytes 0 to 23 and the newline byte
    // 24, so "short" is 25 to 29: these are the last letters of the two lines. The 3 pixels allow
    // for the different blank margins of 'e' and 't'.
    const GlyphQuad lastOfFirst = QuadsOf(text, 23).at(0);
    const GlyphQuad lastOfSecond = QuadsOf(text, 29).at(0);
    EXPECT_NEAR(lastOfFirst.max.x, lastOfSecond.max.x, 3.0f);
    // If the block were moved as a whole, both lines would start at about the same x; aligned
    // separately, the short one starts far to the right.
    EXPECT_GT(QuadsOf(text, 25).at(0).min.x, QuadsOf(text, 0).at(0).min.x + 100.0f);
}

struct FitCase {
    const char* text;
    glm::vec2 box;
    bool wrap;
};

// googletest finds this through the argument's namespace and uses it to show the parameter, so a
// failing case names its text and box.
void PrintTo(const FitCase& c, std::ostream* out) {
    *out << c.text << " in " << c.box.x << "x" << c.box.y;
}

class TextAutoFit : public testing::TestWithParam<FitCase> {};

// Checks the chosen size from both sides: the text fits at that size, and at one pixel more it
// does not. The starting size of 48 is too large for each case, so the fitting has to shrink
// something.
TEST_P(TextAutoFit, TakesTheLargestSizeThatFits) {
    const FitCase& c = GetParam();
    TextStyle style = Style("DejaVu Sans:style=Bold", 48.0f);
    style.autoFit = true;
    style.minPixelSize = 8.0f;
    style.wrap = c.wrap;
    const LaidOutText text = texttest::Layouts().Build(style, c.text, c.box);
    EXPECT_LT(text.pixelSize, 48.0f);
    EXPECT_GE(text.pixelSize, 8.0f);
    EXPECT_LE(text.extent.x, c.box.x);
    EXPECT_LE(text.extent.y, c.box.y);
    // Extent and ink are checked separately, because a glyph's image can reach slightly past the
    // space its line reserves for it.
    for (const GlyphQuad& quad : text.quads) EXPECT_TRUE(texttest::WithinBox(quad, c.box, 2.0f));
    // One pixel more would not have fitted.
    TextStyle larger = style;
    // With fitting left on, the larger size would just be shrunk again.
    larger.autoFit = false;
    larger.pixelSize = text.pixelSize + 1.0f;
    const LaidOutText tooLarge = texttest::Layouts().Build(larger, c.text, c.box);
    // The line count matters when wrapping: a long word split over another line may still lie
    // inside the box, yet that size does not count as fitting.
    EXPECT_TRUE(tooLarge.extent.x > c.box.x || tooLarge.extent.y > c.box.y ||
                tooLarge.lineCount > text.lineCount);
}

// A single line limited by its width, the same sentence wrapped, one word without a place to
// break, and Chinese text that has no spaces to wrap at.
INSTANTIATE_TEST_SUITE_P(
    Cases, TextAutoFit,
    testing::Values(FitCase{"Click the button below to get free KEYS", {220, 40}, false},
                    FitCase{"Click the button below to get free KEYS", {220, 90}, true},
                    FitCase{"SUPERCALIFRAGILISTIC", {150, 200}, true},
                    FitCase{"点击下方按钮，免费获得钥匙。", {160, 60}, true}));

// The style's pixelSize is the upper limit, so a roomy box does not enlarge "OK" beyond 30. At the
// lower limit the text is still drawn although it overflows the box.
TEST(TextAutoFit, ATextThatFitsKeepsItsSizeAndOneThatCannotStopsAtTheMinimum) {
    TextStyle style = Style("DejaVu Sans:style=Book", 30.0f);
    style.autoFit = true;
    style.minPixelSize = 14.0f;
    EXPECT_EQ(texttest::Layouts().Build(style, "OK", {200, 60}).pixelSize, 30.0f);
    const LaidOutText squeezed =
        texttest::Layouts().Build(style, "far too long a text for such a tiny box", {40, 20});
    EXPECT_EQ(squeezed.pixelSize, 14.0f);
    EXPECT_FALSE(squeezed.quads.empty());
}

TEST(TextColorTags, ColourExactlyTheTaggedWords) {
    TextStyle style = Style();
    style.color = Color{0.2f, 0.3f, 0.4f, 1.0f};
    const std::string text = "Get <color=green>FREE KEYS</color> and <color=#ff000080>more</color>";
    const LaidOutText laid = texttest::Layouts().Build(style, text, {600, 100});
    // sourceByte counts bytes of the text as passed in, tags included, so the offsets come from
    // searching that string.
    const size_t green = text.find("FREE");
    const size_t red = text.find("more");
    // Spaces draw no quad: 3 + 4 + 4 + 3 + 4 letters.
    ASSERT_EQ(laid.quads.size(), 18u);
    for (const GlyphQuad& quad : laid.quads) {
        const auto at = static_cast<size_t>(quad.sourceByte);
        Color expected = style.color;
        // "FREE KEYS" is 9 bytes with its space. The named green has 128 of 255 in its channel,
        // unlike lime, which is full green. Below, the last two hex digits of the other tag, 80,
        // are an alpha of 128.
        if (at >= green && at < green + 9) expected = Color{0, 128.0f / 255.0f, 0, 1};
        if (at >= red && at < red + 4) expected = Color{1, 0, 0, 128.0f / 255.0f};
        EXPECT_EQ(quad.top, expected) << text[at];
        EXPECT_EQ(quad.bottom, expected) << text[at];
    }
}

// The tag replaces the red, green and blue of the style, but its own alpha of 1 comes out as 0.5,
// so fading a label through its style fades every word alike.
TEST(TextColorTags, TheStylesAlphaFadesTaggedWordsToo) {
    TextStyle style = Style();
    style.color = Color{1, 1, 1, 0.5f};
    const LaidOutText laid = texttest::Layouts().Build(style, "<color=lime>x</color>", {100, 100});
    ASSERT_EQ(laid.quads.size(), 1u);
    EXPECT_EQ(laid.quads[0].top, (Color{0, 1, 0, 0.5f}));
}

// Each quad carries a colour for its top and one for its bottom edge, taken from where those edges
// lie within the line and not within the glyph. White to black makes the red channel a direct
// reading of that height.
TEST(TextGradient, BlendsFromTheColourAtALinesTopToTheBottomColourAtItsFoot) {
    TextStyle style = Style("DejaVu Sans:style=Bold", 40.0f);
    style.gradient = true;
    style.color = Color{1, 1, 1, 1};
    style.gradientBottom = Color{0, 0, 0, 1};
    const LaidOutText text =
        texttest::Layouts().Build(style, "H<color=red>H</color>\nH", {300, 200});
    ASSERT_EQ(text.quads.size(), 3u);
    const GlyphQuad first = QuadsOf(text, 0).at(0);
    // The two tags take 11 and 8 bytes, which puts the tagged H at byte 12, the newline at 21 and
    // the last H at 22.
    const GlyphQuad second = QuadsOf(text, 22).at(0);
    EXPECT_GT(first.top.r, first.bottom.r);
    EXPECT_GT(first.top.r, 0.5f);      // the top of an H is near the line's top
    EXPECT_LT(first.bottom.r, 0.5f);   // its foot, on the baseline, is low in the line
    EXPECT_EQ(first.top, second.top);  // every line blends the same way
    EXPECT_EQ(first.bottom, second.bottom);
    EXPECT_EQ(QuadsOf(text, 12).at(0).top, (Color{1, 0, 0, 1}));  // a tag's colour is flat
}

TEST(TextBadInput, UnknownTagsAndBrokenUtf8AreShownAndReported) {
    LogCapture log;
    const LaidOutText unknown =
        texttest::Layouts().Build(Style(), "<b>bold</b> <color=green>open", {600, 100});
    // 3 + 4 + 4 for the first word with its tags, 13 for the colour tag and 4 for "open"; the
    // space draws nothing.
    EXPECT_EQ(unknown.quads.size(), 28u);  // every character of the tags, shown as text
    EXPECT_TRUE(log.Contains("unknown tag '<b>'"));
    EXPECT_TRUE(log.Contains("unclosed tag '<color=green>'"));

    // The literal is split because a hex escape takes in every hex digit that follows, and 'c' and
    // 'd' are hex digits. FF can never occur in UTF-8; E2 82 is the start of a three-byte
    // character, cut short, and yields one replacement, not two.
    const LaidOutText broken = texttest::Layouts().Build(Style(),
                                                         "ab\xFF"
                                                         "cd\xE2\x82",
                                                         {600, 100});
    EXPECT_EQ(broken.quads.size(), 6u);  // two replacement characters among the letters
    EXPECT_TRUE(log.Contains("broken UTF-8 in \"ab\\xFFcd\\xE2\\x82\""));
}

TEST(TextBadInput, EmptyTextAndEmptyBoxesLayOutWithoutHarm) {
    EXPECT_TRUE(texttest::Layouts().Build(Style(), "", {100, 100}).quads.empty());
    EXPECT_EQ(texttest::Layouts().Build(Style(), "", {100, 100}).lineCount, 0);
    // A newline separates lines, so on its own it makes two empty ones, while empty text has none.
    EXPECT_EQ(texttest::Layouts().Build(Style(), "\n", {100, 100}).lineCount, 2);
    TextStyle style = Style();
    style.autoFit = true;
    // A box of zero size means no limit: nothing is shrunk and nothing wraps.
    const LaidOutText unbounded = texttest::Layouts().Build(style, "no box at all", {0, 0});
    EXPECT_EQ(unbounded.pixelSize, style.pixelSize);
    EXPECT_EQ(unbounded.lineCount, 1);
    style.pixelSize = 0.0f;
    EXPECT_FALSE(texttest::Layouts().Build(style, "zero size", {100, 100}).quads.empty());
}

TEST(TextRelayout, TheSameLabelLaysOutTheSameAndADifferentBoxAnew) {
    const TextStyle style = Style();
    LaidOutText first;
    texttest::Layouts().Build(style, "steady label", {200, 50}, first);
    LaidOutText again;
    texttest::Layouts().Build(style, "steady label", {200, 50}, again);
    ASSERT_EQ(first.quads.size(), again.quads.size());
    for (size_t i = 0; i < first.quads.size(); ++i)
        EXPECT_EQ(first.quads[i].min, again.quads[i].min);
    // Text and box stay the same and only the alignment changes, so the earlier layout must not be
    // handed back for this style.
    TextStyle centered = style;
    centered.alignH = TextAlignH::center;
    const LaidOutText moved = texttest::Layouts().Build(centered, "steady label", {200, 50});
    EXPECT_GT(moved.quads[0].min.x, first.quads[0].min.x);
}

// The second build of the label differs in colours only. Its positions must match the first build,
// and its colours those of an engine that has never seen the label. The label has a translucent
// tag and a second line, so tag alpha and the gradient per line are both covered.
TEST(TextRelayout, AColourChangeRecoloursTheLaidOutQuads) {
    const std::string label = "Fade <color=#ff000080>me</color>\nout";
    TextStyle style = Style("DejaVu Sans:style=Book", 30.0f);
    const LaidOutText before = texttest::Layouts().Build(style, label, {300, 100});
    style.color = Color{0.5f, 0.5f, 1.0f, 0.25f};
    style.gradient = true;
    style.gradientBottom = Color{0, 0, 0, 0};
    const LaidOutText after = texttest::Layouts().Build(style, label, {300, 100});
    // The cache works on this atlas, so the atlas is declared first and destroyed last. Texture
    // coordinates are not compared below, as a separate atlas may place the glyphs elsewhere.
    GlyphAtlas atlas;
    GlyphCache glyphs(atlas);
    LaidOutText fresh;
    TextLayoutEngine(glyphs).Build(style, label, {300, 100}, fresh);
    ASSERT_EQ(after.quads.size(), before.quads.size());
    ASSERT_EQ(after.quads.size(), fresh.quads.size());
    for (size_t i = 0; i < after.quads.size(); ++i) {
        EXPECT_EQ(after.quads[i].min, before.quads[i].min);
        EXPECT_EQ(after.quads[i].top, fresh.quads[i].top);
        EXPECT_EQ(after.quads[i].bottom, fresh.quads[i].bottom);
    }
}

// Only the first world builds anything, so any page or glyph in the second one's service would
// mean shared state.
TEST(TextLayoutService, EachWorldLaysOutIntoItsOwnAtlas) {
    World first;
    World second;
    TextLayout& firstLayouts = first.Services().Get<TextLayout>();
    TextLayout& secondLayouts = second.Services().Get<TextLayout>();
    const LaidOutText text = firstLayouts.Build(Style(), "Only the first world", {400, 100});
    ASSERT_FALSE(text.quads.empty());
    EXPECT_GT(firstLayouts.Atlas().PageCount(), 0);
    EXPECT_GT(firstLayouts.Glyphs().GlyphCount(), 0u);
    EXPECT_TRUE(firstLayouts.Current(text));
    EXPECT_EQ(secondLayouts.Atlas().PageCount(), 0);
    EXPECT_EQ(secondLayouts.Glyphs().GlyphCount(), 0u);
    // Asking again gives the same object, which keeps references such as firstLayouts usable.
    EXPECT_EQ(&first.Services().Get<TextLayout>(), &firstLayouts);
}

TEST(TextLayoutCache, KeepsTheLayoutsUsedLast) {
    TextLayoutCache cache(2);
    const TextStyle style = Style();
    LaidOutText layout;
    layout.lineCount = 1;
    cache.Store(style, "a", {10, 10}, layout, {}, {});
    cache.Store(style, "b", {10, 10}, layout, {}, {});
    // This lookup is also a step of the test: it makes "a" the more recently used of the two, so
    // storing "c" in a cache of two pushes out "b". Without it "a" would be the oldest.
    EXPECT_NE(cache.Find(style, "a", {10, 10}, 0), nullptr);
    cache.Store(style, "c", {10, 10}, layout, {}, {});
    EXPECT_EQ(cache.Size(), 2u);
    EXPECT_EQ(cache.Find(style, "b", {10, 10}, 0), nullptr);
    EXPECT_NE(cache.Find(style, "a", {10, 10}, 0), nullptr);
    EXPECT_NE(cache.Find(style, "c", {10, 10}, 0), nullptr);
    // Box and style are part of the key: one unit of width or one pixel of size is enough to miss.
    EXPECT_EQ(cache.Find(style, "c", {11, 10}, 0), nullptr);
    TextStyle bigger = style;
    bigger.pixelSize += 1.0f;
    EXPECT_EQ(cache.Find(bigger, "c", {10, 10}, 0), nullptr);
}

}  // namespace
