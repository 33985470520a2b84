#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "Engine/core/Camera.h"
#include "Engine/core/Color.h"
#include "Engine/core/Component.h"
#include "Engine/core/GameObject.h"
#include "Engine/core/Ref.h"
#include "Engine/core/StackPool.h"
#include "Source/ui/floatingtext/FloatingText.h"

// The scene's floating texts: a pool of at most MAX_TEXTS in use, each returned (fadeTimeMs + 800) ms
// of scaled time after it was shown, and their per-frame step after every other update.
class FloatingTextController : public engine::Component {
public:
    static constexpr int MAX_TEXTS = 150;
    static constexpr float TEXT_WIDTH = 600.0f;
    static constexpr float TEXT_HEIGHT = 120.0f;
    // Parked texts wait here, off every screen.
    static inline const glm::vec3 PARKED_POSITION{-99999.0f, -99999.0f, 0.0f};

    // The scene's controller, set when it is created.
    static inline engine::Ref<FloatingTextController> instance;
    // The texts in use, in order of creation.
    static inline std::vector<engine::Ref<FloatingText>> spawnedList;

    // The camera the texts are placed for; none places them at their world point's x and y.
    const engine::Camera* camera = nullptr;

    // True while a text can be shown; false without a controller.
    static bool IsCanCreate();
    // Shows a text; nullptr when MAX_TEXTS are in use or the scene has no controller.
    static FloatingText* Create(const std::string& text, const glm::vec3& worldPos, const engine::Color& color, int size,
                                const glm::vec2& screenOffset, int fadeTimeMs);

    int CountInUse() const { return pool ? pool->CountActive() : 0; }

protected:
    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    FloatingText* MakeText();
    void Release(const engine::Ref<FloatingText>& text);
    bool CameraChanged();

    std::unique_ptr<engine::StackPool<FloatingText*>> pool;
    engine::Ref<engine::GameObject> canvas;
    std::optional<glm::vec3> lastCameraPosition;
    glm::quat lastCameraRotation{1.0f, 0.0f, 0.0f, 0.0f};
    float lastCameraFieldOfView = 0.0f;
};
