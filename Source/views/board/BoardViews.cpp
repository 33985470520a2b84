/*
 * Adds the board's visible side to a scene that already holds its game objects. Build only creates
 * an object with this component; the work happens in Start, which places the hand grid, creates
 * the card renderer and the camera rig, gives the rows' sparks a renderer and finally makes the
 * particle effects and hands them to VfxManager. Other objects are looked up by component or by
 * name, and the steps that depend on a missing one are skipped or go without it.
 */
#include "Source/views/board/BoardViews.h"

#include <string_view>

#include "Engine/core/GameObject.h"
#include "Engine/core/ParticleSystem.h"
#include "Engine/core/Scene.h"
#include "Engine/core/Transform.h"
#include "Engine/particles/ParticleSystemRenderer.h"
#include "Source/ParticleSystemEventManager.h"
#include "Source/VfxManager.h"
#include "Source/environment/CameraMover.h"
#include "Source/environment/CarnivalStage.h"
#include "Source/environment/StageLayout.h"
#include "Source/game/HandsController.h"
#include "Source/views/board/BoardRenderer.h"
#include "Source/views/board/CardFaceTextures.h"

namespace {

// Searches depth first and tests the object before its children, so among equal names the first
// one met wins. The object must not be null.
engine::GameObject* FindByName(engine::GameObject* object, std::string_view name)
{
    if (object->GetName() == name) return object;
    for (std::size_t i = 0; i < object->GetChildCount(); ++i)
        if (engine::GameObject* found = FindByName(object->GetChild(i), name)) return found;
    return nullptr;
}

// Goes through the roots in the scene's order and returns null when no tree holds the name.
engine::GameObject* Find(const engine::Scene& scene, std::string_view name)
{
    for (engine::GameObject* root : scene.GetRootGameObjects())
        if (engine::GameObject* found = FindByName(root, name)) return found;
    return nullptr;
}

// The numbers that set one effect apart. toJester chooses only the texture and the blending; the
// place the particles fly to is passed to MakeEffect separately.
struct EffectLook {
    const char* name;
    engine::Color colorA, colorB;
    engine::MinMax size;
    float speed;
    float flySpeed;
    bool toJester;
};

// One effect's particles: thrown out from the spawn point, then flying home and landing there.
engine::Ref<ParticleSystemEventManager> MakeEffect(engine::GameObject& parent, const EffectLook& look,
                                                   engine::GameObject* target)
{
    engine::GameObject* object = parent.CreateChild(look.name);
    auto* system = object->AddComponent<engine::ParticleSystem>();
    system->startLifetime = engine::MinMax(3.0f, 3.5f);
    // The look's speed is the upper end and 60 percent of it the lower: the coins' 26 gives 15.6
    // to 26.
    system->startSpeed = engine::MinMax(look.speed * 0.6f, look.speed);
    system->startSize = look.size;
    system->startRotation = engine::MinMax(0.0f, 360.0f);
    system->startColorA = look.colorA;
    system->startColorB = look.colorB;
    system->shape = engine::ParticleSystem::Shape::Sphere;
    system->shapeRadius = 0.6f;
    system->flyTarget = target;
    system->flyDelay = 0.3f;
    system->flySpeed = look.flySpeed;
    system->flySteering = 7.0f;
    system->arrivalDistance = 1.5f;
    // The seed comes from the length of the name, so it is the same in each run: the 13 letters of
    // CoinParticles give 13 × 7919 = 102947.
    system->Seed(static_cast<std::uint32_t>(std::string_view(look.name).size() * 7919u));
    auto* renderer = object->AddComponent<engine::ParticleSystemRenderer>();
    // Additive blending makes overlapping sparks brighten each other, while coins cover what is
    // behind them.
    renderer->blend = look.toJester ? engine::render::BlendMode::Additive : engine::render::BlendMode::Alpha;
    renderer->texture = look.toJester ? CardFaceTextures::Shared().Spark() : CardFaceTextures::Shared().Coin();
    auto* manager = object->AddComponent<ParticleSystemEventManager>();
    manager->particleSystem = system;
    return engine::Ref<ParticleSystemEventManager>(manager);
}

}  // namespace

void BoardViews::Build(engine::Scene& scene) { scene.CreateObject("BoardViews")->AddComponent<BoardViews>(); }

