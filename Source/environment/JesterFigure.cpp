/*
 * Builds a jointed figure from child objects in Awake and poses it in Update from the state of
 * other components. The body carries the head and arms, so they inherit its turn, reel and
 * breathing, while the plushie and health bar hang from the root and don't follow it. FindLogic
 * looks up the sources in Start and needs the head that Awake made. In Update a new animator state
 * kicks the flinch spring, Look turns the head and hands back the body's share of the yaw, and the
 * spring's value then tilts the body and spreads the arms.
 */
#include "Source/environment/JesterFigure.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "Engine/core/Animator.h"
#include "Engine/core/Application.h"
#include "Engine/core/Camera.h"
#include "Engine/core/GameObject.h"
#include "Engine/core/Input.h"
#include "Engine/core/Layers.h"
#include "Engine/core/Material.h"
#include "Engine/core/Scene.h"
#include "Engine/core/Time.h"
#include "Engine/physics/BoxCollider.h"
#include "Engine/render/MeshBuilder.h"
#include "Engine/render/MeshRenderer.h"
#include "Engine/ui/FillImage.h"
#include "Source/characters/JokerHeadIKController.h"
#include "Source/characters/JokerPlushieManager.h"
#include "Source/environment/JesterMeshes.h"
#include "Source/ui/goals/JesterHealthGoalController.h"

using engine::Color;
using engine::GameObject;
using engine::render::MeshId;
using engine::render::RenderDevice;

