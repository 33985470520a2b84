/*
 * Makes prop shapes by appending primitives to a fresh mesh, each with a transform that places it
 * in the prop's frame. The primitives are centred on their own origin and stand along +y, so an
 * upright cylinder is lifted by half its length to rest on a given height. The functions share no
 * state; meshes that belong together fit only because their numbers agree, through shared
 * constants for the drum and through matching literals elsewhere.
 */
#include "Source/environment/PropMeshes.h"

#include <cmath>

#include <glm/ext/matrix_transform.hpp>
#include <glm/gtc/constants.hpp>

#include "Engine/render/MeshBuilder.h"

using engine::render::MeshBuilder;
using engine::render::MeshData;

namespace {

constexpr float PI = glm::pi<float>();

glm::mat4 At(const glm::vec3& position) { return glm::translate(glm::mat4(1.0f), position); }

}  // namespace

MeshData PropMeshes::Stand(float height) {
    MeshData mesh;
    const glm::vec2 foot[] = {{0.0f, 0.0f}, {4.5f, 0.0f}, {4.5f, 0.8f}, {3.2f, 1.4f}, {1.0f, 1.8f}, {0.0f, 1.8f}};
    MeshBuilder::Append(mesh, MeshBuilder::Lathe(foot, 16), glm::mat4(1.0f));
    // The height is the post's length, not the stand's total: a height of 10 spans 1 to 11. Its
    // lower end is sunk into the foot, whose top is at 1.8, so the two join without a gap.
    MeshBuilder::Append(mesh, MeshBuilder::Cylinder(0.7f, height, 10), At({0.0f, height * 0.5f + 1.0f, 0.0f}));
    return mesh;
}

MeshData PropMeshes::GlobeSea() { return MeshBuilder::Sphere(5.0f, 20, 12); }

MeshData PropMeshes::GlobeLand() {
    MeshData mesh;
    // Blobs of land standing just out of the sea, scattered round the globe.
    const glm::vec3 spots[] = {{0.6f, 0.5f, -0.6f}, {-0.7f, 0.2f, -0.6f}, {0.2f, -0.5f, -0.8f},
                               {0.8f, -0.1f, 0.5f}, {-0.5f, 0.6f, 0.6f}, {-0.3f, -0.6f, 0.7f}};
    // The spots give directions only; normalizing puts each blob's centre 4 from the middle. With
    // a radius of 1.9, flattened to 1.52 along y, a blob rises between about 0.5 and 0.9 above the
    // sea's radius of 5.
    for (const glm::vec3& spot : spots)
        MeshBuilder::Append(mesh, MeshBuilder::Sphere(1.9f, 8, 5), glm::scale(At(glm::normalize(spot) * 4.0f), {1.0f, 0.8f, 1.0f}));
    return mesh;
}

MeshData PropMeshes::BrassRing(float radius) {
    return MeshBuilder::Torus(radius, 0.35f, 28, 6);
}

MeshData PropMeshes::HornTube() {
    MeshData mesh;
    // The tube curls from the mouthpiece at the left up into the bell at the right, widening as it goes.
    constexpr int STEPS = 9;
    glm::vec3 previous(0.0f);
    for (int i = 0; i < STEPS; ++i) {
        const float t = static_cast<float>(i) / (STEPS - 1);
        // Goes from 180 degrees at (-4, 0) down to 45 degrees at about (2.8, 1.7), along an
        // ellipse that is wider than it is high.
        const float angle = PI * (1.0f - 0.75f * t);
        const glm::vec3 at(4.0f * std::cos(angle), 2.4f * std::sin(angle), 0.0f);
        const float radius = 0.55f + 0.4f * t;
        // A sphere at each step rounds the joint, where two straight cylinders meeting at an angle
        // would leave a notch.
        MeshBuilder::Append(mesh, MeshBuilder::Sphere(radius, 12, 6), At(at));
        // The first step has no earlier point; without this test a cylinder would run from the
        // origin to the mouthpiece end.
        if (i > 0) {
            const glm::vec3 d = at - previous;
            const glm::mat4 along = glm::rotate(At((at + previous) * 0.5f), std::atan2(d.y, d.x) - PI * 0.5f, glm::vec3(0, 0, 1));
            MeshBuilder::Append(mesh, MeshBuilder::Cylinder(radius, glm::length(d), 12), along);
        }
        previous = at;
    }
    // Laid along x, this spans -5.2 to -3.8 and so overlaps the tube's first sphere at x = -4.
    MeshBuilder::Append(mesh, MeshBuilder::Cylinder(0.45f, 1.4f, 10),
                        glm::rotate(At({-4.5f, 0.0f, 0.0f}), PI * 0.5f, glm::vec3(0, 0, 1)));
    return mesh;
}

