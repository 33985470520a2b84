/*
 * Builds the carnival scenery as a tree of mesh pieces under one object and animates its bulb
 * lights. Awake fetches the shared mesh and texture handles, poses the main camera, creates the
 * pieces and ends by calling Update so the first frame has valid bulb colours. Update turns the
 * clock into two brightness values and writes them to the bulb materials and the glow billboards.
 * Draw hands those billboards to the draw list together with the scene's lighting, and is reached
 * through the draw registry between OnEnable and OnDisable.
 */
#include "Source/environment/CarnivalStage.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "Engine/core/Application.h"
#include "Engine/core/Camera.h"
#include "Engine/core/GameObject.h"
#include "Engine/core/Material.h"
#include "Engine/core/Scene.h"
#include "Engine/core/Time.h"
#include "Engine/render/MeshRenderer.h"
#include "Engine/render/RenderDevice.h"
#include "Source/environment/CarnivalMeshes.h"
#include "Source/environment/JesterFigure.h"
#include "Source/environment/StageLayout.h"
#include "Source/environment/StageTextures.h"

using engine::Color;
using engine::Material;
using engine::render::MeshId;
using engine::render::RenderDevice;
using engine::render::TextureId;

namespace {

constexpr float BULB_PULSE_SPEED = 2.4f;
constexpr float GLOW_SIZE = 6.0f;
const Color BULB_LIGHT{1.0f, 0.72f, 0.36f, 1.0f};

// Meshes and textures live as long as the device; a reloaded scene reuses them.
struct StageResources {
    // The device the handles below came from, null until the first call to Resources.
    RenderDevice* device = nullptr;
    MeshId sky = 0, stars = 0, tent[2] = {}, tentFrame = 0, bulbs[2] = {}, tableTop = 0, tableFrame = 0, floor = 0;
    MeshId jarGlass = 0, jarCoins = 0, jarLid = 0, jarLabel = 0;
    TextureId skyTexture = 0, woodTexture = 0, glowTexture = 0;
};

// The image must hold four bytes per pixel, width times height of them, since only the pointer is
// passed on and no size is checked here.
TextureId Upload(RenderDevice& device, const StageTextures::Image& image, engine::render::TextureFormat format) {
    return device.CreateTexture(image.width, image.height, image.rgba.data(), format);
}

const StageResources& Resources() {
    static StageResources resources;
    RenderDevice& device = RenderDevice::Current();
    // Handles belong to one device, so a different device address falls through and overwrites
    // every field, while the same one returns the cached set without uploading again.
    if (resources.device == &device) return resources;
    resources.device = &device;
    resources.sky = device.CreateMesh(CarnivalMeshes::Sky());
    resources.stars = device.CreateMesh(CarnivalMeshes::Stars());
    for (int i = 0; i < 2; ++i) {
        resources.tent[i] = device.CreateMesh(CarnivalMeshes::TentStripes(i));
        resources.bulbs[i] = device.CreateMesh(CarnivalMeshes::Bulbs(i));
    }
    resources.tentFrame = device.CreateMesh(CarnivalMeshes::TentFrame());
    resources.floor = device.CreateMesh(CarnivalMeshes::StageFloor());
    resources.tableTop = device.CreateMesh(CarnivalMeshes::TableTop());
    resources.tableFrame = device.CreateMesh(CarnivalMeshes::TableFrame());
    resources.jarGlass = device.CreateMesh(CarnivalMeshes::JarGlass());
    resources.jarCoins = device.CreateMesh(CarnivalMeshes::JarCoins());
    resources.jarLid = device.CreateMesh(CarnivalMeshes::JarLid());
    resources.jarLabel = device.CreateMesh(CarnivalMeshes::JarLabel());
    resources.skyTexture = Upload(device, StageTextures::SkyGradient(), engine::render::TextureFormat::Rgba8Srgb);
    resources.woodTexture = Upload(device, StageTextures::WoodGrain(), engine::render::TextureFormat::Rgba8Srgb);
    // The glow is uploaded as linear, unlike the two colour textures, so its values are sampled
    // without sRGB decoding.
    resources.glowTexture = Upload(device, StageTextures::Glow(), engine::render::TextureFormat::Rgba8Linear);
    return resources;
}

std::shared_ptr<Material> Paint(const std::string& name, const Color& color) {
    auto material = std::make_shared<Material>(name);
    material->SetColor("_Color", color);
    return material;
}

}  // namespace

