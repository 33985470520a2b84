#include "Source/environment/GoalSceneViews.h"

#include <memory>
#include <string>

#include <glm/ext/matrix_transform.hpp>

#include "Engine/core/GameObject.h"
#include "Engine/core/Material.h"
#include "Engine/core/Scene.h"
#include "Engine/render/MeshBuilder.h"
#include "Engine/render/MeshRenderer.h"
#include "Engine/ui/Canvas.h"
#include "Engine/ui/Label.h"
#include "Engine/ui/RectTransform.h"
#include "Source/dialogs/DialogManager.h"
#include "Source/environment/AscendButtonShower.h"
#include "Source/environment/GoalBar.h"
#include "Source/localization/StaticTextLocalizer.h"
#include "Source/ui/goals/AscendGoalController.h"
#include "Source/ui/goals/JesterHealthGoalController.h"
#include "Source/ui/goals/MainGoalControllerCoinHolder.h"
#include "Source/ui/widgets/MButton.h"
#include "Source/views/screens/ScreenKit.h"

using engine::Color;
using engine::GameObject;
using engine::render::MeshBuilder;
using engine::render::MeshData;
using engine::render::MeshId;
using engine::render::RenderDevice;

namespace {

// The coins stand in stacks at the right margin, below the confetti cannon and beside the jar, clear
// of the buttons in the screen's corner.
constexpr glm::vec3 COIN_STACKS_AT{74.0f, -27.0f, -3.0f};
constexpr float COIN_PITCH = 3.1f;
constexpr float COIN_THICKNESS = 0.8f;
constexpr glm::vec3 THRONE_AT{30.0f, 34.0f, 12.0f};
// The horn stands on the ascension platform.
constexpr glm::vec3 PLATFORM_AT{-66.0f, -23.6f, -4.0f};

// The goals' signs: small world-space cards whose units are this many world units, drawn in front
// of what they label. Their texts are the goal displays' own labels.
constexpr float SIGN_SCALE = 0.075f;
constexpr float SIGN_PIXELS_PER_UNIT = 1.0f;
const engine::Color SIGN_COLOR{0.10f, 0.07f, 0.20f, 0.82f};
// Above the coin stacks, below the confetti cannon.
constexpr glm::vec3 COIN_SIGN_AT{90.0f, -14.4f, -5.0f};
constexpr glm::vec2 COIN_SIGN_SIZE{420.0f, 92.0f};
// Under the jester's health bar.
constexpr glm::vec3 HEALTH_SIGN_AT{29.0f, 43.6f, 10.0f};
constexpr glm::vec2 HEALTH_SIGN_SIZE{300.0f, 54.0f};
// In the sky at the upper left, above the crystal ball; shown with the ascension platform.
constexpr glm::vec3 ASCEND_SIGN_AT{-83.0f, 45.0f, -6.0f};
constexpr glm::vec2 ASCEND_SIGN_SIZE{480.0f, 218.0f};
// The ascend button sits in the top corner, beside the chips held: the sign's shortest line.
constexpr glm::vec2 ASCEND_BUTTON_SIZE{170.0f, 54.0f};

struct GoalResources {
    RenderDevice* device = nullptr;
    MeshId coin = 0, trophy = 0, throne = 0, platform = 0;
};

glm::mat4 At(const glm::vec3& position) { return glm::translate(glm::mat4(1.0f), position); }

const GoalResources& Resources() {
    static GoalResources r;
    RenderDevice& device = RenderDevice::Current();
    if (r.device == &device) return r;
    r.device = &device;
    // A coin lies flat, seen edge-on from the board's front, so a stack reads as a column of rims.
    r.coin = device.CreateMesh(MeshBuilder::Cylinder(1.4f, COIN_THICKNESS * 0.85f, 14));

    MeshData trophy;
    const glm::vec2 cup[] = {{0.0f, 0.0f}, {2.6f, 0.0f}, {2.6f, 0.6f}, {0.7f, 1.2f}, {0.6f, 3.6f}, {2.8f, 5.0f}, {3.4f, 8.0f}, {0.0f, 7.4f}};
    MeshBuilder::Append(trophy, MeshBuilder::Lathe(cup, 16), glm::mat4(1.0f));
    for (float side : {-1.0f, 1.0f})
        MeshBuilder::Append(trophy, MeshBuilder::Torus(1.2f, 0.3f, 12, 5),
                            glm::rotate(At({side * 3.4f, 6.0f, 0.0f}), glm::radians(90.0f), glm::vec3(1, 0, 0)));
    r.trophy = device.CreateMesh(trophy);

    MeshData throne;
    MeshBuilder::Append(throne, MeshBuilder::RoundedBox({7.0f, 1.6f, 6.0f}, 0.4f, 2), At({0.0f, 3.0f, 0.0f}));
    MeshBuilder::Append(throne, MeshBuilder::RoundedBox({7.0f, 9.0f, 1.2f}, 0.4f, 2), At({0.0f, 7.0f, 2.6f}));
    for (float side : {-1.0f, 1.0f})
        MeshBuilder::Append(throne, MeshBuilder::Cylinder(0.5f, 3.0f, 8), At({side * 3.0f, 1.2f, -2.4f}));
    r.throne = device.CreateMesh(throne);

    const glm::vec2 disc[] = {{0.0f, 0.0f}, {9.0f, 0.0f}, {8.4f, 1.4f}, {0.0f, 1.4f}};
    r.platform = device.CreateMesh(MeshBuilder::Lathe(disc, 24));
    return r;
}

std::shared_ptr<engine::Material> Paint(const std::string& name, const Color& color, const Color& glow = {0, 0, 0, 1}) {
    auto material = std::make_shared<engine::Material>(name);
    material->SetColor("_Color", color);
    material->SetColor("_EmissiveColor", glow);
    return material;
}

void Dress(const engine::Scene& scene, const char* name, const glm::vec3& at, MeshId mesh, std::shared_ptr<engine::Material> material) {
    GameObject* object = scene.FindRoot(name);
    if (!object) return;
    object->GetTransform().localPosition = at;
    object->CreateChild("Look")->AddComponent<engine::render::MeshRenderer>(std::move(material), mesh);
}

void StackCoins(const engine::Scene& scene, const GoalResources& r) {
    GameObject* holderObject = scene.FindRoot("CoinHolder");
    const MainGoalControllerCoinHolder* holder = holderObject ? holderObject->GetComponent<MainGoalControllerCoinHolder>() : nullptr;
    if (!holder) return;
    const auto gold = Paint("GoalCoins", {1.0f, 0.80f, 0.26f, 1.0f}, {0.20f, 0.12f, 0.02f, 1.0f});
    const int perStack = std::max(1, static_cast<int>(holder->presetuppedCoinPrefabs.size()) / GoalSceneViews::COIN_STACKS);
    for (std::size_t i = 0; i < holder->presetuppedCoinPrefabs.size(); ++i) {
        GameObject* coin = holder->presetuppedCoinPrefabs[i].Get();
        if (!coin) continue;
        const int stack = static_cast<int>(i) / perStack, height = static_cast<int>(i) % perStack;
        // Each coin of a stack sits a little off the one below, as a hand-piled stack does.
        const float wobble = 0.18f * static_cast<float>((height * 7 + stack * 3) % 5 - 2);
        coin->GetTransform().localPosition =
            COIN_STACKS_AT + glm::vec3(stack * COIN_PITCH + wobble, height * COIN_THICKNESS, 0.0f);
        coin->CreateChild("Look")->AddComponent<engine::render::MeshRenderer>(gold, r.coin);
    }
}

// A sign standing at a world point: a world-space canvas with a dark rounded card.
engine::GameObject* Sign(GameObject* parent, const char* name, const glm::vec3& at, glm::vec2 size) {
    engine::RectTransform* rect = engine::RectTransform::Create(name, parent);
    GameObject* object = rect->GetGameObject();
    auto* canvas = object->AddComponent<engine::Canvas>();
    canvas->renderMode = engine::CanvasRenderMode::WorldSpace;
    canvas->dynamicPixelsPerUnit = SIGN_PIXELS_PER_UNIT;
    object->GetTransform().SetPosition(at);
    object->GetTransform().localScale = glm::vec3(SIGN_SCALE);
    rect->anchoredPosition = {object->GetTransform().localPosition.x, object->GetTransform().localPosition.y};
    rect->sizeDelta = size;
    ScreenKit::RoundedPanel(rect, SIGN_COLOR)->raycastTarget = false;
    return object;
}

// A line of a sign, a band of its card from top to top + height (in the sign's units).
engine::Label* Line(GameObject* sign, const char* name, float top, float height, float fontSize,
                    engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter) {
    engine::RectTransform* rect = engine::RectTransform::Create(name, sign);
    rect->SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    rect->pivot = {0.5f, 1.0f};
    rect->anchoredPosition = {0.0f, -top};
    rect->sizeDelta = {-24.0f, height};
    engine::Label* label = ScreenKit::Text(rect, fontSize, alignment);
    // A long translation or a large amount shrinks to its band rather than spilling off the sign.
    label->minFontSize = fontSize * 0.6f;
    return label;
}

void SignCoinHolder(const engine::Scene& scene) {
    GameObject* object = scene.FindRoot("CoinHolder");
    auto* holder = object ? object->GetComponent<MainGoalControllerCoinHolder>() : nullptr;
    if (!holder) return;
    GameObject* sign = Sign(object, "CoinGoalSign", COIN_SIGN_AT, COIN_SIGN_SIZE);
    holder->currentText = Line(sign, "Current", 4.0f, 42.0f, 32.0f);
    holder->totalText = Line(sign, "Total", 46.0f, 42.0f, 32.0f);
}

void SignJesterHealth(const engine::Scene& scene) {
    GameObject* object = scene.FindRoot("JesterHealth");
    auto* health = object ? object->GetComponent<JesterHealthGoalController>() : nullptr;
    if (!health) return;
    GameObject* sign = Sign(object, "JesterHealthSign", HEALTH_SIGN_AT, HEALTH_SIGN_SIZE);
    health->text = Line(sign, "Health", 3.0f, 48.0f, 36.0f);
}

void SignAscension(const engine::Scene& scene) {
    GameObject* object = scene.FindRoot("AscendPanel");
    auto* panel = object ? object->GetComponent<AscendGoalController>() : nullptr;
    GameObject* platform = scene.FindRoot("AscensionPlatform");
    if (!panel || !platform) return;
    // Shown while the platform is, once the first goal has opened the way to ascending.
    GameObject* sign = Sign(platform, "AscendSign", ASCEND_SIGN_AT, ASCEND_SIGN_SIZE);
    engine::Label* text = Line(sign, "Text", 6.0f, 138.0f, 32.0f, engine::TextAnchor::MiddleLeft);
    text->lineSpacing = 1.05f;
    panel->text = text;
    // The way to the next chip: the panel's fill, drawn as a bar over its figures.
    engine::RectTransform* track = engine::RectTransform::Create("ProgressBar", sign);
    track->SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    track->pivot = {0.5f, 1.0f};
    track->anchoredPosition = {0.0f, -148.0f};
    track->sizeDelta = {-24.0f, 16.0f};
    auto* bar = sign->AddComponent<GoalBar>();
    bar->source = panel->progressFill;
    bar->bar = ScreenKit::Bar(track, ScreenKit::PRIMARY_COLOR);
    panel->progressText = Line(sign, "Progress", 168.0f, 44.0f, 28.0f, engine::TextAnchor::MiddleLeft);

    DialogManager* dialogs = scene.FindComponentInChildren<DialogManager>(true);
    if (!dialogs) return;
    MButton* ascend = ScreenKit::Button(
        ScreenKit::Rect("AscendButton", sign, {1.0f, 1.0f}, {1.0f, 1.0f}, {-10.0f, -8.0f}, ASCEND_BUTTON_SIZE), "",
        ScreenKit::PRIMARY_COLOR, 30.0f);
    ascend->buttonText->GetGameObject()->AddComponent<StaticTextLocalizer>("ASCEND_BUTTON");
    sign->AddComponent<AscendButtonShower>()->button = ascend->GetGameObject();
    const engine::Ref<DialogManager> manager(dialogs);
    ascend->onClick.Subscribe([manager] {
        if (DialogManager* live = manager.Get()) live->ShowAscendDialog();
    });
}

}  // namespace

void GoalSceneViews::Build(engine::Scene& scene) {
    const GoalResources& r = Resources();
    StackCoins(scene, r);
    Dress(scene, "Trophy", THRONE_AT, r.trophy, Paint("Trophy", {1.0f, 0.78f, 0.20f, 1.0f}, {0.30f, 0.18f, 0.02f, 1.0f}));
    Dress(scene, "JesterThrone", THRONE_AT, r.throne, Paint("JesterThrone", {0.42f, 0.16f, 0.50f, 1.0f}));
    Dress(scene, "AscensionPlatform", PLATFORM_AT, r.platform,
          Paint("AscensionPlatform", {0.60f, 0.50f, 1.0f, 1.0f}, {0.30f, 0.22f, 0.60f, 1.0f}));
    Dress(scene, "AscensionPlatformLocked", PLATFORM_AT, r.platform, Paint("AscensionPlatformLocked", {0.22f, 0.20f, 0.28f, 1.0f}));
    SignCoinHolder(scene);
    SignJesterHealth(scene);
    SignAscension(scene);
}
