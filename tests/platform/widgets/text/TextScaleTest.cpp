// Labels on a scaled canvas: lines and sizes stay in layout units, so a screen looks the same at
// any window size, while the glyphs are shaped and rasterised at the size they have on screen
// and drawn texel for pixel.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "TextTestSupport.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Text.h"

namespace {

bool Whole(float value) {
    return value == std::round(value);
}

// The size of a quad's image in its atlas page, texels.
glm::vec2 ImageSize(const GlyphQuad& quad) {
    const GlyphAtlasPage& page = texttest::Layouts().Atlas().Page(quad.page);
    return glm::round((quad.uvMax - quad.uvMin) * glm::vec2(page.width, page.height));
}

// The glyphs drawn, as drawn, by the line they are on (a top-aligned layout).
std::vector<std::pair<int, int>> LinesAndSources(const LaidOutText& text, const TextStyle& style) {
    std::vector<std::pair<int, int>> glyphs;
    for (const GlyphQuad& quad : text.quads) {
        glyphs.emplace_back(texttest::LineOf(quad, style, text.drawnPixelSize), quad.sourceByte);
    }
    return glyphs;
}

class TextScale : public testing::TestWithParam<float> {};

TEST_P(TextScale, KeepsTheLinesAndDrawsTheGlyphsAtTheScaledSize) {
    const float scale = GetParam();
    const glm::vec2 box{200.0f, 160.0f};
    TextStyle style = texttest::Style("DejaVu Sans:style=Bold", 24.0f);
    style.alignH = TextAlignH::center;
    for (const char* sample : {"Collect <color=orange>5000</color> coins to unlock the boards!",
                               "انقر مرتين للعب 2026"}) {
        SCOPED_TRACE(sample);
        style.scale = 1.0f;
        const LaidOutText reference = texttest::Layouts().Build(style, sample, box);
        style.scale = scale;
        const LaidOutText scaled = texttest::Layouts().Build(style, sample, box);

        // Every decision is the one made in layout units.
        ASSERT_GE(reference.lineCount, 2);
        EXPECT_EQ(scaled.lineCount, reference.lineCount);
        EXPECT_EQ(scaled.extent, reference.extent);
        EXPECT_EQ(scaled.pixelSize, reference.pixelSize);
        EXPECT_EQ(LinesAndSources(scaled, style), LinesAndSources(reference, style));

        // The glyphs are rasterised at the label's size on screen, whole pixels.
        EXPECT_EQ(scaled.drawnPixelSize, std::round(24.0f * scale));
        ASSERT_EQ(scaled.quads.size(), reference.quads.size());
        // Images differ by the hinting of either size (a pixel of the reference's, scaled); where
        // a glyph sits, by the drawn size's rounding (half a pixel an em) across the box.
        const float sizeSlack = 1.5f + scale;
        const float placeSlack = 2.0f + box.x * scale * 0.5f / scaled.drawnPixelSize;
        for (size_t i = 0; i < scaled.quads.size(); ++i) {
            const GlyphQuad& quad = scaled.quads[i];
            const GlyphQuad& unscaled = reference.quads[i];
            const glm::vec2 size = quad.max - quad.min;
            EXPECT_NEAR(size.y, (unscaled.max.y - unscaled.min.y) * scale, sizeSlack) << i;
            EXPECT_NEAR(size.x, (unscaled.max.x - unscaled.min.x) * scale, sizeSlack) << i;
            EXPECT_EQ(ImageSize(quad), size) << i;  // one texel a pixel
            EXPECT_TRUE(Whole(quad.min.x) && Whole(quad.min.y)) << i;
            EXPECT_NEAR(quad.min.x, unscaled.min.x * scale, placeSlack) << i;
            EXPECT_NEAR(quad.min.y, unscaled.min.y * scale, placeSlack) << i;
            EXPECT_TRUE(texttest::WithinBox(quad, box * scale, placeSlack)) << i;
            EXPECT_TRUE(texttest::HasInk(quad)) << i;
        }
    }
}

// 270x480 and 540x960 windows, a 1080x1920 one, more.
INSTANTIATE_TEST_SUITE_P(Windows, TextScale, testing::Values(0.581f, 1.162f, 2.324f, 3.0f));

TEST(TextScaleLabel, DrawsOnWholeScreenPixelsAndFollowsTheWindowSize) {
    World world;
    GameObject* root = world.CreateObject("Canvas");
    const Canvas& canvas = *root->AddComponent<Canvas>();
    GameObject* object = world.CreateObject("Label", root);
    auto* rect = object->AddComponent<RectTransform>();
    rect->anchoredPosition = {10.3f, -20.7f};  // not on whole pixels at any scale
    rect->sizeDelta = {300.0f, 80.0f};
    Text& label = *object->AddComponent<Text>();
    label.text = "Tap to play";
    label.fontSize = 32.0f;
    label.autoFit = true;
    float glyphHeightPerUnit = 0.0f;
    for (const glm::vec2 screen : {glm::vec2(540, 960), glm::vec2(1080, 1920)}) {
        world.Services().Get<Input>().SetScreenSize(glm::ivec2(screen));
        const UiPixelGrid grid{canvas.ScaleFactor(screen)};
        UiDrawList list;
        ASSERT_TRUE(label.Populate(list, 0, grid));
        EXPECT_TRUE(list.screenPixels);
        EXPECT_EQ(label.FittedFontSize(), 32.0f);
        EXPECT_EQ(label.Layout(grid.scale).drawnPixelSize, std::round(32.0f * grid.scale));
        const UiRect box = rect->CanvasRect();
        const glm::vec2 low = grid.ToScreen(box.min), high = grid.ToScreen(box.max);
        ASSERT_EQ(list.quads.size(), 9u);
        for (const UiQuad& quad : list.quads) {
            for (const glm::vec2& corner : quad.corners) {
                EXPECT_TRUE(Whole(corner.x) && Whole(corner.y));
                EXPECT_TRUE(corner.x >= low.x && corner.x <= high.x && corner.y >= low.y &&
                            corner.y <= high.y);
            }
        }
        // "T" is as tall in reference units at either size.
        const float height = (list.quads[0].corners[2].y - list.quads[0].corners[0].y) / grid.scale;
        if (glyphHeightPerUnit > 0.0f) EXPECT_NEAR(height, glyphHeightPerUnit, 1.0f);
        glyphHeightPerUnit = height;
    }
}

}  // namespace