void CarnivalStage::Build(engine::Scene& scene) { scene.CreateObject(OBJECT_NAME)->AddComponent<CarnivalStage>(); }

void CarnivalStage::PlaceCamera(engine::Camera& camera) {
    camera.SetPosition(StageLayout::CAMERA_RIG_POSITION + glm::vec3(0.0f, 0.0f, StageLayout::CAMERA_DEFAULT_ZOOM));
    // The quaternion takes w first, so this is the identity: the camera is moved but not turned.
    camera.SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    camera.SetFieldOfView(StageLayout::CAMERA_FIELD_OF_VIEW);
    camera.SetGateAspect(StageLayout::CAMERA_GATE_ASPECT);
    camera.SetClipPlanes(StageLayout::CAMERA_NEAR_CLIP, StageLayout::CAMERA_FAR_CLIP);
}

float CarnivalStage::BulbBrightness(int group, float seconds) {
    // The sine is rescaled to 0..1 and half a turn separates the groups, so their brightnesses sum
    // to 1.55. At 0 seconds both are 0.775; a full pulse takes 2π / 2.4, about 2.6 seconds.
    const float wave = 0.5f + 0.5f * std::sin(seconds * BULB_PULSE_SPEED + (group == 0 ? 0.0f : 3.14159265f));
    return 0.55f + 0.45f * wave;
}

// Callers that leave out the last two arguments get an opaque, lit piece. The material is shared,
// not cloned, so a caller that keeps its pointer can go on changing the piece's colours.
engine::GameObject* CarnivalStage::AddPiece(engine::GameObject* parent, const std::string& name, MeshId mesh,
                                            std::shared_ptr<Material> material, TextureId texture, bool transparent, bool lit) {
    engine::GameObject* piece = parent->CreateChild(name);
    auto* renderer = piece->AddComponent<engine::render::MeshRenderer>(std::move(material), mesh, texture);
    renderer->SetTransparent(transparent);
    renderer->SetLit(lit);
    return piece;
}

void CarnivalStage::Awake() {
    const StageResources& r = Resources();
    engine::GameObject* root = GetGameObject();
    PlaceCamera(engine::Camera::Main());

    // Sky and stars are unlit, so the stage light set in Draw does not shade them.
    AddPiece(root, "Sky", r.sky, Paint("Sky", Color(1.0f)), r.skyTexture, false, false);
    AddPiece(root, "Stars", r.stars, Paint("Stars", {1.0f, 0.94f, 0.82f, 1.0f}), engine::render::WHITE_TEXTURE, false, false);
    AddPiece(root, "TentRed", r.tent[0], Paint("TentRed", {0.80f, 0.12f, 0.16f, 1.0f}), engine::render::WHITE_TEXTURE);
    AddPiece(root, "TentCream", r.tent[1], Paint("TentCream", {0.97f, 0.90f, 0.76f, 1.0f}), engine::render::WHITE_TEXTURE);
    AddPiece(root, "TentFrame", r.tentFrame, Paint("TentFrame", {0.32f, 0.18f, 0.10f, 1.0f}), engine::render::WHITE_TEXTURE);
    for (int i = 0; i < 2; ++i) {
        // Kept in a member as well as given to the piece, because Update rewrites its emissive
        // colour. Both entries must be filled before Update first runs, as it dereferences them
        // unchecked.
        bulbMaterials[i] = Paint("Bulbs" + std::to_string(i), {1.0f, 0.88f, 0.62f, 1.0f});
        AddPiece(root, "Bulbs" + std::to_string(i), r.bulbs[i], bulbMaterials[i], engine::render::WHITE_TEXTURE);
    }
    AddPiece(root, "StageFloor", r.floor, Paint("StageFloor", {0.62f, 0.47f, 0.42f, 1.0f}), r.woodTexture);
    AddPiece(root, "TableFrame", r.tableFrame, Paint("TableFrame", {0.55f, 0.42f, 0.36f, 1.0f}), r.woodTexture);
    AddPiece(root, "TableTop", r.tableTop, Paint("TableTop", Color(1.0f)), r.woodTexture);

    engine::GameObject* jester = root->CreateChild(JESTER_OBJECT_NAME);
    jester->GetTransform().localPosition = StageLayout::JESTER_POSITION;
    jester->GetTransform().localScale = glm::vec3(StageLayout::JESTER_SCALE);
    jester->AddComponent<JesterFigure>();

    engine::GameObject* jar = root->CreateChild("CoinJar");
    auto coins = Paint("JarCoins", {1.0f, 0.78f, 0.22f, 1.0f});
    // A constant emissive colour keeps the coins slightly bright whatever light falls on them.
    coins->SetColor("_EmissiveColor", {0.22f, 0.14f, 0.02f, 1.0f});
    AddPiece(jar, "Coins", r.jarCoins, coins, engine::render::WHITE_TEXTURE);
    AddPiece(jar, "Lid", r.jarLid, Paint("JarLid", {0.78f, 0.56f, 0.26f, 1.0f}), engine::render::WHITE_TEXTURE);
    AddPiece(jar, "Label", r.jarLabel, Paint("JarLabel", {0.95f, 0.88f, 0.70f, 1.0f}), engine::render::WHITE_TEXTURE);
    // The only piece added as transparent; its alpha of 0.26 lets the coins show through.
    AddPiece(jar, "Glass", r.jarGlass, Paint("JarGlass", {0.78f, 0.92f, 1.0f, 0.26f}), engine::render::WHITE_TEXTURE, true);

    glowTexture = r.glowTexture;
    for (const glm::vec3& position : CarnivalMeshes::BulbPositions())
        glows.push_back({position - glm::vec3(0.0f, 0.0f, 0.5f), GLOW_SIZE, 0.0f, BULB_LIGHT});
    // Must stay last: it needs the bulb materials and the filled glow list.
    Update();
}