void BoardViews::Start()
{
    const engine::Scene& scene = *GetGameObject()->GetScene();
    HandsController* hands = scene.FindComponentInChildren<HandsController>();
    // The grid's rows stand between z -1 and 1 as they grow; the whole grid lies just in front of
    // the table top, so even the farthest row never sinks into the wood.
    if (hands) hands->GetTransform().localPosition = {0.0f, 0.0f, StageLayout::TABLE_TOP_Z - 2.4f};
    auto* board = GetGameObject()->CreateChild("BoardRenderer")->AddComponent<BoardRenderer>();
    // This may be null; the renderer then draws cards but no captions.
    board->hands = hands;

    engine::GameObject* rigObject = GetGameObject()->CreateChild("CameraRig");
    rigObject->GetTransform().localPosition = StageLayout::CAMERA_RIG_POSITION;
    // The rig is switched off while the mover is added and given its bounds, so the mover is not
    // enabled before they are set.
    rigObject->SetActive(false);
    auto* rig = rigObject->AddComponent<CameraMover>();
    rig->worldBounds = {StageLayout::WORLD_BOUNDS_MIN.x, StageLayout::WORLD_BOUNDS_MIN.y, StageLayout::WORLD_BOUNDS_SIZE.x,
                        StageLayout::WORLD_BOUNDS_SIZE.y};
    rigObject->SetActive(true);
    rig->SetPositionAndZoomLevel(StageLayout::CAMERA_RIG_POSITION, StageLayout::CAMERA_DEFAULT_ZOOM);

    // Each row's burst of sparks when a flip enters the best hands.
    if (hands)
        for (const auto& row : hands->GetRows())
            if (engine::ParticleSystem* sparks = row ? row->topHandVfx.Get() : nullptr) {
                // The particle system already exists on the row; only its drawing is added here.
                // Rows that are null or have no such system are passed over.
                auto* renderer = sparks->GetGameObject()->AddComponent<engine::ParticleSystemRenderer>();
                renderer->texture = CardFaceTextures::Shared().Spark();
                renderer->blend = engine::render::BlendMode::Additive;
            }

    VfxManager* vfx = scene.FindComponentInChildren<VfxManager>();
    // Cards, camera and row sparks are finished by now, so a scene without VfxManager lacks only
    // the effects below.
    if (!vfx) return;
    // Both may be absent. The landing point is then null and the effect is still made, without a
    // target.
    engine::GameObject* jar = Find(scene, "CoinJar");
    engine::GameObject* jester = Find(scene, CarnivalStage::JESTER_OBJECT_NAME);
    // The jar's mouth and the jester's chest are where the particles land.
    engine::GameObject* jarMouth = jar ? jar->CreateChild("Mouth") : nullptr;
    // The jar's meshes are built in place, so its mouth is placed in the world.
    if (jarMouth)
        jarMouth->GetTransform().SetPosition(StageLayout::COIN_JAR_POSITION +
                                             glm::vec3(0.0f, StageLayout::COIN_JAR_HEIGHT * 0.75f, -2.0f));
    engine::GameObject* jesterChest = jester ? jester->CreateChild("Chest") : nullptr;
    // A local offset, so the landing point keeps its place on the jester when the jester moves.
    if (jesterChest) jesterChest->GetTransform().localPosition = {0.0f, 14.0f, -4.0f};
    vfx->jar = jar;

    engine::GameObject& root = *vfx->GetGameObject();
    const EffectLook coins{"CoinParticles", {1.0f, 0.84f, 0.25f, 1.0f}, {1.0f, 0.72f, 0.12f, 1.0f}, {3.0f, 3.8f}, 26.0f, 45.0f, false};
    vfx->coinParticles = MakeEffect(root, coins, jarMouth);
    // The entries are picked by index below, so a new or moved entry must be matched there.
    const EffectLook attacks[] = {
        {"SlashParticles", {1.0f, 0.35f, 0.25f, 1.0f}, {1.0f, 0.75f, 0.4f, 1.0f}, {2.4f, 3.0f}, 6.0f, 55.0f, true},
        {"MagicParticles", {0.62f, 0.45f, 1.0f, 1.0f}, {0.95f, 0.55f, 1.0f, 1.0f}, {2.2f, 2.8f}, 6.0f, 45.0f, true},
        {"FireballParticles", {1.0f, 0.55f, 0.12f, 1.0f}, {1.0f, 0.85f, 0.3f, 1.0f}, {2.6f, 3.2f}, 8.0f, 40.0f, true},
        {"RangedParticles", {0.45f, 0.95f, 0.45f, 1.0f}, {0.85f, 1.0f, 0.6f, 1.0f}, {1.2f, 1.6f}, 10.0f, 80.0f, true},
    };
    vfx->slashParticles = MakeEffect(root, attacks[0], jesterChest);
    vfx->magicParticles = MakeEffect(root, attacks[1], jesterChest);
    vfx->fireballParticles = MakeEffect(root, attacks[2], jesterChest);
    vfx->rangedParticles = MakeEffect(root, attacks[3], jesterChest);
    const EffectLook whirlwind{"WhirlwindParticles", {0.9f, 0.9f, 1.0f, 0.8f}, {0.7f, 0.8f, 1.0f, 0.6f}, {6.0f, 8.0f}, 0.5f, 1.0f, true};
    // No target is given, as the whirlwind does not fly home. Its flag still gives it the spark
    // texture and additive blending.
    vfx->whirlwindParticles = MakeEffect(root, whirlwind, nullptr);
    // Replaces the 3 to 3.5 seconds that MakeEffect sets, so it has to come after that call.
    vfx->whirlwindParticles->particleSystem->startLifetime = VfxManager::WHIRLWIND_LIFE_SEC;
}
