#pragma once
// How a surface looks: a colour (multiplied with vertex colours when asked), an optional
// texture, an emissive glow, transparency, and whether the curved-world bend applies.
#include "platform/core/Asset.h"
#include "platform/core/Color.h"
#include "platform/render/Sprite.h"

class Material : public Asset {
public:
    explicit Material(std::string materialName) : Asset(std::move(materialName)) {}

    Color color;
    bool vertexColor = true;  // multiply by the mesh's vertex colours
    SpriteRef texture;        // none: untextured
    Color emissive{0, 0, 0, 1};
    bool transparent = false;  // alpha-blended, drawn after opaque geometry, back to front
    bool curved = true;        // bent by the curved world
    bool unlit = false;        // ignores the light (signs, particles, sky props)
};

using MaterialRef = AssetRef<Material>;
