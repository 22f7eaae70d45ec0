/*
 * Moves tightly packed 8-bit RGBA images between memory and PNG files through stb, reporting
 * failure by return value.
 */
#include "platform/render/ScreenCapture.h"

#include <spdlog/spdlog.h>

// The stb libraries are single headers that compile their code where asked to, here.
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb_image.h>

namespace ScreenCapture {

bool WritePng(const std::filesystem::path& file, int width, int height,
              const std::vector<uint8_t>& rgba) {
    // The size is checked first because stb reads height rows of width * 4 bytes without knowing
    // the buffer's length.
    if (width <= 0 || height <= 0 || rgba.size() < static_cast<size_t>(width) * height * 4) {
        spdlog::error("screenshot {}: no image to write", file.string());
        return false;
    }
    if (!stbi_write_png(file.c_str(), width, height, 4, rgba.data(), width * 4)) {
        spdlog::error("screenshot {}: cannot write the file", file.string());
        return false;
    }
    return true;
}

std::optional<Image> ReadPng(const std::filesystem::path& file) {
    int width = 0, height = 0, channels = 0;
    // The final 4 asks for RGBA whatever the file holds; channels receives the file's own count.
    unsigned char* data = stbi_load(file.c_str(), &width, &height, &channels, 4);
    if (!data) return std::nullopt;
    Image image{width, height,
                std::vector<uint8_t>(data, data + static_cast<size_t>(width) * height * 4)};
    // The pixels were copied into the image above, so stb's buffer can go.
    stbi_image_free(data);
    return image;
}

}  // namespace ScreenCapture
