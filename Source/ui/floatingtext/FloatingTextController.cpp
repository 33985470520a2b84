/*
 * Hands out pooled floating texts, drives them each frame and takes them back when their time is
 * up. Create gets a text from the pool, starts its use, adds it to spawnedList and sets a timer
 * that calls Release; LateUpdate walks the same list. The static functions reach the controller
 * through instance, which Awake sets and OnDestroy resets, so without a live controller no text is
 * made.
 */
#include "Source/ui/floatingtext/FloatingTextController.h"

#include <algorithm>

#include "Engine/core/GameObject.h"
#include "Engine/core/Transform.h"
#include "Engine/ui/Canvas.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/TextLabel.h"
#include "Source/lib/timers/GoodTimer.h"
#include "Source/ui/widgets/CanvasOrder.h"

bool FloatingTextController::IsCanCreate() {
    const FloatingTextController* controller = instance.Get();
    return controller && controller->CountInUse() < MAX_TEXTS;
}

// Returns null when there is no controller or MAX_TEXTS texts are in use, so callers must check
// the result before using it.
FloatingText* FloatingTextController::Create(const std::string& text, const glm::vec3& worldPos,
                                             const engine::Color& color, int size, const glm::vec2& screenOffset,
                                             int fadeTimeMs) {
    FloatingTextController* controller = instance.Get();
    if (!controller || controller->CountInUse() >= MAX_TEXTS) return nullptr;
    FloatingText* floatingText = controller->pool->Get();
    floatingText->OnEnableCall();
    spawnedList.emplace_back(floatingText);
    // Also raises the flag that gets the text placed on the next LateUpdate; without it a text
    // would stay at its parked position until the camera moved.
    floatingText->SetWorldPos(worldPos);
    floatingText->SetText(text);
    floatingText->SetColor(color);
    floatingText->SetTextSize(size);
    floatingText->SetOffset(screenOffset);
    floatingText->fadeTimeMs = fadeTimeMs;
    const engine::Ref<FloatingTextController> self(controller);
    const engine::Ref<FloatingText> shown(floatingText);
    // A fadeTimeMs of 1200 returns the text after (1200 + 800) / 1000 = 2 seconds. The shrink
    // starts after fadeTimeS, 1.2 by default, which leaves it 0.8 seconds to play. The weak
    // handles let the timer outlive the controller or the text.
    GoodTimer::Create(static_cast<float>(fadeTimeMs + 800) / 1000.0f, [self, shown] {
        if (FloatingTextController* live = self.Get()) live->Release(shown);
    });
    return floatingText;
}

void FloatingTextController::Awake() {
    instance = this;
    // The texts are drawn on a screen canvas of their own, over the board and under the panels.
    engine::GameObject* canvasObject = GetGameObject()->CreateChild("FloatingTextCanvas");
    canvasObject->AddComponent<engine::RectTransform>();
    canvasObject->AddComponent<engine::Canvas>()->sortingOrder = CanvasOrder::BOARD_INTERFACE;
    canvas = canvasObject;
    engine::StackPool<FloatingText*>::Hooks hooks;
    hooks.create = [this] { return MakeText(); };
    hooks.onRelease = [](FloatingText*& text) {
        text->GetTransform().SetPosition(PARKED_POSITION);
        if (auto* rect = text->GetComponent<engine::RectTransform>()) rect->anchoredPosition = PARKED_POSITION;
        // A parked text lays out nothing while it waits.
        text->SetText("");
    };
    hooks.onDestroy = [](FloatingText*& text) { text->GetGameObject()->Destroy(); };
    pool = std::make_unique<engine::StackPool<FloatingText*>>(std::move(hooks), true, 10, MAX_TEXTS);
}

void FloatingTextController::LateUpdate() {
    // Asked once before the walk, because the call overwrites the remembered camera state and
    // asking per text would tell only the first one of a move.
    const bool cameraChanged = CameraChanged();
    // Timers release texts in their own update, never during this walk; the copy keeps it safe anyway.
    const std::vector<engine::Ref<FloatingText>> inUse = spawnedList;
    for (const auto& ref : inUse)
        if (FloatingText* text = ref.Get()) text->LateUpdateCall(cameraChanged, camera);
}

void FloatingTextController::OnDestroy() {
    spawnedList.clear();
    // Another controller's Awake may have taken over instance already, and that registration must
    // stay.
    if (instance == engine::Ref<FloatingTextController>(this)) instance.Reset();
}

FloatingText* FloatingTextController::MakeText() {
    // Falls back to the controller's own object when the canvas is gone.
    engine::GameObject* parent = canvas.Get() ? canvas.Get() : GetGameObject();
    engine::GameObject* object = parent->CreateChild("FloatingText");
    // Placed by its centre from the canvas's lower-left corner, wide enough for any amount.
    auto* rect = object->AddComponent<engine::RectTransform>();
    rect->SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
    rect->sizeDelta = {TEXT_WIDTH, TEXT_HEIGHT};
    rect->anchoredPosition = PARKED_POSITION;
    object->GetTransform().SetPosition(PARKED_POSITION);
    auto* label = object->AddComponent<engine::TextLabel>();
    label->alignment = engine::TextAnchor::MiddleCenter;
    label->wrap = false;
    label->bold = true;
    auto* text = object->AddComponent<FloatingText>();
    text->text = label;
    return text;
}

// Acts only on a text still in spawnedList, so a repeated release, or one after OnDestroy cleared
// the list, does not reach the pool. A text destroyed in the meantime is not given back either.
void FloatingTextController::Release(const engine::Ref<FloatingText>& text) {
    const auto found = std::find(spawnedList.begin(), spawnedList.end(), text);
    if (found == spawnedList.end()) return;
    spawnedList.erase(found);
    if (FloatingText* live = text.Get()) pool->Release(live);
}

// Compares the camera's position, rotation and field of view with those stored by the previous
// call, then stores the current ones. An empty lastCameraPosition counts as a change, so the first
// call with a camera returns true. Without a camera it returns false, and texts are placed only
// when their world point is set.
bool FloatingTextController::CameraChanged() {
    if (!camera) return false;
    const bool changed = !lastCameraPosition || *lastCameraPosition != camera->GetPosition() ||
                         lastCameraRotation != camera->GetRotation() ||
                         lastCameraFieldOfView != camera->GetFieldOfView();
    lastCameraPosition = camera->GetPosition();
    lastCameraRotation = camera->GetRotation();
    lastCameraFieldOfView = camera->GetFieldOfView();
    return changed;
}