namespace {

constexpr float BREATH_SPEED = 1.7f;
constexpr float BREATH_DEPTH = 0.018f;
constexpr float ARM_SWING = 1.6f;
constexpr glm::vec3 PLUSHIE_SEAT{-13.0f, 10.4f, -8.0f};
constexpr float PLUSHIE_SCALE = 0.7f;
constexpr glm::vec3 HEALTH_BAR_AT{17.0f, 21.0f, -2.0f};
constexpr int JESTER_LAYER = 8;

// Indexed by the JesterMeshes colour constants, so the order here must match theirs.
const Color COLOURS[JesterMeshes::COLOUR_COUNT] = {
    {0.45f, 0.17f, 0.60f, 1.0f}, {0.86f, 0.14f, 0.20f, 1.0f}, {0.98f, 0.74f, 0.22f, 1.0f},
    {0.99f, 0.93f, 0.85f, 1.0f}, {0.14f, 0.06f, 0.12f, 1.0f}};
// Each colour fills a block of texels, so the texture's smaller mip levels keep it unmixed.
constexpr int PALETTE_BLOCK = 16;
constexpr int PALETTE_WIDTH = JesterMeshes::COLOUR_COUNT * PALETTE_BLOCK;

struct JesterResources {
    RenderDevice* device = nullptr;
    MeshId body = 0, head = 0, arms[2] = {}, plushie = 0, bar = 0;
    engine::render::TextureId palette = 0;
};

// One mesh per joint: every colour's vertices sample their own texel of the palette, so a joint
// draws in one call.
MeshId Upload(RenderDevice& device, const JesterMeshes::Part& part) {
    engine::render::MeshData merged;
    for (int c = 0; c < JesterMeshes::COLOUR_COUNT; ++c) {
        // Copied because the part is const and its UVs are overwritten. Colour c samples the
        // middle of its block: for c = 1, u is 1.5 / COLOUR_COUNT, which lands on texel 24 of the
        // block spanning 16 to 31.
        engine::render::MeshData colour = part.colours[c];
        for (engine::render::MeshVertex& vertex : colour.vertices)
            vertex.uv = {(static_cast<float>(c) + 0.5f) / static_cast<float>(JesterMeshes::COLOUR_COUNT), 0.5f};
        engine::render::MeshBuilder::Append(merged, colour, glm::mat4(1.0f));
    }
    return device.CreateMesh(merged);
}

// Meshes live as long as the device; a reloaded scene reuses them.
const JesterResources& Resources() {
    static JesterResources r;
    RenderDevice& device = RenderDevice::Current();
    // Mesh and texture ids belong to the device that made them, so a different current device
    // rebuilds the whole set.
    if (r.device == &device) return r;
    r.device = &device;
    const JesterMeshes::Parts parts = JesterMeshes::Build();
    r.body = Upload(device, parts.body);
    r.head = Upload(device, parts.head);
    r.arms[0] = Upload(device, parts.arms[0]);
    r.arms[1] = Upload(device, parts.arms[1]);
    r.plushie = Upload(device, parts.plushie);
    // A unit bar whose left end is the origin, so scaling x fills it from the left.
    engine::render::MeshData bar;
    engine::render::MeshBuilder::Append(bar, engine::render::MeshBuilder::RoundedBox({1.0f, 1.0f, 1.0f}, 0.2f, 2),
                                        glm::translate(glm::mat4(1.0f), {0.5f, 0.0f, 0.0f}));
    r.bar = device.CreateMesh(bar);
    std::vector<std::uint8_t> texels(static_cast<std::size_t>(PALETTE_WIDTH * PALETTE_BLOCK * 4));
    for (int y = 0; y < PALETTE_BLOCK; ++y)
        for (int x = 0; x < PALETTE_WIDTH; ++x) {
            // Integer division picks the block: x from 0 to 15 reads colour 0, 16 to 31 colour 1.
            // Channels are rounded to bytes, so 0.45 becomes 115, and alpha is written as 255
            // whatever the table holds.
            const Color& colour = COLOURS[x / PALETTE_BLOCK];
            const float channels[] = {colour.r, colour.g, colour.b, 1.0f};
            for (int k = 0; k < 4; ++k)
                texels[static_cast<std::size_t>((y * PALETTE_WIDTH + x) * 4 + k)] = static_cast<std::uint8_t>(std::lround(channels[k] * 255.0f));
        }
    r.palette = device.CreateTexture(PALETTE_WIDTH, PALETTE_BLOCK, texels.data(), engine::render::TextureFormat::Rgba8Linear);
    return r;
}

std::shared_ptr<engine::Material> Paint(const std::string& name, const Color& color, const Color& glow = {0, 0, 0, 1}) {
    auto material = std::make_shared<engine::Material>(name);
    material->SetColor("_Color", color);
    material->SetColor("_EmissiveColor", glow);
    return material;
}

void Dress(GameObject* joint, MeshId mesh, const std::string& part) {
    // One material serves the joints of every figure, so changing it changes them all. Its colour
    // is white because the palette supplies the real colours.
    static const std::shared_ptr<engine::Material> motley = Paint("JesterMotley", Color(1.0f));
    joint->CreateChild(part)->AddComponent<engine::render::MeshRenderer>(motley, mesh, Resources().palette);
}

GameObject* Joint(GameObject* parent, const char* name, const glm::vec3& at) {
    GameObject* joint = parent->CreateChild(name);
    joint->GetTransform().localPosition = at;
    return joint;
}

}  // namespace

// Left is tested first, so a name holding both words counts as Left. Any name with neither,
// including an empty one, gives a pitch about x.
glm::vec2 JesterFigure::FlinchDirection(const std::string& clipName) {
    if (clipName.find("Left") != std::string::npos) return {1.0f, 0.0f};
    if (clipName.find("Right") != std::string::npos) return {-1.0f, 0.0f};
    return {0.0f, -1.0f};
}

