#pragma once
// GL textures of sprites, made on first use and kept while the cache lives. Plain bilinear
// filtering, clamped at the edges: mipmapped or anisotropic sampling stalls software GL.
// Needs a current GL context; main thread only.
#include <cstdint>
#include <unordered_map>

class Sprite;

class TextureCache {
public:
    TextureCache() = default;
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    uint32_t Get(const Sprite& sprite);
    // A texture with bilinear filtering and clamped edges, bound, for data the caller uploads.
    static uint32_t MakeTexture();

private:
    std::unordered_map<const Sprite*, uint32_t> textures;
};
