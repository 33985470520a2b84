/*
 * Assembles a still figure by appending transformed primitives to five meshes, one per colour, so
 * where a shape sits and which mesh it joins are separate choices. One helper only moves a shape;
 * the other also turns it within the x-y plane. No state is kept between calls.
 */
#include "Source/environment/JesterPlaceholder.h"

#include <cmath>

#include <glm/ext/matrix_transform.hpp>
#include <glm/gtc/constants.hpp>

#include "Engine/render/MeshBuilder.h"

using engine::render::MeshBuilder;
using engine::render::MeshData;

namespace {

constexpr float PI = glm::pi<float>();
constexpr glm::vec3 NECK{0.0f, 12.5f, 0.0f};
// The head's lowest point is 17.5 - 4.8 = 12.7, just under the robe's top at 12.8, so no gap shows
// between them.
constexpr glm::vec3 HEAD{0.0f, 17.5f, 0.0f};
constexpr float HEAD_RADIUS = 4.8f;

glm::mat4 At(const glm::vec3& position) { return glm::translate(glm::mat4(1.0f), position); }

// A transform that stands a +y shape along a direction in the picture plane, centred at a point.
glm::mat4 Along(const glm::vec3& centre, float angle) {
    // An upright shape already points at 90 degrees, so that much is taken off: an angle of 90
    // degrees leaves it standing and 0 lays it along +x.
    return glm::rotate(At(centre), angle - PI * 0.5f, glm::vec3(0, 0, 1));
}

}  // namespace

JesterPlaceholder::Parts JesterPlaceholder::Build() {
    Parts parts;

    // Pairs of radius and height; starting and ending at radius 0 closes the hem and the top.
    const glm::vec2 robe[] = {{0.0f, 0.0f}, {7.0f, 0.0f}, {5.2f, 6.0f}, {6.4f, 9.5f}, {5.0f, 11.5f}, {2.0f, 12.8f}, {0.0f, 12.8f}};
    MeshBuilder::Append(parts.robe, MeshBuilder::Lathe(robe, 20), glm::mat4(1.0f));
    for (float side : {-1.0f, 1.0f}) {
        const glm::vec3 shoulder(side * 5.4f, 10.2f, 0.0f), hand(side * 9.0f, 4.5f, -1.5f);
        const glm::vec3 middle = (shoulder + hand) * 0.5f;
        const glm::vec3 d = hand - shoulder;
        const float angle = std::atan2(d.y, d.x);
        MeshBuilder::Append(parts.robe, MeshBuilder::Cylinder(1.5f, glm::length(d), 10), Along(middle, angle));
        MeshBuilder::Append(parts.skin, MeshBuilder::Sphere(1.6f, 10, 6), At(hand));
    }
    for (int i = 0; i < 3; ++i)
        MeshBuilder::Append(parts.gold, MeshBuilder::Sphere(0.6f, 8, 4), At({0.0f, 3.0f + 2.6f * static_cast<float>(i), -6.0f + 0.6f * static_cast<float>(i)}));

    // The ruff: points fanned below the chin, alternating red and gold.
    for (int i = 0; i < 9; ++i) {
        // Runs from 189 to 351 degrees, with i = 4 straight down at 270, so the fan stays in the
        // lower half.
        const float angle = PI * (1.05f + 0.9f * static_cast<float>(i) / 8.0f);
        const glm::vec3 direction(std::cos(angle), std::sin(angle), 0.0f);
        MeshData& into = i % 2 == 0 ? parts.motley : parts.gold;
        MeshBuilder::Append(into, MeshBuilder::Cone(1.5f, 4.0f, 10), Along(NECK + direction * 3.2f + glm::vec3(0, 0, -1.5f), angle));
    }

    MeshBuilder::Append(parts.skin, MeshBuilder::Sphere(HEAD_RADIUS, 20, 12), At(HEAD));
    for (float side : {-1.0f, 1.0f}) {
        // The eye's centre lies about 4.7 from the head's centre, just inside the radius of 4.8,
        // so roughly half of the sphere shows.
        MeshBuilder::Append(parts.dark, MeshBuilder::Sphere(0.65f, 10, 6), At(HEAD + glm::vec3(side * 1.7f, 0.9f, -4.3f)));
        MeshBuilder::Append(parts.motley, MeshBuilder::Sphere(0.8f, 10, 6), At(HEAD + glm::vec3(side * 2.7f, -1.0f, -3.7f)));
    }
    MeshBuilder::Append(parts.motley, MeshBuilder::Sphere(0.95f, 10, 6), At(HEAD + glm::vec3(0.0f, -0.2f, -4.9f)));
    MeshBuilder::Append(parts.dark, MeshBuilder::Sphere(1.0f, 12, 6), glm::scale(At(HEAD + glm::vec3(0.0f, -2.2f, -4.1f)), {1.8f, 0.45f, 0.6f}));

    // The hat: a band round the crown and three points with bells, leaning out.
    const glm::vec3 crown = HEAD + glm::vec3(0.0f, 3.4f, 0.0f);
    MeshBuilder::Append(parts.gold, MeshBuilder::Cylinder(HEAD_RADIUS + 0.3f, 1.6f, 20), At(crown));
    const float lengths[] = {9.5f, 5.5f, 9.5f};
    const float angles[] = {PI * 0.5f + 0.95f, PI * 0.5f, PI * 0.5f - 0.95f};
    for (int i = 0; i < 3; ++i) {
        const glm::vec3 direction(std::cos(angles[i]), std::sin(angles[i]), 0.0f);
        const glm::vec3 base = crown + direction * 1.2f;
        MeshData& into = i == 1 ? parts.robe : parts.motley;
        MeshBuilder::Append(into, MeshBuilder::Cone(2.8f, lengths[i], 14), Along(base + direction * (lengths[i] * 0.5f), angles[i]));
        // The bell overlaps the tip by 0.6. For the middle point the base is at 20.9 + 1.2 = 22.1,
        // the bell's centre at 28.2 and its top at 29.4, which HEIGHT must match.
        MeshBuilder::Append(parts.gold, MeshBuilder::Sphere(1.2f, 10, 6), At(base + direction * (lengths[i] + 0.6f)));
    }
    return parts;
}
