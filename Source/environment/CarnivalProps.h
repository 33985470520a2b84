#pragma once

#include <cstddef>

#include <glm/vec3.hpp>

namespace engine {
class Scene;
}  // namespace engine

// The props at the board's margins, built from primitives since there is no editor: a globe, the
// horn, a lamp, the crystal ball and a drum on the left; a jack-in-the-box, the confetti cannon, a
// tower viewer and a fireworks plunger on the right, above the coin jar, which zooms the view to
// itself and the goal coins when tapped. Each answers the pointer through the scene's interaction
// handler.
class CarnivalProps {
public:
    static constexpr const char* HANDLER_OBJECT_NAME = "EnvironmentInteraction";

    // Where each prop stands on the board, clear of the table under the hand grid.
    static constexpr glm::vec3 GLOBE_POSITION{-68.0f, 14.0f, -4.0f};
    static constexpr glm::vec3 HORN_POSITION{-66.0f, -22.0f, -4.0f};
    static constexpr glm::vec3 LAMP_POSITION{-92.0f, -28.0f, 2.0f};
    static constexpr glm::vec3 CRYSTAL_BALL_POSITION{-90.0f, 12.0f, -2.0f};
    static constexpr glm::vec3 JACK_IN_A_BOX_POSITION{64.0f, 8.0f, -4.0f};
    static constexpr glm::vec3 CONFETTI_POSITION{88.0f, -10.0f, -2.0f};
    static constexpr glm::vec3 DRUM_POSITION{-79.0f, -1.0f, -3.0f};
    static constexpr glm::vec3 VIEWER_POSITION{97.0f, 9.0f, -4.0f};
    static constexpr glm::vec3 PLUNGER_POSITION{80.0f, 14.0f, -4.0f};
    // Where the viewer's camera stands and the point it looks at: across the stage from the right,
    // at the jester, with the viewer itself in the corner of the picture to tap it back.
    static constexpr glm::vec3 VIEWER_CAMERA_POSITION{84.0f, 40.0f, -250.0f};
    static constexpr glm::vec3 VIEWER_CAMERA_TARGET{40.0f, 32.0f, 10.0f};
    // The jar's close view: the jar, the goal coins beside it and their texts.
    static constexpr glm::vec3 JAR_VIEW_CENTRE{70.0f, -12.0f, 0.0f};
    static constexpr float JAR_VIEW_ZOOM = -240.0f;
    // The fireworks the plunger sets off burst in the sky either side of the tent.
    static constexpr glm::vec3 FIREWORKS_POSITIONS[2] = {{-88.0f, 58.0f, 55.0f}, {88.0f, 58.0f, 55.0f}};
    static constexpr std::size_t FIREWORK_SPARKS = 40;

    // Adds the props and the interaction handler to a scene being built.
    static void Build(engine::Scene& scene);
};
