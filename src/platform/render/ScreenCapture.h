#pragma once
// Writing and reading PNG images (screenshots and their reference images).
#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace ScreenCapture {

struct Image {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;  // rows from the top
};

// false (logged) when the file cannot be written.
bool WritePng(const std::filesystem::path& file, int width, int height,
              const std::vector<uint8_t>& rgba);
std::optional<Image> ReadPng(const std::filesystem::path& file);

}  // namespace ScreenCapture
