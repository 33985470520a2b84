#pragma once

#include <glm/vec3.hpp>

namespace engine {
class Scene;
}  // namespace engine

// The props at the board's margins, built from primitives since there is no editor: a globe, the
// horn, a lamp and the crystal ball on the left; a jack-in-the-box and the confetti cannon on the
// right, above the coin jar. Each answers the pointer through the scene's interaction handler.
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

    // Adds the props and the interaction handler to a scene being built.
    static void Build(engine::Scene& scene);
};