void JesterFigure::Awake() {
    const JesterResources& r = Resources();
    GameObject* root = GetGameObject();
    body = Joint(root, "Body", glm::vec3(0.0f));
    Dress(body, r.body, "BodyMesh");
    head = Joint(body, "Head", {0.0f, JesterMeshes::NECK_HEIGHT, 0.0f});
    Dress(head, r.head, "HeadMesh");
    for (int side = 0; side < 2; ++side) {
        const float sign = side == 0 ? -1.0f : 1.0f;
        arms[side] = Joint(body, side == 0 ? "ArmLeft" : "ArmRight",
                           {sign * JesterMeshes::SHOULDER_X, JesterMeshes::SHOULDER_HEIGHT, 0.0f});
        Dress(arms[side], r.arms[side], "ArmMesh");
    }
    plushieSeat = Joint(root, "Plushie", PLUSHIE_SEAT);
    plushieSeat->GetTransform().localScale = glm::vec3(PLUSHIE_SCALE);
    Dress(plushieSeat, r.plushie, "PlushieMesh");

    GameObject* bar = Joint(root, "HealthBar", HEALTH_BAR_AT);
    GameObject* back = bar->CreateChild("Back");
    // The plate spans -0.3 to 14.3 in x against the fill's 0 to 14, leaving a 0.3 rim at both
    // ends. Its +0.3 in z sets it behind the fill, since the figure faces -z.
    back->GetTransform().localPosition = {-0.3f, 0.0f, 0.3f};
    back->GetTransform().localScale = {HEALTH_BAR_WIDTH + 0.6f, 3.0f, 0.6f};
    back->AddComponent<engine::render::MeshRenderer>(Paint("JesterHealthBack", {0.10f, 0.05f, 0.12f, 1.0f}), r.bar);
    healthFill = bar->CreateChild("Fill");
    healthFill->GetTransform().localScale = {HEALTH_BAR_WIDTH, 2.2f, 0.6f};
    healthFill->AddComponent<engine::render::MeshRenderer>(
        Paint("JesterHealthFill", {0.90f, 0.16f, 0.22f, 1.0f}, {0.35f, 0.04f, 0.06f, 1.0f}), r.bar);

    // Pointer rays for the props pass through the jester; it is on a layer of its own.
    if (engine::Layers::NameToLayer("Jester Collider") < 0 && engine::Layers::LayerToName(JESTER_LAYER).empty())
        engine::Layers::SetName(JESTER_LAYER, "Jester Collider");
    // If slot 8 already carries another name, the layer is never registered, the lookup stays
    // negative and the root keeps its current layer.
    if (const int layer = engine::Layers::NameToLayer("Jester Collider"); layer >= 0) root->SetLayer(layer);
    root->AddComponent<engine::BoxCollider>(glm::vec3(0.0f, 15.0f, 0.0f), glm::vec3(16.0f, 30.0f, 12.0f));

    // Update uses the spring without a null check, so it must exist before the first frame.
    flinch = std::make_unique<Spring>(0.0f, 0.0f, SpringConfig::Create(260.0f, 11.0f, 1.0f, 0.1f, 1e-3f));
}

void JesterFigure::Start() { FindLogic(); }

// Fills only references that are still empty, so ones set before Start are kept. The animator is
// taken from headLook's object, which is why headLook is looked up first.
void JesterFigure::FindLogic() {
    const engine::Scene* scene = GetGameObject()->GetScene();
    if (scene && !headLook) headLook = scene->FindComponentInChildren<JokerHeadIKController>();
    if (scene && !plushie) plushie = scene->FindComponentInChildren<JokerPlushieManager>();
    if (scene && !healthGoal) healthGoal = scene->FindComponentInChildren<JesterHealthGoalController>();
    if (!animator && headLook) animator = headLook->GetComponent<engine::Animator>();
    if (JokerHeadIKController* look = headLook.Get()) {
        // The head looks at the pointer's point on the board, through the camera the player sees.
        look->camera = &engine::Camera::Main();
        look->planeHeight = glm::vec3(0.0f);
        // Starts the gaze 30 units straight ahead of the head, along -z, so the figure begins
        // facing forward.
        look->currentLookLocation = head->GetTransform().GetPosition() + glm::vec3(0.0f, 0.0f, -30.0f);
    }
    // Takes the current count as already seen, so states entered before Start don't set off a
    // flinch.
    if (const engine::Animator* a = animator.Get()) seenHits = a->GetStateEnterCount();
}

