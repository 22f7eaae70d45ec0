#pragma once
// An image for the interface and icons: RGBA pixels, drawn by images and buttons.
#include <cstdint>
#include <vector>

#include "platform/core/Asset.h"

class Sprite : public Asset {
public:
    Sprite(std::string spriteName, int pixelWidth, int pixelHeight, std::vector<uint8_t> rgba)
        : Asset(std::move(spriteName)),
          width(pixelWidth),
          height(pixelHeight),
          pixels(std::move(rgba)) {}

    int Width() const { return width; }
    int Height() const { return height; }
    const std::vector<uint8_t>& Pixels() const { return pixels; }

private:
    int width;
    int height;
    std::vector<uint8_t> pixels;
};

using SpriteRef = AssetRef<Sprite>;
