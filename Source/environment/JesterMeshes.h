#pragma once

#include "Engine/render/RenderDevice.h"

// The jester from plain shapes, in jointed parts so that it can turn its head, wave its arms and
// reel from hits: each part in its joint's own frame, one mesh per colour. The figure's frame has
// its feet at the origin, +y up, facing -z.
class JesterMeshes {
public:
    enum Colour { ROBE, MOTLEY, GOLD, SKIN, DARK, COLOUR_COUNT };
    struct Part {
        engine::render::MeshData colours[COLOUR_COUNT];
    };
    struct Parts {
        Part body;      // robe, ruff and buttons; frame at the feet
        Part head;      // face, features and hat; frame at the neck
        Part arms[2];   // left and right sleeve with its hand; frame at the shoulder
        Part plushie;   // the little jester doll; frame at its seat
    };

    static Parts Build();

    // The joints in the figure's frame.
    static constexpr float NECK_HEIGHT = 12.5f;
    static constexpr float SHOULDER_X = 5.4f;
    static constexpr float SHOULDER_HEIGHT = 10.2f;
    // The top of the hat's middle point in the figure's frame.
    static constexpr float HEIGHT = 29.4f;
};