// The registry is given this object's own pointer, so OnDisable has to take it out again before
// the component goes away.
void CarnivalStage::OnEnable() { engine::render::DrawRegistry::Add(this); }

void CarnivalStage::OnDisable() { engine::render::DrawRegistry::Remove(this); }

void CarnivalStage::Update() {
    // Without a running application the clock is not read and the pulse stays at its 0 second
    // value. Unscaled time keeps the bulbs pulsing when game time is slowed or paused.
    const float seconds = engine::Application::TryCurrent() ? engine::Time::UnscaledTimeSinceStart() : 0.0f;
    float brightness[2];
    for (int group = 0; group < 2; ++group) {
        brightness[group] = BulbBrightness(group, seconds);
        bulbMaterials[group]->SetColor("_EmissiveColor", BULB_LIGHT * brightness[group]);
    }
    for (std::size_t i = 0; i < glows.size(); ++i) {
        // A glow's group is its index parity, so the order of BulbPositions decides which glows
        // pulse together.
        const float b = brightness[i % 2];
        // Maps brightness 0.55..1 to alpha 0.35..0.85; 0.775 gives 0.6. The 0.55 and 0.45 repeat
        // the constants in BulbBrightness and must change with them.
        glows[i].color = {BULB_LIGHT.r, BULB_LIGHT.g, BULB_LIGHT.b, 0.35f + 0.5f * (b - 0.55f) / 0.45f};
        // Size follows more gently, from 5.79 at the dimmest to 6.6 at the brightest.
        glows[i].size = GLOW_SIZE * (0.8f + 0.3f * b);
    }
}

void CarnivalStage::Draw(engine::render::DrawList& list) {
    // The light and clear colour are assigned, not added, so they replace whatever the list held
    // before. The direction is normalised because the written vector is about 0.994 long.
    list.lighting.lightDirection = glm::normalize(glm::vec3(0.35f, -0.55f, 0.75f));
    list.lighting.lightColor = {1.0f, 0.93f, 0.82f, 1.0f};
    list.lighting.ambientColor = {0.42f, 0.36f, 0.55f, 1.0f};
    list.clearColor = {0.05f, 0.03f, 0.14f, 1.0f};
    list.AddBillboards(glowTexture, engine::render::BlendMode::Additive, glows);
}
