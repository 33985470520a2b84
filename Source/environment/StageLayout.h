#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

// Where the carnival stage puts things, for every view that places itself against it. The board
// is the plane z = 0 seen from the front: the camera stands at negative z looking along +z with
// +y up, and the world's up, out of the board, is -z. Things nearer the viewer have smaller z.
struct StageLayout {
    // The hand grid lies on the board, centred on the origin.
    static constexpr float BOARD_PLANE_Z = 0.0f;
    static constexpr float HAND_GRID_WIDTH = 75.0f;
    static constexpr float HAND_GRID_HEIGHT = 60.0f;

    // The camera's default pose: the rig on the board at CAMERA_RIG_POSITION, the camera at local
    // (0, 0, CAMERA_DEFAULT_ZOOM) with identity rotation. The narrow field of view keeps the board
    // nearly flat while the depth of the scenery still gives a little parallax when panning. It
    // frames the grid with room for the top bar and the jester above it and the buttons below.
    static constexpr glm::vec3 CAMERA_RIG_POSITION{0.0f, 10.0f, BOARD_PLANE_Z};
    static constexpr float CAMERA_DEFAULT_ZOOM = -450.0f;
    static constexpr float CAMERA_FIELD_OF_VIEW = 15.0f;
    // The stage is framed for 16:9: a narrower screen (4:3, 5:4) keeps that width in view, signs at
    // the sides included, and shows more sky and floor instead.
    static constexpr float CAMERA_GATE_ASPECT = 16.0f / 9.0f;
    static constexpr float CAMERA_NEAR_CLIP = 1.0f;
    static constexpr float CAMERA_FAR_CLIP = 2000.0f;
    // The board the view may show when panning (x, y, width, height), wide enough for the default
    // view of a 16:9 screen.
    static constexpr glm::vec2 WORLD_BOUNDS_MIN{-110.0f, -50.0f};
    static constexpr glm::vec2 WORLD_BOUNDS_SIZE{220.0f, 120.0f};

    // The wooden table under the grid: its top face lies just behind the cards.
    static constexpr glm::vec2 TABLE_SIZE{88.0f, 70.0f};
    static constexpr float TABLE_TOP_Z = 1.0f;

    // The jester stands behind the grid's top edge, its feet hidden by the table.
    static constexpr glm::vec3 JESTER_POSITION{0.0f, 22.5f, 14.0f};
    static constexpr float JESTER_SCALE = 1.2f;
    // The coin jar sits at the right margin, beside the table.
    static constexpr glm::vec3 COIN_JAR_POSITION{62.0f, -20.0f, 0.0f};
    static constexpr float COIN_JAR_HEIGHT = 24.0f;

    // The tent behind the table and the sky behind it.
    static constexpr float TENT_Z = 60.0f;
    static constexpr float TENT_HALF_WIDTH = 78.0f;
    static constexpr float TENT_EAVE_Y = 40.0f;
    static constexpr float TENT_PEAK_Y = 112.0f;
    static constexpr float SKY_Z = 320.0f;
};
