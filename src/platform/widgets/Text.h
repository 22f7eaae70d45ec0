#pragma once
// An interface label: text (rich-text colour tags allowed) in a font named by its fontconfig
// pattern, at a size in reference units, aligned and wrapped in its rect, optionally shrunk to
// fit and shaded with a top-to-bottom gradient. Lines and the fitted size are worked out in
// reference units, the glyphs are rasterised at the label's size on the screen and drawn on whole
// pixels, so a screen looks the same at any window size, only sharper. Laid out again only when
// something changed (the window's size included).
#include <array>
#include <string>
#include <string_view>

#include "platform/widgets/Graphic.h"
#include "platform/widgets/text/TextLayout.h"

constexpr auto EnumNames(TextAlignH) {
    return std::to_array<std::string_view>({"left", "center", "right"});
}
constexpr auto EnumNames(TextAlignV) {
    return std::to_array<std::string_view>({"top", "middle", "bottom"});
}

class Text : public GraphicComponent<Text> {
public:
    static constexpr const char* className = "Text";

    std::string text;
    std::string font = "DejaVu Sans:style=Book";
    float fontSize = 24.0f;  // reference units
    bool autoFit = false;
    float minFontSize = 10.0f;
    TextAlignH alignH = TextAlignH::center;
    TextAlignV alignV = TextAlignV::middle;
    bool wrap = true;
    float lineSpacing = 1.0f;
    bool richText = true;
    bool gradient = false;
    Color gradientBottom;

    void Reflect(FieldVisitor& v) override;
    static void DeclareMethods(MethodTable<Text>& table);
    bool Populate(UiDrawList& list, int index, const UiPixelGrid& grid) override;

    void SetText(std::string value) { text = std::move(value); }
    // The size auto-fit chose at the last layout (fontSize without auto-fit).
    float FittedFontSize() const { return laidOut.pixelSize; }
    // The text laid out for a canvas of `scale` pixels a reference unit: lines, extent and
    // sizes in reference units, quads in pixels from the rect's top-left corner.
    const LaidOutText& Layout(float scale = 1.0f);

private:
    bool StyleChanged(const TextLayout& layouts, glm::vec2 box, float scale) const;

    LaidOutText laidOut;
    // What the last layout was made from.
    TextStyle lastStyle;
    std::string lastText;
    glm::vec2 lastBox{-1.0f};
};