MeshData PropMeshes::HornBell() {
    // Opens along +y from the origin; the prop tilts it toward the upper right.
    const glm::vec2 bell[] = {{1.0f, 0.0f}, {1.3f, 1.5f}, {2.0f, 2.8f}, {3.4f, 3.8f}, {3.6f, 4.0f}, {0.0f, 3.3f}};
    return MeshBuilder::Lathe(bell, 18, true);
}

MeshData PropMeshes::LampPost() {
    MeshData mesh;
    // The post spans 1 to 15, ending below the shade's rim at 16.
    MeshBuilder::Append(mesh, MeshBuilder::Cylinder(0.5f, 14.0f, 10), At({0.0f, 8.0f, 0.0f}));
    const glm::vec2 shade[] = {{4.5f, 0.0f}, {2.0f, 3.2f}, {0.6f, 3.6f}, {0.0f, 3.6f}};
    MeshBuilder::Append(mesh, MeshBuilder::Lathe(shade, 14), At({0.0f, 16.0f, 0.0f}));
    return mesh;
}

MeshData PropMeshes::LampBulb() { return MeshBuilder::Sphere(1.8f, 14, 8); }

MeshData PropMeshes::CrystalGlass() { return MeshBuilder::Sphere(4.8f, 22, 14); }

MeshData PropMeshes::CrystalMist() {
    MeshData mesh;
    // A ring of small wisps round the middle, outside the card that floats there.
    for (int i = 0; i < 7; ++i) {
        const float angle = 2.0f * PI * static_cast<float>(i) / 7.0f;
        // The doubled angle makes the ring rise and fall twice per round. A wisp reaches at most
        // about 4.25 from the centre, so it stays within the glass radius of 4.8.
        MeshBuilder::Append(mesh, MeshBuilder::Sphere(0.85f, 8, 5), At({3.3f * std::cos(angle), 0.8f * std::sin(angle * 2.0f), 3.3f * std::sin(angle)}));
    }
    return mesh;
}

// Centred on the origin, unlike PlungerBox, which lifts its box by half its height; a change of
// size here moves the top and the bottom alike.
MeshData PropMeshes::JackBox() { return MeshBuilder::RoundedBox({9.0f, 8.0f, 9.0f}, 0.6f, 2); }

MeshData PropMeshes::JackHead() {
    MeshData mesh;
    MeshBuilder::Append(mesh, MeshBuilder::Sphere(2.6f, 14, 9), glm::mat4(1.0f));
    // The hat spans 1.6 to 5.6. At 1.6 the head is only about 2.05 in radius, so the hat's base of
    // 2.4 juts out as a brim.
    MeshBuilder::Append(mesh, MeshBuilder::Cone(2.4f, 4.0f, 12), At({0.0f, 3.6f, 0.0f}));
    return mesh;
}

MeshData PropMeshes::JackSpring() {
    MeshData mesh;
    // Four separate rings at heights 0.8, 2.0, 3.2 and 4.4 suggest a coil.
    for (int i = 0; i < 4; ++i)
        MeshBuilder::Append(mesh, MeshBuilder::Torus(1.4f, 0.3f, 14, 5), At({0.0f, 0.8f + 1.2f * static_cast<float>(i), 0.0f}));
    return mesh;
}

MeshData PropMeshes::ConfettiCannon() {
    MeshData mesh;
    MeshBuilder::Append(mesh, MeshBuilder::Cylinder(1.9f, 8.0f, 14), At({0.0f, 4.0f, 0.0f}));
    MeshBuilder::Append(mesh, MeshBuilder::Torus(2.0f, 0.45f, 14, 6), At({0.0f, 8.0f, 0.0f}));
    return mesh;
}

