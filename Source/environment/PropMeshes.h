#pragma once

#include "Engine/render/RenderDevice.h"

// The shapes of the carnival's props, each in its own frame: standing on the origin with +y up,
// facing the viewer at -z, in world units. One mesh per colour.
class PropMeshes {
public:
    // A wooden stand: the foot every prop stands on.
    static engine::render::MeshData Stand(float height);
    // A globe: its sphere of sea, the land band round it and the brass meridian ring.
    static engine::render::MeshData GlobeSea();
    static engine::render::MeshData GlobeLand();
    static engine::render::MeshData BrassRing(float radius);
    // The horn: a curved brass tube that opens into a bell, pointing up and to the right.
    static engine::render::MeshData HornTube();
    static engine::render::MeshData HornBell();
    // The lamp: post and shade, and the bulb that glows.
    static engine::render::MeshData LampPost();
    static engine::render::MeshData LampBulb();
    // The crystal ball's glass and its claw base.
    static engine::render::MeshData CrystalGlass();
    static engine::render::MeshData CrystalMist();
    // The jack-in-the-box: the box and the head on its spring.
    static engine::render::MeshData JackBox();
    static engine::render::MeshData JackHead();
    static engine::render::MeshData JackSpring();
    // The confetti cannon's barrel.
    static engine::render::MeshData ConfettiCannon();
    // The bass drum: its shell and brass hoops facing the viewer, and the skin in front.
    static engine::render::MeshData DrumShell();
    static engine::render::MeshData DrumHoops();
    static engine::render::MeshData DrumSkin();
    // The tower viewer: its coin box and head with the two eyepieces toward the viewer.
    static engine::render::MeshData ViewerHead();
    // The fireworks plunger: the box and the T-handle on its rod.
    static engine::render::MeshData PlungerBox();
    static engine::render::MeshData PlungerHandle();
};
