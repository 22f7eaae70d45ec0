/*
 * Uploads a sprite's pixels the first time it is asked for and returns the stored texture after
 * that. Entries are keyed by the sprite's address, so two sprites with equal pixels get a texture
 * each.
 */
#include "platform/render/TextureCache.h"

#include <epoxy/gl.h>

#include "platform/render/Sprite.h"

TextureCache::~TextureCache() {
    for (auto& [sprite, texture] : textures) glDeleteTextures(1, &texture);
}

uint32_t TextureCache::MakeTexture() {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    // GL's default minifying filter needs mipmaps; with only level 0 uploaded the texture would be
    // incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return texture;
}

uint32_t TextureCache::Get(const Sprite& sprite) {
    auto found = textures.find(&sprite);
    if (found != textures.end()) return found->second;
    uint32_t texture = MakeTexture();
    // Fills the texture that MakeTexture left bound; a cache hit binds nothing.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, sprite.Width(), sprite.Height(), 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, sprite.Pixels().data());
    textures.emplace(&sprite, texture);
    return texture;
}
