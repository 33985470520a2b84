#include "Source/environment/CarnivalMeshes.h"

#include <algorithm>
#include <cmath>

#include <glm/ext/matrix_transform.hpp>
#include <glm/gtc/constants.hpp>

#include "Engine/render/MeshBuilder.h"
#include "Source/environment/StageLayout.h"

using engine::render::MeshBuilder;
using engine::render::MeshData;

namespace {

constexpr float PI = glm::pi<float>();
constexpr int TENT_STRIPES = 16;
// The wall curves back from its middle on a circle of this radius, so its sides catch the light
// differently and the stage has depth.
constexpr float TENT_CURVE_RADIUS = 130.0f;
constexpr float TENT_BOTTOM_Y = -90.0f;
constexpr float TENT_PEAK_BACK = 30.0f;
constexpr int SCALLOP_STEPS = 8;

glm::mat4 At(const glm::vec3& position) { return glm::translate(glm::mat4(1.0f), position); }

// A point of the tent wall at x, and the wall's outward normal there (toward the viewer).
glm::vec3 WallPoint(float x, float y) {
    const float angle = std::asin(std::clamp(x / TENT_CURVE_RADIUS, -1.0f, 1.0f));
    return {x, y, StageLayout::TENT_Z + TENT_CURVE_RADIUS * (1.0f - std::cos(angle))};
}

glm::vec3 WallNormal(float x) {
    const float angle = std::asin(std::clamp(x / TENT_CURVE_RADIUS, -1.0f, 1.0f));
    return {-std::sin(angle), 0.0f, -std::cos(angle)};
}

float StripeX(int i) {
    return -StageLayout::TENT_HALF_WIDTH + 2.0f * StageLayout::TENT_HALF_WIDTH * static_cast<float>(i) / TENT_STRIPES;
}

void AddPolygon(MeshData& mesh, std::initializer_list<glm::vec3> points, const glm::vec3& normal) {
    const std::vector<glm::vec3> outline(points);
    MeshBuilder::Append(mesh, MeshBuilder::Polygon(outline, normal), glm::mat4(1.0f));
}

// A small deterministic sequence for the scenery's scatter: the stage looks the same every run and
// never draws from the game's own random source.
float Scatter(unsigned& state) {
    state = state * 1664525u + 1013904223u;
    return static_cast<float>(state >> 8) / static_cast<float>(1u << 24);
}

}  // namespace

MeshData CarnivalMeshes::Sky() {
    MeshData sky = MeshBuilder::Quad(520.0f, 340.0f);
    for (auto& vertex : sky.vertices) vertex.position += glm::vec3(0.0f, 40.0f, StageLayout::SKY_Z);
    return sky;
}

MeshData CarnivalMeshes::Stars() {
    MeshData stars;
    unsigned state = 7u;
    for (int i = 0; i < 140; ++i) {
        const float x = (Scatter(state) - 0.5f) * 480.0f;
        const float y = -10.0f + Scatter(state) * 190.0f;
        const float size = 0.5f + Scatter(state) * Scatter(state) * 1.6f;
        MeshData star = MeshBuilder::Quad(size, size);
        MeshBuilder::Append(stars, star,
                            glm::rotate(At({x, y, StageLayout::SKY_Z - 1.0f}), PI / 4.0f, glm::vec3(0, 0, 1)));
    }
    return stars;
}

