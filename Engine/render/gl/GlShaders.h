#pragma once

namespace engine::render::gl {

// The lit mesh shader: one key light, ambient and emitted light over a colour and a texture. Each
// instance brings its model matrix and the texture rectangle its UVs map to. A material's "_Amt"
// (uAmt, 1 when unset) swells the mesh about its own origin, as the horn does when it sounds.
// Colours arrive linear; the result is encoded to sRGB here, so the picture is right whatever the
// framebuffer.
inline constexpr const char* MESH_VERTEX_SHADER = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aModel0;
layout(location = 4) in vec4 aModel1;
layout(location = 5) in vec4 aModel2;
layout(location = 6) in vec4 aModel3;
layout(location = 7) in vec4 aUvRect;
uniform mat4 uViewProjection;
uniform float uAmt;
out vec3 vNormal;
out vec2 vUv;
void main() {
    mat4 model = mat4(aModel0, aModel1, aModel2, aModel3);
    vNormal = transpose(inverse(mat3(model))) * aNormal;
    vUv = aUvRect.xy + aUv * aUvRect.zw;
    gl_Position = uViewProjection * model * vec4(aPosition * uAmt, 1.0);
}
)";

inline constexpr const char* MESH_FRAGMENT_SHADER = R"(#version 330 core
in vec3 vNormal;
in vec2 vUv;
uniform sampler2D uTexture;
uniform vec4 uColor;
uniform vec3 uEmissive;
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform bool uLit;
out vec4 fragColor;
void main() {
    vec4 albedo = texture(uTexture, vUv) * uColor;
    vec3 light = vec3(1.0);
    if (uLit) {
        vec3 n = normalize(vNormal);
        if (!gl_FrontFacing) n = -n;
        light = uAmbient + uLightColor * max(dot(n, -uLightDirection), 0.0);
    }
    vec3 linear = albedo.rgb * light + uEmissive;
    fragColor = vec4(pow(max(linear, vec3(0.0)), vec3(1.0 / 2.2)), albedo.a);
}
)";

// The unlit shader of interface geometry and particles: vertex colour (sRGB) times texture.
inline constexpr const char* UNLIT_VERTEX_SHADER = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uMatrix;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = vec4(pow(aColor.rgb, vec3(2.2)), aColor.a);
    gl_Position = uMatrix * vec4(aPosition, 1.0);
}
)";

inline constexpr const char* UNLIT_FRAGMENT_SHADER = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() {
    vec4 c = texture(uTexture, vUv) * vColor;
    fragColor = vec4(pow(max(c.rgb, vec3(0.0)), vec3(1.0 / 2.2)), c.a);
}
)";

}  // namespace engine::render::gl
