/*
 * Models the jester's parts from primitive shapes, sorting the geometry by colour within each
 * part. Each part is built around its own pivot, the neck for the head and the shoulder for an
 * arm, so that JesterFigure can place and rotate it as a joint. The face and other front details
 * lie toward -z, the direction JesterFigure treats as forward. AddHead serves both the full-size
 * head and the plushie's.
 */
#include "Source/environment/JesterMeshes.h"

#include <cmath>

#include <glm/ext/matrix_transform.hpp>
#include <glm/gtc/constants.hpp>

#include "Engine/render/MeshBuilder.h"

using engine::render::MeshBuilder;
using engine::render::MeshData;

namespace {

constexpr float PI = glm::pi<float>();
constexpr glm::vec3 HEAD{0.0f, 5.0f, 0.0f};  // the head's centre above the neck
constexpr float HEAD_RADIUS = 4.8f;

glm::mat4 At(const glm::vec3& position) { return glm::translate(glm::mat4(1.0f), position); }

// Stands a +y shape along a direction in the picture plane, centred at a point.
glm::mat4 Along(const glm::vec3& centre, float angle) {
    // An angle of 90 degrees leaves the shape upright, and 0 turns its +y end toward +x.
    return glm::rotate(At(centre), angle - PI * 0.5f, glm::vec3(0, 0, 1));
}

void AddHead(JesterMeshes::Part& head, float scale) {
    // Applied after each placement, so sizes and offsets shrink together about the neck. At 0.45
    // the head's centre drops from 5 to 2.25 and its radius from 4.8 to 2.16.
    const glm::mat4 s = glm::scale(glm::mat4(1.0f), glm::vec3(scale));
    MeshBuilder::Append(head.colours[JesterMeshes::SKIN], MeshBuilder::Sphere(HEAD_RADIUS, 20, 12), s * At(HEAD));
    for (float side : {-1.0f, 1.0f}) {
        // The offset is about 4.7 long against a head radius of 4.8, so the eye sits half sunk in
        // the surface.
        MeshBuilder::Append(head.colours[JesterMeshes::DARK], MeshBuilder::Sphere(0.65f, 10, 6), s * At(HEAD + glm::vec3(side * 1.7f, 0.9f, -4.3f)));
        MeshBuilder::Append(head.colours[JesterMeshes::MOTLEY], MeshBuilder::Sphere(0.8f, 10, 6), s * At(HEAD + glm::vec3(side * 2.7f, -1.0f, -3.7f)));
    }
    MeshBuilder::Append(head.colours[JesterMeshes::MOTLEY], MeshBuilder::Sphere(0.95f, 10, 6), s * At(HEAD + glm::vec3(0.0f, -0.2f, -4.9f)));
    // The sphere is flattened before it is moved; the other order would stretch its offset as
    // well.
    MeshBuilder::Append(head.colours[JesterMeshes::DARK], MeshBuilder::Sphere(1.0f, 12, 6),
                        s * glm::scale(At(HEAD + glm::vec3(0.0f, -2.2f, -4.1f)), {1.8f, 0.45f, 0.6f}));

    // The hat: a band round the crown and three points with bells, leaning out.
    const glm::vec3 crown = HEAD + glm::vec3(0.0f, 3.4f, 0.0f);
    MeshBuilder::Append(head.colours[JesterMeshes::GOLD], MeshBuilder::Cylinder(HEAD_RADIUS + 0.3f, 1.6f, 20), s * At(crown));
    const float lengths[] = {9.5f, 5.5f, 9.5f};
    // Paired by index with the lengths. The outer points lean about 54 degrees to either side of
    // upright.
    const float angles[] = {PI * 0.5f + 0.95f, PI * 0.5f, PI * 0.5f - 0.95f};
    for (int i = 0; i < 3; ++i) {
        const glm::vec3 direction(std::cos(angles[i]), std::sin(angles[i]), 0.0f);
        const glm::vec3 base = crown + direction * 1.2f;
        MeshData& into = head.colours[i == 1 ? JesterMeshes::ROBE : JesterMeshes::MOTLEY];
        // The cone is placed by its middle, half a length out, so its foot stays at base. For the
        // upright point base is at y = 9.6, the tip at 15.1 and the bell's centre at 15.7.
        MeshBuilder::Append(into, MeshBuilder::Cone(2.8f, lengths[i], 14), s * Along(base + direction * (lengths[i] * 0.5f), angles[i]));
        MeshBuilder::Append(head.colours[JesterMeshes::GOLD], MeshBuilder::Sphere(1.2f, 10, 6), s * At(base + direction * (lengths[i] + 0.6f)));
    }
}

}  // namespace