namespace {

// The drum stands on its rim, its axis toward the viewer, centred this high.
constexpr float DRUM_CENTRE_Y = 6.6f;
constexpr float DRUM_RADIUS = 4.4f;
constexpr float DRUM_DEPTH = 3.6f;

// The quarter turn takes +y to +z, away from the viewer. That is harmless for the cylinders and
// rings used with it, but a shape with a distinct top would show its underside.
glm::mat4 FacingViewer(const glm::vec3& at) { return glm::rotate(At(at), PI * 0.5f, glm::vec3(1, 0, 0)); }

}  // namespace

MeshData PropMeshes::DrumShell() {
    MeshData mesh;
    MeshBuilder::Append(mesh, MeshBuilder::Cylinder(DRUM_RADIUS, DRUM_DEPTH, 22), FacingViewer({0.0f, DRUM_CENTRE_Y, 0.0f}));
    // Two splayed legs hold it off the stand.
    for (float side : {-1.0f, 1.0f})
        MeshBuilder::Append(mesh, MeshBuilder::Cylinder(0.35f, 3.6f, 8),
                            glm::rotate(At({side * 2.2f, 1.8f, 0.0f}), side * 0.5f, glm::vec3(0, 0, 1)));
    return mesh;
}

MeshData PropMeshes::DrumHoops() {
    MeshData mesh;
    for (float side : {-1.0f, 1.0f})
        MeshBuilder::Append(mesh, MeshBuilder::Torus(DRUM_RADIUS + 0.1f, 0.42f, 24, 6),
                            FacingViewer({0.0f, DRUM_CENTRE_Y, side * DRUM_DEPTH * 0.5f}));
    return mesh;
}

MeshData PropMeshes::DrumSkin() {
    MeshData mesh;
    // The disc spans z -1.95 to -1.85, just in front of the shell's end at -1.8, so the two faces
    // don't flicker over each other.
    MeshBuilder::Append(mesh, MeshBuilder::Cylinder(DRUM_RADIUS - 0.15f, 0.1f, 22),
                        FacingViewer({0.0f, DRUM_CENTRE_Y, -DRUM_DEPTH * 0.5f - 0.1f}));
    return mesh;
}

MeshData PropMeshes::ViewerHead() {
    MeshData mesh;
    MeshBuilder::Append(mesh, MeshBuilder::RoundedBox({2.6f, 3.0f, 2.6f}, 0.3f, 2), At({0.0f, 0.0f, 0.0f}));
    // Its underside is at 3.4 - 1.9 = 1.5, exactly the top of the coin box; change one and the
    // other must follow.
    MeshBuilder::Append(mesh, MeshBuilder::RoundedBox({7.4f, 3.8f, 4.6f}, 1.2f, 3), At({0.0f, 3.4f, 0.0f}));
    // The eyepieces look out of the back, at whoever stands at the viewer; the lenses face the stage.
    for (float side : {-1.0f, 1.0f}) {
        MeshBuilder::Append(mesh, MeshBuilder::Cylinder(0.9f, 1.6f, 12), FacingViewer({side * 1.7f, 3.6f, -2.9f}));
        MeshBuilder::Append(mesh, MeshBuilder::Cylinder(1.3f, 1.2f, 12), FacingViewer({side * 1.9f, 3.4f, 2.6f}));
    }
    return mesh;
}

MeshData PropMeshes::PlungerBox() {
    MeshData mesh;
    MeshBuilder::Append(mesh, MeshBuilder::RoundedBox({7.0f, 4.6f, 5.0f}, 0.5f, 2), At({0.0f, 2.3f, 0.0f}));
    return mesh;
}

MeshData PropMeshes::PlungerHandle() {
    MeshData mesh;
    // The rod spans 4.2 to 8.6: it starts 0.4 below the box's top at 4.6 and ends at the
    // crossbar's centre.
    MeshBuilder::Append(mesh, MeshBuilder::Cylinder(0.35f, 4.4f, 8), At({0.0f, 6.4f, 0.0f}));
    MeshBuilder::Append(mesh, MeshBuilder::Cylinder(0.55f, 6.0f, 10),
                        glm::rotate(At({0.0f, 8.6f, 0.0f}), PI * 0.5f, glm::vec3(0, 0, 1)));
    return mesh;
}
