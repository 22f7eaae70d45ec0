#pragma once
// GLSL sources of the renderer's programs (GL 3.3 core).

namespace Shaders {

// Lit, fogged, optionally bent geometry, in two builds: the one every untextured surface draws
// with, and one with TEXTURED defined (blob shadows, signs). These two sources are bodies: the
// renderer puts "#version 330 core" and the define before them.
//
// Everything is worked out per vertex (lighting, fog) so that the fragment work is as small as it
// gets: with software GL nearly all of a frame is fragment work, and an untextured fragment only
// writes its interpolated colour. The meshes are flat-shaded, so a face is one colour anyway; fog
// clamped per vertex differs from fog clamped per fragment only inside a triangle that straddles
// fogStart or fogEnd, by at most the fog the triangle's far vertex gets past that edge.
inline constexpr const char* litVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aUv;
uniform mat4 uModel;
uniform mat4 uViewProjection;
uniform vec3 uCameraPosition;
uniform vec4 uBend;          // horizontal, vertical, bias, on (1) or off (0)
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec3 uAmbientSky;
uniform vec3 uAmbientGround;
uniform vec4 uColor;
uniform float uVertexColor;
uniform vec3 uEmissive;
uniform float uUnlit;
uniform vec3 uFogColor;
uniform vec3 uFog;           // start, end, on (1) or off (0)
out vec4 vColor;
#ifdef TEXTURED
out vec2 vUv;
out float vFog;
#endif
void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    vec3 normal = normalize(mat3(uModel) * aNormal);
    float distance = length(world.xyz - uCameraPosition);
    float fog = uFog.z * clamp((distance - uFog.x) / max(uFog.y - uFog.x, 0.001), 0.0, 1.0);
    if (uBend.w > 0.5) {
        float ahead = max(0.0, world.z - uCameraPosition.z - uBend.z);
        world.x += uBend.x * ahead * ahead;
        world.y -= uBend.y * ahead * ahead;
    }
    vec4 base = uColor * mix(vec4(1.0), aColor, uVertexColor);
    float diffuse = max(dot(normal, -uLightDirection), 0.0);
    vec3 ambient = mix(uAmbientGround, uAmbientSky, normal.y * 0.5 + 0.5);
    vec3 lit = base.rgb * (ambient + uLightColor * diffuse);
    vec3 color = mix(lit, base.rgb, uUnlit) + uEmissive;
#ifdef TEXTURED
    // The texture multiplies the colour before the fog covers both.
    vColor = vec4(color, base.a);
    vUv = aUv;
    vFog = fog;
#else
    vColor = vec4(mix(color, uFogColor, fog), base.a);
#endif
    gl_Position = uViewProjection * world;
}
)";

inline constexpr const char* litFragment = R"(
in vec4 vColor;
#ifdef TEXTURED
in vec2 vUv;
in float vFog;
uniform sampler2D uTexture;
uniform vec3 uFogColor;
#endif
out vec4 fragColor;
void main() {
#ifdef TEXTURED
    vec4 color = vColor * texture(uTexture, vUv);
    fragColor = vec4(mix(color.rgb, uFogColor, vFog), color.a);
#else
    fragColor = vColor;
#endif
}
)";

// The sky behind everything: a full-screen triangle at the far plane, drawn after the opaque
// geometry so the depth test leaves it only the pixels nothing else covers.
inline constexpr const char* skyVertex = R"(#version 330 core
uniform mat4 uInverseViewProjection;
uniform float uRotation;  // radians
// The part of the screen above the horizon (SkyRegion), drawn as a triangle fan.
uniform vec2 uCorner[8];
out vec3 vRay;
void main() {
    vec2 ndc = uCorner[gl_VertexID];
    // The view ray at each corner; interpolated across the screen it stays a correct direction.
    vec4 far = uInverseViewProjection * vec4(ndc, 1.0, 1.0);
    vec4 near = uInverseViewProjection * vec4(ndc, -1.0, 1.0);
    vec3 ray = far.xyz / far.w - near.xyz / near.w;
    // The clouds turn with the sky's rotation about the vertical: turned here, once a corner,
    // rather than for every pixel.
    float c = cos(uRotation), s = sin(uRotation);
    vRay = vec3(c * ray.x - s * ray.z, ray.y, s * ray.x + c * ray.z);
    gl_Position = vec4(ndc, 1.0, 1.0);
}
)";

inline constexpr const char* skyFragment = R"(#version 330 core
in vec3 vRay;
uniform vec3 uZenith;
uniform vec3 uHorizon;
uniform vec3 uFogColor;
out vec4 fragColor;
// A hash without sin: llvmpipe works sin out as a long polynomial, and the clouds ask for eight
// hashes a pixel.
float Hash(vec2 p) {
    vec3 p3 = fract(vec3(p.xyx) * 0.1031);
    p3 += dot(p3, p3.yzx + 33.33);
    return fract((p3.x + p3.y) * p3.z);
}
float Noise(vec2 p) {
    vec2 i = floor(p);
    vec2 f = fract(p);
    f = f * f * (3.0 - 2.0 * f);
    return mix(mix(Hash(i), Hash(i + vec2(1, 0)), f.x),
               mix(Hash(i + vec2(0, 1)), Hash(i + vec2(1, 1)), f.x), f.y);
}
void main() {
    vec3 ray = normalize(vRay);
    float up = clamp(ray.y, 0.0, 1.0);
    vec3 color = mix(uHorizon, uZenith, sqrt(up));
    if (ray.y > 0.02) {
        vec2 dome = ray.xz / (ray.y + 0.15);
        float cloud = Noise(dome * 1.6) * 0.65 + Noise(dome * 3.7) * 0.35;
        cloud = smoothstep(0.55, 0.85, cloud) * smoothstep(0.02, 0.25, ray.y);
        color = mix(color, vec3(1.0), cloud * 0.8);
    }
    color = mix(color, uFogColor, clamp(1.0 - ray.y * 6.0, 0.0, 1.0));
    fragColor = vec4(color, 1.0);
}
)";

}  // namespace Shaders