MeshData CarnivalMeshes::TentStripes(int stripe) {
    MeshData mesh;
    const glm::vec3 peak(0.0f, StageLayout::TENT_PEAK_Y, StageLayout::TENT_Z + TENT_PEAK_BACK);
    for (int i = stripe; i < TENT_STRIPES; i += 2) {
        const float x0 = StripeX(i), x1 = StripeX(i + 1), middle = (x0 + x1) * 0.5f;
        // The wall: one flat panel per stripe, following the curve.
        AddPolygon(mesh,
                   {WallPoint(x0, TENT_BOTTOM_Y), WallPoint(x1, TENT_BOTTOM_Y), WallPoint(x1, StageLayout::TENT_EAVE_Y),
                    WallPoint(x0, StageLayout::TENT_EAVE_Y)},
                   WallNormal(middle));
        // The roof: a triangle from the eave up to the peak, leaning back.
        const glm::vec3 a = WallPoint(x0, StageLayout::TENT_EAVE_Y), b = WallPoint(x1, StageLayout::TENT_EAVE_Y);
        AddPolygon(mesh, {a, b, peak}, glm::cross(peak - a, b - a));
    }
    // The drape: a scallop under the eave in front of each stripe of the other colour, so the
    // colours alternate along the edge.
    for (int i = 1 - stripe; i < TENT_STRIPES; i += 2) {
        const float x0 = StripeX(i), x1 = StripeX(i + 1);
        const float radius = (x1 - x0) * 0.5f;
        const glm::vec3 centre = WallPoint((x0 + x1) * 0.5f, StageLayout::TENT_EAVE_Y) - glm::vec3(0.0f, 0.0f, 0.6f);
        std::vector<glm::vec3> outline;
        for (int k = 0; k <= SCALLOP_STEPS; ++k) {
            const float angle = PI + PI * static_cast<float>(k) / SCALLOP_STEPS;
            outline.push_back(centre + glm::vec3(radius * std::cos(angle), radius * 0.8f * std::sin(angle), 0.0f));
        }
        MeshBuilder::Append(mesh, MeshBuilder::Polygon(outline, WallNormal(centre.x)), glm::mat4(1.0f));
    }
    return mesh;
}

MeshData CarnivalMeshes::TentFrame() {
    MeshData mesh;
    const glm::vec3 peak(0.0f, StageLayout::TENT_PEAK_Y, StageLayout::TENT_Z + TENT_PEAK_BACK);
    MeshBuilder::Append(mesh, MeshBuilder::Sphere(2.2f, 12, 6), At(peak - glm::vec3(0, 0, 1)));
    // Posts at the wall's two ends, standing in front of the curve.
    for (float side : {-1.0f, 1.0f}) {
        const glm::vec3 top = WallPoint(side * StageLayout::TENT_HALF_WIDTH, StageLayout::TENT_EAVE_Y);
        MeshBuilder::Append(mesh, MeshBuilder::Cylinder(1.4f, 140.0f, 10), At(top + glm::vec3(0, -70.0f, -1.5f)));
    }
    return mesh;
}

std::vector<glm::vec3> CarnivalMeshes::BulbPositions() {
    std::vector<glm::vec3> positions;
    const float eave = StageLayout::TENT_EAVE_Y - 4.4f;
    // Along the drape's hem, one bulb at each scallop's lowest point and one between scallops.
    for (int i = 0; i <= 2 * TENT_STRIPES; ++i) {
        const float x = -StageLayout::TENT_HALF_WIDTH + StageLayout::TENT_HALF_WIDTH * static_cast<float>(i) / TENT_STRIPES;
        const bool lowest = i % 2 == 1;
        positions.push_back(WallPoint(x, lowest ? eave : StageLayout::TENT_EAVE_Y - 0.4f) - glm::vec3(0, 0, 1.5f));
    }
    // Up the two edges of the roof.
    const glm::vec3 peak(0.0f, StageLayout::TENT_PEAK_Y, StageLayout::TENT_Z + TENT_PEAK_BACK);
    for (float side : {-1.0f, 1.0f}) {
        const glm::vec3 eaveEnd = WallPoint(side * StageLayout::TENT_HALF_WIDTH, StageLayout::TENT_EAVE_Y);
        for (int k = 1; k < 12; ++k) {
            const float t = static_cast<float>(k) / 12.0f;
            positions.push_back(glm::mix(eaveEnd, peak, t) - glm::vec3(0, 0, 1.5f));
        }
    }
    return positions;
}

MeshData CarnivalMeshes::Bulbs(int first) {
    MeshData mesh;
    const MeshData bulb = MeshBuilder::Sphere(BULB_RADIUS, 10, 6);
    const std::vector<glm::vec3> positions = BulbPositions();
    for (std::size_t i = static_cast<std::size_t>(first); i < positions.size(); i += 2)
        MeshBuilder::Append(mesh, bulb, At(positions[i]));
    return mesh;
}

MeshData CarnivalMeshes::StageFloor() {
    MeshData floor = MeshBuilder::Box({360.0f, 48.0f, 4.0f});
    for (auto& vertex : floor.vertices) vertex.position += glm::vec3(0.0f, -64.0f, 30.0f);
    return floor;
}

