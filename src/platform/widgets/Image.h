#pragma once
// An interface image: a sprite (or plain colour) stretched over its rect, optionally filled only
// in part, horizontally, vertically or radially (timers, progress bars).
#include <array>
#include <string_view>

#include "platform/widgets/Graphic.h"

enum class ImageType { simple, filled };
enum class FillMethod { horizontal, vertical, radial360 };

constexpr auto EnumNames(ImageType) {
    return std::to_array<std::string_view>({"simple", "filled"});
}
constexpr auto EnumNames(FillMethod) {
    return std::to_array<std::string_view>({"horizontal", "vertical", "radial360"});
}

class Image : public GraphicComponent<Image> {
public:
    static constexpr const char* className = "Image";

    SpriteRef sprite;
    ImageType type = ImageType::simple;
    FillMethod fillMethod = FillMethod::horizontal;
    // Where the fill starts: horizontal 0 left / 1 right; vertical 0 bottom / 1 top; radial
    // 0 bottom, 1 right, 2 top, 3 left.
    int fillOrigin = 0;
    float fillAmount = 1.0f;  // 0..1
    bool fillClockwise = true;

    void Reflect(FieldVisitor& v) override;
    bool Populate(UiDrawList& list, int index, const UiPixelGrid& grid) override;
    bool SetAnimatedFloat(std::string_view property, float value) override;

private:
    void AddRadial(UiDrawList& list, const UiRect& rect) const;
};
