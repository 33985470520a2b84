#pragma once

#include "Engine/render/RenderDevice.h"

// A stand-in jester from plain shapes, facing the viewer behind the table: robe, ruff, face and
// a three-pointed hat with bells. One mesh per colour, in the jester's own frame: feet at the
// origin, +y up, facing -z.
class JesterPlaceholder {
public:
    struct Parts {
        engine::render::MeshData robe;    // purple
        engine::render::MeshData motley;  // red: hat points, ruff, nose
        engine::render::MeshData gold;    // bells, buttons, hat band
        engine::render::MeshData skin;    // face and hands
        engine::render::MeshData dark;    // eyes and mouth
    };

    static Parts Build();
    // The top of the hat's middle point in the jester's frame.
    static constexpr float HEIGHT = 29.4f;
};