MeshData CarnivalMeshes::TableTop() {
    const glm::vec2 size = StageLayout::TABLE_SIZE;
    MeshData top = MeshBuilder::RoundedBox({size.x, size.y, 3.0f}, 1.2f, 3);
    for (auto& vertex : top.vertices) vertex.position.z += StageLayout::TABLE_TOP_Z + 1.5f;
    return top;
}

MeshData CarnivalMeshes::TableFrame() {
    const glm::vec2 size = StageLayout::TABLE_SIZE + glm::vec2(6.0f);
    MeshData frame = MeshBuilder::RoundedBox({size.x, size.y, 4.0f}, 2.5f, 4);
    for (auto& vertex : frame.vertices) vertex.position.z += StageLayout::TABLE_TOP_Z + 2.6f;
    return frame;
}

namespace {

// The jar's outline from the base up: a rounded body narrowing to a neck.
std::vector<glm::vec2> JarProfile() {
    const float h = StageLayout::COIN_JAR_HEIGHT;
    return {{0.0f, 0.0f},       {8.0f, 0.0f},      {9.6f, 0.10f * h}, {10.0f, 0.30f * h},
            {10.0f, 0.62f * h}, {9.2f, 0.78f * h}, {6.6f, 0.88f * h}, {6.2f, 0.94f * h}};
}

}  // namespace

MeshData CarnivalMeshes::JarGlass() {
    const std::vector<glm::vec2> profile = JarProfile();
    MeshData glass;
    MeshBuilder::Append(glass, MeshBuilder::Lathe(profile, 28, true), At(StageLayout::COIN_JAR_POSITION));
    return glass;
}

MeshData CarnivalMeshes::JarCoins() {
    MeshData coins;
    const MeshData coin = MeshBuilder::Cylinder(2.2f, 0.5f, 16);
    unsigned state = 11u;
    const glm::vec3 base = StageLayout::COIN_JAR_POSITION;
    // A heap filling the lower half of the jar, tilted every way so faces catch the light.
    for (int layer = 0; layer < 14; ++layer) {
        const float y = 1.0f + static_cast<float>(layer) * 0.75f;
        const int across = layer < 2 ? 3 : 4;
        for (int k = 0; k < across; ++k) {
            const float x = -6.6f + 13.2f * (static_cast<float>(k) + 0.5f) / static_cast<float>(across) + (Scatter(state) - 0.5f) * 1.5f;
            const float depth = (Scatter(state) - 0.5f) * 8.0f;
            glm::mat4 m = At(base + glm::vec3(x, y, depth));
            m = glm::rotate(m, (Scatter(state) - 0.5f) * 1.6f, glm::vec3(1, 0, 0));
            m = glm::rotate(m, (Scatter(state) - 0.5f) * 1.2f, glm::vec3(0, 0, 1));
            MeshBuilder::Append(coins, coin, m);
        }
    }
    return coins;
}

MeshData CarnivalMeshes::JarLid() {
    const float h = StageLayout::COIN_JAR_HEIGHT;
    MeshData lid;
    MeshBuilder::Append(lid, MeshBuilder::Cylinder(7.0f, 2.2f, 24), At(StageLayout::COIN_JAR_POSITION + glm::vec3(0, 0.96f * h, 0)));
    MeshBuilder::Append(lid, MeshBuilder::Torus(7.0f, 0.7f, 24, 8), At(StageLayout::COIN_JAR_POSITION + glm::vec3(0, 0.91f * h, 0)));
    MeshBuilder::Append(lid, MeshBuilder::Sphere(1.4f, 12, 6), At(StageLayout::COIN_JAR_POSITION + glm::vec3(0, 0.96f * h + 1.8f, 0)));
    return lid;
}

MeshData CarnivalMeshes::JarLabel() {
    // A band round the jar's waist, just outside the glass at its front.
    const float h = StageLayout::COIN_JAR_HEIGHT;
    const glm::vec2 profile[] = {{10.15f, 0.56f * h}, {10.15f, 0.68f * h}};
    MeshData label;
    MeshBuilder::Append(label, MeshBuilder::Lathe(profile, 28), At(StageLayout::COIN_JAR_POSITION));
    return label;
}