// Turns the head and returns the body's yaw through the parameter. On an early return the body
// gets zero yaw and the head keeps its last rotation.
void JesterFigure::Look(float& bodyYaw) {
    bodyYaw = 0.0f;
    const JokerHeadIKController* look = headLook.Get();
    // A pointer that has not moved since the start says nothing of where the player is.
    const glm::vec2 pointer = engine::Input::GetPointerPosition();
    // The first call records the pointer, and any later difference latches pointerMoved for good,
    // even if the pointer returns to where it started.
    if (!pointerMoved) {
        if (!startPointer) startPointer = pointer;
        pointerMoved = pointer != *startPointer;
    }
    if (!look || !pointerMoved) return;
    const glm::vec3 d = look->currentLookLocation - head->GetTransform().GetPosition();
    // Keeps the forward distance at 1 or more, so a look point level with or behind the head still
    // gives a forward-facing angle.
    const float forward = std::max(-d.z, 1.0f);
    // For an offset of (10, -10, -10) the raw yaw is 45 degrees and is cut to 40, while the raw
    // pitch of about -35 is cut to -6.
    const float yaw = std::clamp(std::atan2(d.x, forward), -glm::radians(MAX_HEAD_YAW_DEGREES), glm::radians(MAX_HEAD_YAW_DEGREES));
    const float pitch = std::clamp(std::atan2(d.y, std::hypot(d.x, forward)), -glm::radians(MAX_HEAD_DROOP_DEGREES),
                                   glm::radians(MAX_HEAD_PITCH_DEGREES));
    // Facing -z, turning toward +x is a negative turn about +y.
    head->GetTransform().localRotation = glm::angleAxis(-yaw * look->headWeight, glm::vec3(0, 1, 0)) *
                                         glm::angleAxis(pitch * look->headWeight, glm::vec3(1, 0, 0));
    // The head is a child of the body, so this turn adds to the head's own.
    bodyYaw = -yaw * look->bodyWeight;
}

void JesterFigure::Update() {
    const float dt = engine::Time::DeltaTime();
    // Compares counts rather than clips, so the same clip entered twice still registers. Several
    // entries between two frames give one impulse.
    if (const engine::Animator* a = animator.Get(); a && a->GetStateEnterCount() != seenHits) {
        seenHits = a->GetStateEnterCount();
        // The new direction applies at once to whatever swing the spring still has from an earlier
        // hit.
        flinchDirection = FlinchDirection(a->GetCurrentClip() ? a->GetCurrentClip()->GetName() : std::string());
        flinch->AddImpulse(FLINCH_IMPULSE);
    }
    flinch->Tick(dt);

    float bodyYaw = 0.0f;
    Look(bodyYaw);
    const float reel = glm::radians(flinch->Get());
    // The rightmost rotation acts first, so the reel happens in the body's own frame and the yaw
    // then turns the result.
    body->GetTransform().localRotation = glm::angleAxis(bodyYaw, glm::vec3(0, 1, 0)) *
                                         glm::angleAxis(reel * flinchDirection.x, glm::vec3(0, 0, 1)) *
                                         glm::angleAxis(reel * flinchDirection.y, glm::vec3(1, 0, 0));
    const float seconds = engine::Time::TimeSinceStart();
    // Height varies between 0.982 and 1.018 over about 3.7 seconds. The body's origin is at its
    // base, so the base stays put while the head and shoulders rise.
    body->GetTransform().localScale = {1.0f, 1.0f + BREATH_DEPTH * std::sin(seconds * BREATH_SPEED), 1.0f};
    for (int side = 0; side < 2; ++side) {
        const float sign = side == 0 ? -1.0f : 1.0f;
        // Adding side shifts one arm's phase by a radian, so the two don't sway in step.
        const float idle = 0.06f * std::sin(seconds * BREATH_SPEED + static_cast<float>(side));
        // The absolute value spreads both arms outward whichever way the spring swings: a reel of
        // 10 degrees opens each by 16, plus the idle sway.
        arms[side]->GetTransform().localRotation = glm::angleAxis(sign * (std::abs(reel) * ARM_SWING + idle), glm::vec3(0, 0, 1));
    }

    if (const JokerPlushieManager* doll = plushie.Get())
        plushieSeat->GetTransform().localRotation = doll->GetTransform().localRotation;
    if (const JesterHealthGoalController* goal = healthGoal.Get(); goal && goal->filledBar) {
        const float fill = goal->filledBar->GetFillAmount();
        // The mesh starts at its origin, so only the right end moves: a fill of 0.5 gives a width
        // of 7.
        healthFill->GetTransform().localScale.x = HEALTH_BAR_WIDTH * fill;
        // An empty bar is hidden instead of drawn at zero width. This component sits on the root,
        // so it keeps running and can show the fill again.
        healthFill->SetActive(fill > 0.0f);
    }
}
