#pragma once

#include <memory>
#include <optional>
#include <string>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "Engine/core/Component.h"
#include "Engine/core/Ref.h"
#include "Source/Springs/Spring.h"

namespace engine {
class Animator;
class GameObject;
}  // namespace engine
class JesterHealthGoalController;
class JokerHeadIKController;
class JokerPlushieManager;

// The jester on stage: a jointed figure that turns its head to the pointer, reels from each hit
// (the way the hit animation drawn for it says), breathes while idle, holds its wobbling plushie
// and shows its health goal as a bar at its side. It only reads the jester's logic components.
class JesterFigure : public engine::Component {
public:
    static constexpr float MAX_HEAD_YAW_DEGREES = 40.0f;
    static constexpr float MAX_HEAD_PITCH_DEGREES = 15.0f;
    // Looking down at the board it only nods, so its face stays turned to the light and the player.
    static constexpr float MAX_HEAD_DROOP_DEGREES = 6.0f;
    // Degrees per solver step a hit throws the body over by.
    static constexpr float FLINCH_IMPULSE = 0.35f;
    static constexpr float HEALTH_BAR_WIDTH = 14.0f;

    // How a hit clip throws the body: roll about z and pitch about x, in units of the flinch.
    static glm::vec2 FlinchDirection(const std::string& clipName);

    // The logic the figure reads; found in the scene when the figure starts, settable for tests.
    engine::Ref<JokerHeadIKController> headLook;
    engine::Ref<engine::Animator> animator;
    engine::Ref<JokerPlushieManager> plushie;
    engine::Ref<JesterHealthGoalController> healthGoal;

    engine::GameObject* GetHead() const { return head; }
    engine::GameObject* GetBody() const { return body; }
    engine::GameObject* GetHealthFill() const { return healthFill; }
    float GetFlinch() const { return flinch ? flinch->Get() : 0.0f; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void FindLogic();
    void Look(float& bodyYaw);

    engine::GameObject* body = nullptr;
    engine::GameObject* head = nullptr;
    engine::GameObject* arms[2] = {};
    engine::GameObject* plushieSeat = nullptr;
    engine::GameObject* healthFill = nullptr;
    std::unique_ptr<Spring> flinch;
    glm::vec2 flinchDirection{1.0f, 0.0f};
    int seenHits = 0;
    std::optional<glm::vec2> startPointer;
    bool pointerMoved = false;
};