JesterMeshes::Parts JesterMeshes::Build() {
    Parts parts;

    // Radius and height pairs; a radius of 0 at both ends closes the shape.
    const glm::vec2 robe[] = {{0.0f, 0.0f}, {7.0f, 0.0f}, {5.2f, 6.0f}, {6.4f, 9.5f}, {5.0f, 11.5f}, {2.0f, 12.8f}, {0.0f, 12.8f}};
    MeshBuilder::Append(parts.body.colours[ROBE], MeshBuilder::Lathe(robe, 20), glm::mat4(1.0f));
    for (int i = 0; i < 3; ++i)
        MeshBuilder::Append(parts.body.colours[GOLD], MeshBuilder::Sphere(0.6f, 8, 4),
                            At({0.0f, 3.0f + 2.6f * static_cast<float>(i), -6.0f + 0.6f * static_cast<float>(i)}));
    // The ruff: points fanned below the chin, alternating red and gold.
    const glm::vec3 neck(0.0f, NECK_HEIGHT, 0.0f);
    for (int i = 0; i < 9; ++i) {
        // Runs from 189 to 351 degrees, with i = 4 pointing straight down. The divisor is one less
        // than the number of points, so change both together.
        const float angle = PI * (1.05f + 0.9f * static_cast<float>(i) / 8.0f);
        const glm::vec3 direction(std::cos(angle), std::sin(angle), 0.0f);
        MeshBuilder::Append(parts.body.colours[i % 2 == 0 ? MOTLEY : GOLD], MeshBuilder::Cone(1.5f, 4.0f, 10),
                            Along(neck + direction * 3.2f + glm::vec3(0, 0, -1.5f), angle));
    }

    AddHead(parts.head, 1.0f);

    // Each arm hangs from its shoulder down and out to the hand.
    for (int side = 0; side < 2; ++side) {
        const float sign = side == 0 ? -1.0f : 1.0f;
        const glm::vec3 hand(sign * 3.6f, -5.7f, -1.5f);
        // Along turns only about z, so the arm's reach toward the front comes from its centre's
        // offset and not from a tilt.
        const float angle = std::atan2(hand.y, hand.x);
        MeshBuilder::Append(parts.arms[side].colours[ROBE], MeshBuilder::Cylinder(1.5f, glm::length(hand), 10), Along(hand * 0.5f, angle));
        MeshBuilder::Append(parts.arms[side].colours[MOTLEY], MeshBuilder::Torus(1.6f, 0.45f, 12, 5),
                            Along(hand * 0.85f, angle) * glm::mat4(1.0f));
        MeshBuilder::Append(parts.arms[side].colours[SKIN], MeshBuilder::Sphere(1.6f, 10, 6), At(hand));
    }

    // The plushie: a fat little body and the jester's own head, small.
    const glm::vec2 doll[] = {{0.0f, 0.0f}, {3.0f, 0.0f}, {3.4f, 2.0f}, {2.4f, 4.0f}, {0.0f, 4.4f}};
    MeshBuilder::Append(parts.plushie.colours[MOTLEY], MeshBuilder::Lathe(doll, 14, true), glm::mat4(1.0f));
    JesterMeshes::Part dollHead;
    // AddHead builds around the neck origin, so the small head is made apart and then lifted to y
    // = 4, just under the body's top at 4.4. Append adds to what a colour already holds, which
    // keeps the body.
    AddHead(dollHead, 0.45f);
    for (int c = 0; c < COLOUR_COUNT; ++c)
        MeshBuilder::Append(parts.plushie.colours[c], dollHead.colours[c], At({0.0f, 4.0f, 0.0f}));
    return parts;
}
