/*
 * Turns an image into textured quads or, for radial fills, a triangle fan. PopulateMesh settles
 * the sprite and colour, then hands on to an Add method by type or stretches one quad over the
 * rectangle. The sprite is either a stored value or a library name, and setting one clears the
 * other. Positions grow upwards while v grows downwards, so v is flipped wherever a position is
 * mapped to the texture.
 */
#include "Engine/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "Engine/text/SpriteLibrary.h"
#include "Engine/ui/RectTransform.h"

namespace engine {

namespace {

const Sprite& WhiteSprite() {
    static const Sprite white;
    return white;
}

glm::vec2 Lerp(glm::vec2 a, glm::vec2 b, glm::vec2 t) { return a + (b - a) * t; }

}  // namespace

// Comparisons with NaN are false, so NaN takes the 0 branch.
void Image::SetFillAmount(float value) { fillAmount = value >= 0.0f ? std::min(value, 1.0f) : 0.0f; }

void Image::SetSprite(std::string name) {
    spriteName = std::move(name);
    sprite.reset();
}

void Image::SetSprite(const Sprite& value) {
    spriteName.clear();
    sprite = value;
}

void Image::ClearSprite() {
    spriteName.clear();
    sprite.reset();
}

// A stored sprite is returned by its address inside this image, so the pointer must not be kept
// past the next SetSprite or ClearSprite.
const Sprite* Image::GetSprite() const {
    if (sprite) return &*sprite;
    if (!spriteName.empty()) return text::SpriteLibrary::Shared().Find(spriteName);
    return nullptr;
}

void Image::PopulateMesh(UiMesh& mesh, float) {
    const Sprite* drawn = GetSprite();
    const Sprite& s = drawn ? *drawn : WhiteSprite();
    const Color c = DrawnColor();
    // Slicing needs a sprite's borders, so a sliced image without one falls through to the plain
    // quad. Filled images work without a sprite, so bars can be plain colour.
    if (type == ImageType::Sliced && drawn) return AddSliced(mesh, s, c);
    if (type == ImageType::Filled) return fillMethod == FillMethod::Radial360 ? AddRadial(mesh, s, c) : AddFilled(mesh, s, c);
    const Rect r = GetRectTransform()->GetRect();
    mesh.AddQuad(s.texture, {r.x, r.y}, {r.x + r.width, r.y + r.height}, s.uvMin, s.uvMax, c);
}

void Image::AddSliced(UiMesh& mesh, const Sprite& s, const Color& color) const {
    const Rect r = GetRectTransform()->GetRect();
    // Borders in interface units, shrunk evenly when the rectangle is smaller than both together.
    glm::vec4 border = s.border * pixelsPerUnitMultiplier;
    // Borders of 20 and 20 on a rectangle 30 wide scale by 30 / 40 = 0.75 to 15 each, so they meet
    // without overlapping. The middle column then has no width and is skipped below.
    const float fitX = border.x + border.z > r.width && border.x + border.z > 0 ? r.width / (border.x + border.z) : 1.0f;
    const float fitY = border.y + border.w > r.height && border.y + border.w > 0 ? r.height / (border.y + border.w) : 1.0f;
    border *= glm::vec4(fitX, fitY, fitX, fitY);
    const float xs[4] = {r.x, r.x + border.x, r.x + r.width - border.z, r.x + r.width};
    const float ys[4] = {r.y, r.y + border.y, r.y + r.height - border.w, r.y + r.height};
    const glm::vec2 uvSize = s.uvMax - s.uvMin;
    // Texture coordinates per sprite pixel. A sprite without a size gets 0, which avoids dividing
    // by zero.
    const glm::vec2 px = s.size.x > 0 && s.size.y > 0 ? uvSize / s.size : glm::vec2(0.0f);
    // Texture rows run top first, so v grows downwards while y grows upwards.
    const float us[4] = {s.uvMin.x, s.uvMin.x + s.border.x * px.x, s.uvMax.x - s.border.z * px.x, s.uvMax.x};
    // Index 0 is the bottom edge, as in ys, so border.y is the bottom border and border.w the top
    // one.
    const float vs[4] = {s.uvMax.y, s.uvMax.y - s.border.y * px.y, s.uvMin.y + s.border.w * px.y, s.uvMin.y};
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            if (xs[column + 1] > xs[column] && ys[row + 1] > ys[row])
                mesh.AddQuad(s.texture, {xs[column], ys[row]}, {xs[column + 1], ys[row + 1]},
                             {us[column], vs[row + 1]}, {us[column + 1], vs[row]}, color);
}

void Image::AddFilled(UiMesh& mesh, const Sprite& s, const Color& color) const {
    if (fillAmount <= 0.0f) return;
    const Rect r = GetRectTransform()->GetRect();
    glm::vec2 from(0.0f), to(1.0f);  // the filled part, as fractions of the rectangle
    const int axis = fillMethod == FillMethod::Horizontal ? 0 : 1;
    // An origin other than 0 fills from the far end: 0.25 from the right gives from.x = 0.75,
    // which on a width of 200 draws the part from 150 to 200.
    if (fillOrigin == 0)
        to[axis] = fillAmount;
    else
        from[axis] = 1.0f - fillAmount;
    const glm::vec2 origin(r.x, r.y), size(r.width, r.height);
    // The sprite's v runs downwards: fraction y maps to uvMax.y at 0 and uvMin.y at 1.
    const glm::vec2 uvBottomLeft(s.uvMin.x, s.uvMax.y), uvTopRight(s.uvMax.x, s.uvMin.y);
    // The texture is cut by the same fractions as the rectangle, so filling uncovers the sprite
    // instead of squeezing it.
    const glm::vec2 uvA = Lerp(uvBottomLeft, uvTopRight, from), uvB = Lerp(uvBottomLeft, uvTopRight, to);
    // uvA belongs to the bottom edge, so the y parts are swapped to match the order the plain quad
    // uses, uvMin's side first.
    mesh.AddQuad(s.texture, origin + size * from, origin + size * to, {uvA.x, uvB.y}, {uvB.x, uvA.y}, color);
}

void Image::AddRadial(UiMesh& mesh, const Sprite& s, const Color& color) const {
    if (fillAmount <= 0.0f) return;
    const Rect r = GetRectTransform()->GetRect();
    const glm::vec2 centre(r.x + r.width * 0.5f, r.y + r.height * 0.5f), half(r.width * 0.5f, r.height * 0.5f);
    if (half.x <= 0.0f || half.y <= 0.0f) return;
    constexpr float PI = std::numbers::pi_v<float>;
    const float startAngles[4] = {-PI / 2, 0.0f, PI / 2, PI};  // bottom, right, top, left
    const float start = startAngles[std::clamp(fillOrigin, 0, 3)];
    // Angles grow counterclockwise, so a clockwise fill sweeps through negative ones. It is never
    // 0 here because of the early return, and the divisions by sweep below rely on that.
    const float sweep = 2.0f * PI * fillAmount * (fillClockwise ? -1.0f : 1.0f);

    // Sample the edge every few degrees and at each corner the sweep passes, so corners stay sharp.
    std::vector<float> angles;
    constexpr int STEPS = 72;
    for (int i = 0; i <= STEPS; ++i) angles.push_back(start + sweep * static_cast<float>(i) / STEPS);
    // The angle from the centre to the upper right corner; with its negative and half turns added
    // it gives all four corners.
    const float corner = std::atan2(half.y, half.x);
    // The sweep stays between -2.5 PI and 3 PI, so these turns more than cover it.
    for (int k = -8; k <= 8; ++k) {
        for (const float a : {corner + static_cast<float>(k) * PI, -corner + static_cast<float>(k) * PI}) {
            const float t = (a - start) / sweep;
            if (t > 0.0f && t < 1.0f) angles.push_back(a);
        }
    }
    // Corners were appended after the samples. Sorting by progress along the sweep works in both
    // directions and keeps neighbouring points adjacent for the fan.
    std::sort(angles.begin(), angles.end(), [&](float a, float b) { return (a - start) / sweep < (b - start) / sweep; });

    // Follows the ray from the centre until it meets the nearer pair of sides. With half sizes 50
    // and 25, angle 0 gives tx = 50 and an infinite ty, so the point lies 50 to the right.
    const auto edge = [&](float angle) {
        const glm::vec2 d(std::cos(angle), std::sin(angle));
        const float tx = std::abs(d.x) > 1e-6f ? half.x / std::abs(d.x) : INFINITY;
        const float ty = std::abs(d.y) > 1e-6f ? half.y / std::abs(d.y) : INFINITY;
        return centre + d * std::min(tx, ty);
    };
    const auto uv = [&](glm::vec2 p) {
        const glm::vec2 f((p.x - r.x) / r.width, (p.y - r.y) / r.height);
        return glm::vec2(s.uvMin.x + (s.uvMax.x - s.uvMin.x) * f.x, s.uvMax.y - (s.uvMax.y - s.uvMin.y) * f.y);
    };
    UiMesh::Part& part = mesh.For(s.texture);
    // The part may already hold vertices, so the fan's indices are counted from here.
    const auto first = static_cast<std::uint32_t>(part.vertices.size());
    part.vertices.push_back({{centre, 0.0f}, uv(centre), color});
    for (const float angle : angles) {
        const glm::vec2 p = edge(angle);
        part.vertices.push_back({{p, 0.0f}, uv(p), color});
    }
    // Each triangle joins the centre with two neighbouring edge points; the fan does not wrap
    // round, as a full turn already ends where it began.
    for (std::uint32_t i = 1; i + 1 < part.vertices.size() - first; ++i) {
        part.indices.push_back(first);
        part.indices.push_back(first + i);
        part.indices.push_back(first + i + 1);
    }
}

}  // namespace engine
