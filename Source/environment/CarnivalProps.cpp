/*
 * Builds the interactive props of the carnival stage as scene objects. Build fetches the shared
 * meshes once and passes them to one function per prop, which assembles a scaled root with a hit
 * box, hangs painted pieces and moving pivots under it, and wires these into the component that
 * answers the player. The jar differs: it is an invisible box with a zoom target and has no mesh.
 * Pieces that should move sit under their own child object, so that a controller can move them
 * while stand and hit box stay still.
 */
#include "Source/environment/CarnivalProps.h"

#include <memory>
#include <string>

#include <glm/gtc/quaternion.hpp>

#include "Engine/audio/AudioSource.h"
#include "Engine/core/GameObject.h"
#include "Engine/core/Material.h"
#include "Engine/core/ParticleSystem.h"
#include "Engine/core/Scene.h"
#include "Engine/particles/ParticleSystemRenderer.h"
#include "Engine/physics/BoxCollider.h"
#include "Engine/physics/SphereCollider.h"
#include "Engine/render/MeshRenderer.h"
#include "Source/CardController.h"
#include "Source/core/AudioManager.h"
#include "Source/environment/BurstOnEnable.h"
#include "Source/environment/PropMeshes.h"
#include "Source/environment/SpinSound.h"
#include "Source/environment/StageLayout.h"
#include "Source/environment/props/CrystalBallGlobeController.h"
#include "Source/environment/props/EnvironmentInteractionHandler.h"
#include "Source/environment/props/HornController.h"
#include "Source/environment/props/LampController.h"
#include "Source/environment/props/ObjectCameraAnchorHelper.h"
#include "Source/environment/props/ObjectZoomHelper.h"
#include "Source/environment/props/SpringAnimatorInteractable.h"
#include "Source/environment/props/TappableObject.h"
#include "Source/environment/props/TriggerParticlesInteractable.h"
#include "Source/environment/props/WiredEventInteractable.h"
#include "Source/views/board/CardFaceTextures.h"

using engine::Color;
using engine::GameObject;
using engine::render::MeshId;
using engine::render::RenderDevice;

namespace {

// Meshes live as long as the device; a reloaded scene reuses them.
struct PropResources {
    RenderDevice* device = nullptr;
    MeshId stand = 0, tallStand = 0, sea = 0, land = 0, ring = 0, hornTube = 0, hornBell = 0, lampPost = 0, lampBulb = 0;
    MeshId crystal = 0, mist = 0, jackBox = 0, jackHead = 0, jackSpring = 0, cannon = 0;
    MeshId shortStand = 0, viewerStand = 0, drumShell = 0, drumHoops = 0, drumSkin = 0, viewerHead = 0;
    MeshId plungerBox = 0, plungerHandle = 0;
};

// Creates the meshes on first use and again whenever the current device is a different object,
// since mesh ids belong to the device that issued them. Otherwise the same ids are returned. The
// reference points to a static, so it stays valid after the call, but its contents change with the
// device.
const PropResources& Resources() {
    static PropResources r;
    RenderDevice& device = RenderDevice::Current();
    if (r.device == &device) return r;
    r.device = &device;
    r.stand = device.CreateMesh(PropMeshes::Stand(4.0f));
    r.tallStand = device.CreateMesh(PropMeshes::Stand(7.0f));
    r.sea = device.CreateMesh(PropMeshes::GlobeSea());
    r.land = device.CreateMesh(PropMeshes::GlobeLand());
    r.ring = device.CreateMesh(PropMeshes::BrassRing(5.8f));
    r.hornTube = device.CreateMesh(PropMeshes::HornTube());
    r.hornBell = device.CreateMesh(PropMeshes::HornBell());
    r.lampPost = device.CreateMesh(PropMeshes::LampPost());
    r.lampBulb = device.CreateMesh(PropMeshes::LampBulb());
    r.crystal = device.CreateMesh(PropMeshes::CrystalGlass());
    r.mist = device.CreateMesh(PropMeshes::CrystalMist());
    r.jackBox = device.CreateMesh(PropMeshes::JackBox());
    r.jackHead = device.CreateMesh(PropMeshes::JackHead());
    r.jackSpring = device.CreateMesh(PropMeshes::JackSpring());
    r.cannon = device.CreateMesh(PropMeshes::ConfettiCannon());
    r.shortStand = device.CreateMesh(PropMeshes::Stand(0.6f));
    r.viewerStand = device.CreateMesh(PropMeshes::Stand(17.0f));
    r.drumShell = device.CreateMesh(PropMeshes::DrumShell());
    r.drumHoops = device.CreateMesh(PropMeshes::DrumHoops());
    r.drumSkin = device.CreateMesh(PropMeshes::DrumSkin());
    r.viewerHead = device.CreateMesh(PropMeshes::ViewerHead());
    r.plungerBox = device.CreateMesh(PropMeshes::PlungerBox());
    r.plungerHandle = device.CreateMesh(PropMeshes::PlungerHandle());
    return r;
}

// The props are modelled at a handy size and drawn larger, to read from across the room.
constexpr float PROP_SCALE = 1.35f;
// The card in the crystal ball fits inside its glass.
constexpr float CRYSTAL_CARD_SCALE = 0.9f;
const Color WOOD{0.42f, 0.26f, 0.16f, 1.0f};
const Color BRASS{0.92f, 0.68f, 0.26f, 1.0f};

// Makes a new material on each call, so a controller that changes the colour or glow of one piece
// leaves the others alone. Pieces meant to look alike can share one by passing the same pointer,
// as the horn does. The default glow is black, which adds no light.
std::shared_ptr<engine::Material> Paint(const std::string& name, const Color& color, const Color& glow = {0, 0, 0, 1}) {
    auto material = std::make_shared<engine::Material>(name);
    material->SetColor("_Color", color);
    material->SetColor("_EmissiveColor", glow);
    return material;
}

// Each piece becomes a child object of its own at the parent's origin. The renderer is returned so
// that the caller can move the piece or hand it to a controller.
engine::render::MeshRenderer* AddPiece(GameObject* parent, const std::string& name, MeshId mesh,
                                       std::shared_ptr<engine::Material> material, bool transparent = false) {
    auto* renderer = parent->CreateChild(name)->AddComponent<engine::render::MeshRenderer>(std::move(material), mesh);
    renderer->SetTransparent(transparent);
    return renderer;
}

// The hit box is given in the prop's own unscaled units, like the offsets of its pieces. The
// lamp's box, centred at height 11 and 22 high, reaches from 0 to 22 and so takes in the bulb at
// 15.6.
GameObject* AddProp(engine::Scene& scene, const char* name, const glm::vec3& at, const glm::vec3& hitCenter, const glm::vec3& hitSize) {
    GameObject* prop = scene.CreateObject(name);
    prop->GetTransform().localPosition = at;
    prop->GetTransform().localScale = glm::vec3(PROP_SCALE);
    prop->AddComponent<engine::BoxCollider>(hitCenter, hitSize);
    return prop;
}

// Sets up a burst but emits nothing itself; the component that receives the returned reference
// decides when. The position is local to the parent, so a burst under a tilted barrel or mouth
// starts at its tilted end.
engine::Ref<engine::ParticleSystem> AddBurst(GameObject* parent, const glm::vec3& at, const Color& a, const Color& b,
                                             float speed, engine::render::TextureId texture) {
    GameObject* object = parent->CreateChild("Burst");
    object->GetTransform().localPosition = at;
    auto* system = object->AddComponent<engine::ParticleSystem>();
    system->startLifetime = engine::MinMax(0.9f, 1.4f);
    // The slowest particles get half the given speed, which spreads the burst out: the confetti's
    // 26 gives 13 to 26.
    system->startSpeed = engine::MinMax(speed * 0.5f, speed);
    system->startSize = engine::MinMax(0.8f, 1.6f);
    system->startRotation = engine::MinMax(0.0f, 360.0f);
    system->startColorA = a;
    system->startColorB = b;
    system->shape = engine::ParticleSystem::Shape::Cone;
    system->shapeAngle = 35.0f;
    system->shapeAxis = {0.3f, 1.0f, -0.2f};
    system->shapeRadius = 0.8f;
    system->gravity = {0.0f, -14.0f, 0.0f};
    system->endAlphaFactor = 0.0f;
    // A fixed seed repeats the same scatter on each run. Both callers pass an x of 0 and get 977;
    // x must stay above about -31.5, because a negative result cannot be converted to an unsigned
    // number.
    system->Seed(static_cast<std::uint32_t>(at.x * 31.0f + 977.0f));
    auto* renderer = object->AddComponent<engine::ParticleSystemRenderer>();
    renderer->texture = texture;
    return engine::Ref<engine::ParticleSystem>(system);
}

// The whirr a spinning prop makes, silent until it turns: the prop sets its pitch from its speed.
engine::Ref<engine::AudioSource> AddSpinSound(GameObject* prop, float volume) {
    auto* source = prop->AddComponent<engine::AudioSource>(SpinSound::Clip());
    source->group = engine::AudioGroup::Object_SFX;
    source->spatialBlend = 1.0f;
    source->SetVolume(volume);
    // The clip starts by itself on awake but stands still at pitch 0, so raising the pitch is
    // enough to make it heard and no separate play call is needed.
    source->SetPitch(0.0f);
    source->playOnAwake = true;
    return engine::Ref<engine::AudioSource>(source);
}

// Returns a new config on each call, so tuning one prop's spring does not touch another's.
std::shared_ptr<SpringConfig> Bouncy() { return SpringConfig::Create(180.0f, 12.0f, 1.0f, 0.1f, 1e-3f); }

// Tilt carries the fixed lean and Pivot inside it carries the turning. The rotator is given Pivot,
// so sea and land turn about the leaning axis, while the brass ring, a child of Tilt, stays where
// it is.
void AddGlobe(engine::Scene& scene, const PropResources& r) {
    GameObject* prop = AddProp(scene, "Globe", CarnivalProps::GLOBE_POSITION, {0, 11, 0}, {13, 13, 12});
    AddPiece(prop, "Stand", r.stand, Paint("GlobeStand", WOOD));
    GameObject* tilt = prop->CreateChild("Tilt");
    tilt->GetTransform().localPosition = {0.0f, 11.0f, 0.0f};
    tilt->GetTransform().localRotation = glm::angleAxis(glm::radians(23.5f), glm::vec3(0, 0, 1));
    engine::render::MeshRenderer* ring = AddPiece(tilt, "Meridian", r.ring, Paint("GlobeRing", BRASS));
    ring->GetTransform().localRotation = glm::angleAxis(glm::radians(90.0f), glm::vec3(1, 0, 0));
    GameObject* pivot = tilt->CreateChild("Pivot");
    AddPiece(pivot, "Sea", r.sea, Paint("GlobeSea", {0.18f, 0.45f, 0.78f, 1.0f}));
    AddPiece(pivot, "Land", r.land, Paint("GlobeLand", {0.36f, 0.70f, 0.30f, 1.0f}));

    auto* globe = prop->AddComponent<GlobeController>();
    auto rotator = std::make_shared<RotatorController>();
    rotator->rotatePivot = pivot;
    rotator->maxRotationTrigger = 360.0f;
    // The payout is tied to the whole prop here, whereas the crystal ball uses its ball child.
    rotator->payoutObject = {PayoutObjectType::Globe, prop};
    rotator->questObjectiveOnRotationTrigger = QuestObjectiveType::SpinGlobe;
    rotator->tapSound.audioFile = "tapWood";
    rotator->clickSpinVelocityAddition = 240.0f;
    rotator->audioSource = AddSpinSound(prop, 0.5f);
    globe->rotators = {rotator};
}

// The mouth is a child of the body, leaning 45 degrees to the right, and holds both bell and
// burst. The burst's offset of 4 along the mouth's own up axis therefore becomes about 2.8 right
// and 2.8 up, and it stays in line with the bell if the mouth is moved or turned.
void AddHorn(engine::Scene& scene, const PropResources& r) {
    GameObject* prop = AddProp(scene, "Horn", CarnivalProps::HORN_POSITION, {0, 9, 0}, {14, 10, 8});
    AddPiece(prop, "Stand", r.stand, Paint("HornStand", WOOD));
    GameObject* body = prop->CreateChild("Body");
    body->GetTransform().localPosition = {0.0f, 8.0f, 0.0f};
    // One material serves tube and bell, so a change to it shows on both.
    auto brass = Paint("HornBrass", BRASS, {0.12f, 0.07f, 0.0f, 1.0f});
    AddPiece(body, "Tube", r.hornTube, brass);
    GameObject* mouth = body->CreateChild("Mouth");
    mouth->GetTransform().localPosition = {2.8f, 1.6f, 0.0f};
    mouth->GetTransform().localRotation = glm::angleAxis(glm::radians(-45.0f), glm::vec3(0, 0, 1));
    engine::render::MeshRenderer* bell = AddPiece(mouth, "Bell", r.hornBell, brass);

    auto* horn = prop->AddComponent<HornController>();
    // The controller gets the bell's renderer alone; the tube is a separate piece.
    horn->hornRenderer = bell;
    horn->springConfig = Bouncy();
    horn->audioConfig.audioFile = "horn";
    horn->payoutObject = {PayoutObjectType::Horn, mouth};
    horn->questObjectiveType = QuestObjectiveType::TriggerHorn;
    horn->enabledWhenOn = {AddBurst(mouth, {0.0f, 4.0f, 0.0f}, {1.0f, 0.95f, 0.7f, 1.0f}, {0.7f, 0.9f, 1.0f, 1.0f}, 12.0f,
                                    CardFaceTextures::Shared().Spark())};
}

void AddLamp(engine::Scene& scene, const PropResources& r) {
    GameObject* prop = AddProp(scene, "Lamp", CarnivalProps::LAMP_POSITION, {0, 11, 0}, {10, 22, 8});
    AddPiece(prop, "Stand", r.stand, Paint("LampStand", WOOD));
    AddPiece(prop, "Post", r.lampPost, Paint("LampPost", {0.20f, 0.16f, 0.22f, 1.0f}));
    // Painted without a glow, so the lamp starts dark until its controller sets the emissive
    // colour.
    engine::render::MeshRenderer* bulb = AddPiece(prop, "Bulb", r.lampBulb, Paint("LampBulb", {1.0f, 0.92f, 0.70f, 1.0f}));
    bulb->GetTransform().localPosition = {0.0f, 15.6f, 0.0f};

    auto* lamp = prop->AddComponent<LampController>();
    lamp->lampRenderer = bulb;
    // Must be the same property name that Paint fills in, or switching the lamp would change a
    // colour the bulb does not use.
    lamp->emissiveColorName = "_EmissiveColor";
    lamp->emissiveColorWhenOn = {1.0f, 0.78f, 0.40f, 1.0f};
    lamp->onAudio.audioFile = "toggleOn";
    lamp->offAudio.audioFile = "toggleOff";
}

// The ball has a still part and a turning part: the glass hangs on Ball itself, while mist and
// card hang on the Pivot given to the rotator. Keeping the card under Pivot is what makes it turn
// with the mist.
void AddCrystalBall(engine::Scene& scene, const PropResources& r) {
    GameObject* prop = AddProp(scene, "CrystalBall", CarnivalProps::CRYSTAL_BALL_POSITION, {0, 10, 0}, {11, 12, 10});
    AddPiece(prop, "Stand", r.tallStand, Paint("CrystalStand", {0.30f, 0.18f, 0.34f, 1.0f}));
    GameObject* ball = prop->CreateChild("Ball");
    ball->GetTransform().localPosition = {0.0f, 12.5f, 0.0f};
    GameObject* pivot = ball->CreateChild("Pivot");
    // Wisps of mist circle the card, see-through so the card reads between them.
    AddPiece(pivot, "Mist", r.mist, Paint("CrystalMist", {0.80f, 0.55f, 1.0f, 0.55f}, {0.35f, 0.15f, 0.55f, 1.0f}), true);
    // Glass and mist are both flagged transparent, because their colours have an alpha below one
    // and the card must show through them.
    AddPiece(ball, "Glass", r.crystal, Paint("CrystalGlass", {0.70f, 0.80f, 1.0f, 0.30f}, {0.10f, 0.08f, 0.22f, 1.0f}), true);
    // The card floats in the mist and turns with it; the board's card drawing shows it.
    GameObject* cardObject = pivot->CreateChild("Card");
    cardObject->GetTransform().localScale = glm::vec3(CRYSTAL_CARD_SCALE);
    auto* card = cardObject->AddComponent<CardController>();
    // Initialised by hand here because Bind follows at once; keep the two calls in this order.
    card->MaybeInitialize();
    // Until the first turn rolls one, the ball shows the fortune teller's own card.
    card->Bind(std::make_shared<const Card>(CardList<Suit>{Suit::Heart}, CardList<Value>{Value::Ace}), nullptr, 0, 0);

    auto* crystal = prop->AddComponent<CrystalBallGlobeController>();
    // The controller gets this same card, so that it can replace the one shown at the start.
    crystal->cardController = card;
    auto rotator = std::make_shared<RotatorController>();
    rotator->rotatePivot = pivot;
    rotator->maxRotationTrigger = 360.0f;
    rotator->payoutObject = {PayoutObjectType::CrystalBall, ball};
    rotator->questObjectiveOnRotationTrigger = QuestObjectiveType::SpinCrystalBall;
    rotator->tapSound.audioFile = "chime";
    rotator->clickSpinVelocityAddition = 240.0f;
    rotator->audioSource = AddSpinSound(prop, 0.3f);
    crystal->rotators = {rotator};
}

// The jack moves between two empty objects that serve as poses. RestPose stands at the height of 9
// where the jack is built, so it starts without a jump; UpPose is 7 higher and leans 12 degrees.
// To change the movement, move the pose objects rather than the jack.
void AddJackInABox(engine::Scene& scene, const PropResources& r) {
    GameObject* prop = AddProp(scene, "JackInABox", CarnivalProps::JACK_IN_A_BOX_POSITION, {0, 10, 0}, {11, 20, 11});
    AddPiece(prop, "Stand", r.stand, Paint("JackStand", WOOD));
    engine::render::MeshRenderer* box = AddPiece(prop, "Box", r.jackBox, Paint("JackBox", {0.86f, 0.20f, 0.24f, 1.0f}));
    box->GetTransform().localPosition = {0.0f, 9.0f, 0.0f};
    GameObject* jack = prop->CreateChild("Jack");
    jack->GetTransform().localPosition = {0.0f, 9.0f, 0.0f};
    AddPiece(jack, "Spring", r.jackSpring, Paint("JackSpring", {0.85f, 0.85f, 0.88f, 1.0f}));
    engine::render::MeshRenderer* head = AddPiece(jack, "Head", r.jackHead, Paint("JackHead", {0.99f, 0.90f, 0.78f, 1.0f}));
    head->GetTransform().localPosition = {0.0f, 5.0f, 0.0f};

    GameObject* rest = prop->CreateChild("RestPose");
    rest->GetTransform().localPosition = {0.0f, 9.0f, 0.0f};
    GameObject* up = prop->CreateChild("UpPose");
    up->GetTransform().localPosition = {0.0f, 16.0f, 0.0f};
    up->GetTransform().localRotation = glm::angleAxis(glm::radians(12.0f), glm::vec3(0, 0, 1));

    auto* animator = prop->AddComponent<SpringAnimator>();
    // Spring and head are both children of this object and move as one, while box and stand stay
    // put.
    animator->toAnimate = jack;
    animator->payoutObject = {PayoutObjectType::JackInABox, prop};
    animator->questObjectiveType = QuestObjectiveType::TriggerJackInTheBox;
    SpringAnimatorFrame restFrame, upFrame;
    restFrame.transform = rest;
    // The return to rest has its own spring settings, separate from those of the pop.
    restFrame.springConfig = SpringConfig::Create(140.0f, 18.0f, 1.0f, 0.1f, 1e-3f);
    upFrame.transform = up;
    upFrame.springConfig = Bouncy();
    upFrame.holdPositionDuration = 0.6f;
    // Payout and sound are set on the up frame alone, so the return to rest brings neither.
    upFrame.triggerPayout = true;
    upFrame.audioInfo.audioFile = "whoosh";
    // Rest comes first, matching the pose in which the jack is built.
    animator->frames = {restFrame, upFrame};
    // The interactable passes the player's action on to the animator, so the prop needs both
    // components.
    prop->AddComponent<SpringAnimatorInteractable>()->springAnimators = {engine::Ref<SpringAnimator>(animator)};
}

// The barrel leans 20 degrees to the right and the burst sits 8.5 along it. Seen from the prop
// that is about 2.9 right and, with the barrel's own height of 4, 12 up, so the confetti leaves at
// the tilted end and not above the stand.
void AddConfetti(engine::Scene& scene, const PropResources& r) {
    GameObject* prop = AddProp(scene, "Confetti", CarnivalProps::CONFETTI_POSITION, {0, 7, 0}, {9, 14, 8});
    AddPiece(prop, "Stand", r.stand, Paint("ConfettiStand", WOOD));
    GameObject* barrel = prop->CreateChild("Barrel");
    barrel->GetTransform().localPosition = {0.0f, 4.0f, 0.0f};
    barrel->GetTransform().localRotation = glm::angleAxis(glm::radians(-20.0f), glm::vec3(0, 0, 1));
    AddPiece(barrel, "Cannon", r.cannon, Paint("ConfettiCannon", {0.26f, 0.52f, 0.86f, 1.0f}));

    auto* confetti = prop->AddComponent<TriggerParticlesInteractable>();
    // Uses the plain white texture, so the pieces come out as flat coloured squares rather than
    // the sparks of the other effects.
    confetti->particles = {AddBurst(barrel, {0.0f, 8.5f, 0.0f}, {1.0f, 0.3f, 0.5f, 1.0f}, {0.3f, 1.0f, 0.6f, 1.0f}, 26.0f,
                                    engine::render::WHITE_TEXTURE)};
    AudioConfig pop;
    pop.audioFile = "chime";
    confetti->audioOnPlay = {pop};
    confetti->moneyEarnDelay = 0.6f;
    confetti->payoutObject = {PayoutObjectType::Confetti, barrel};
    confetti->questObjectiveType = QuestObjectiveType::TriggerConfetti;
}

// The bass drum answers the press itself: a thump and a puff of stars where it was struck.
void AddDrum(engine::Scene& scene, const PropResources& r) {
    // Shell, hoops and skin share the turned Body, while the stand and the star template hang on
    // the prop itself and keep facing the viewer.
    GameObject* prop = AddProp(scene, "Drum", CarnivalProps::DRUM_POSITION, {0, 6, 0}, {10, 12, 5});
    AddPiece(prop, "Stand", r.shortStand, Paint("DrumStand", WOOD));
    // Turned a little, so its red shell shows beside the skin.
    GameObject* body = prop->CreateChild("Body");
    body->GetTransform().localRotation = glm::angleAxis(glm::radians(32.0f), glm::vec3(0, 1, 0));
    AddPiece(body, "Shell", r.drumShell, Paint("DrumShell", {0.78f, 0.14f, 0.20f, 1.0f}));
    AddPiece(body, "Hoops", r.drumHoops, Paint("DrumHoops", BRASS));
    AddPiece(body, "Skin", r.drumSkin, Paint("DrumSkin", {0.97f, 0.92f, 0.80f, 1.0f}));

    GameObject* stars = prop->CreateChild("StarsTemplate");
    // Switched off before the components are added, so the template does not burst while it is
    // being built. The copies made from it do so when they are shown, through BurstOnEnable.
    stars->SetActive(false);
    auto* system = stars->AddComponent<engine::ParticleSystem>();
    system->startLifetime = engine::MinMax(0.5f, 0.9f);
    system->startSpeed = engine::MinMax(6.0f, 12.0f);
    system->startSize = engine::MinMax(1.0f, 1.8f);
    system->startColorA = {1.0f, 0.72f, 0.10f, 1.0f};
    system->startColorB = {0.92f, 0.25f, 0.70f, 1.0f};
    system->shape = engine::ParticleSystem::Shape::Sphere;
    system->shapeRadius = 0.4f;
    system->gravity = {0.0f, -10.0f, 0.0f};
    system->endSizeFactor = 0.3f;
    system->endAlphaFactor = 0.0f;
    system->Seed(4099u);
    // Blended, not added, so the stars keep their colours over the pale skin.
    stars->AddComponent<engine::ParticleSystemRenderer>()->texture = CardFaceTextures::Shared().Spark();
    stars->AddComponent<BurstOnEnable>()->count = 14;

    auto* drum = prop->AddComponent<TappableObject>();
    AudioConfig thump;
    // The same clip as the globe's tap, played at little more than half pitch, which makes it
    // deeper and longer. The small range varies the strokes.
    thump.audioFile = "tapWood";
    thump.minPitch = 0.55f;
    thump.maxPitch = 0.65f;
    drum->audioToPlay = {thump};
    // The stars start just in front of the skin, toward the viewer.
    drum->vfx = {VfxData{stars, {0.0f, 0.0f, -1.5f}, 1.2f}};
}

// The tower viewer locks the camera to its own view across the stage, and lets it go on the next tap.
void AddViewer(engine::Scene& scene, const PropResources& r) {
    GameObject* prop = AddProp(scene, "TowerViewer", CarnivalProps::VIEWER_POSITION, {0, 15, 0}, {8, 30, 6});
    AddPiece(prop, "Stand", r.viewerStand, Paint("ViewerStand", {0.20f, 0.42f, 0.40f, 1.0f}));
    engine::render::MeshRenderer* head = AddPiece(prop, "Head", r.viewerHead, Paint("ViewerHead", {0.26f, 0.62f, 0.56f, 1.0f}));
    head->GetTransform().localPosition = {0.0f, 19.4f, 0.0f};

    // The anchor is an object of the scene and not a child of the prop, so its position is in
    // world units and is not affected by the prop's place or scale.
    GameObject* anchor = scene.CreateObject("TowerViewerCamera");
    anchor->GetTransform().localPosition = CarnivalProps::VIEWER_CAMERA_POSITION;
    // The left-handed form turns +z toward the target, which is the way the camera looks. Position
    // and target must differ, and the line between them must not be vertical, or no rotation can
    // be derived.
    anchor->GetTransform().localRotation = glm::quatLookAtLH(
        glm::normalize(CarnivalProps::VIEWER_CAMERA_TARGET - CarnivalProps::VIEWER_CAMERA_POSITION), glm::vec3(0, 1, 0));
    prop->AddComponent<ObjectCameraAnchorHelper>()->anchor = anchor;
}

// The plunger springs under the pointer and sets off fireworks either side of the tent.
void AddPlunger(engine::Scene& scene, const PropResources& r) {
    GameObject* prop = AddProp(scene, "FireworksPlunger", CarnivalProps::PLUNGER_POSITION, {0, 5, 0}, {8, 11, 6});
    AddPiece(prop, "Box", r.plungerBox, Paint("PlungerBox", {0.86f, 0.22f, 0.16f, 1.0f}));
    AddPiece(prop, "Handle", r.plungerHandle, Paint("PlungerHandle", {0.22f, 0.18f, 0.20f, 1.0f}));

    std::vector<engine::Ref<engine::ParticleSystem>> fireworks;
    // The systems stand in the scene by themselves, so these positions are world positions and the
    // plunger's scale does not reach them. Their references are collected for the press handler
    // below.
    for (const glm::vec3& at : CarnivalProps::FIREWORKS_POSITIONS) {
        GameObject* object = scene.CreateObject("Fireworks");
        object->GetTransform().localPosition = at;
        auto* system = object->AddComponent<engine::ParticleSystem>();
        system->startLifetime = engine::MinMax(1.0f, 1.6f);
        system->startSpeed = engine::MinMax(10.0f, 16.0f);
        system->startSize = engine::MinMax(1.6f, 2.6f);
        // The side decides the first colour: orange left of the centre, blue at the centre and to
        // the right.
        system->startColorA = at.x < 0.0f ? Color{1.0f, 0.45f, 0.30f, 1.0f} : Color{0.45f, 0.85f, 1.0f, 1.0f};
        system->startColorB = {1.0f, 0.95f, 0.60f, 1.0f};
        system->shape = engine::ParticleSystem::Shape::Sphere;
        system->shapeRadius = 0.5f;
        system->gravity = {0.0f, -6.0f, 0.0f};
        system->endSizeFactor = 0.4f;
        system->endAlphaFactor = 0.0f;
        // The offset keeps the seed positive for any x above -1000, and positions at least 1 apart
        // in x get different seeds, so both sides do not scatter alike.
        system->Seed(static_cast<std::uint32_t>(at.x + 1000.0f));
        auto* renderer = object->AddComponent<engine::ParticleSystemRenderer>();
        renderer->texture = CardFaceTextures::Shared().Spark();
        // Added to the background rather than blended, so overlapping sparks grow brighter against
        // the sky.
        renderer->blend = engine::render::BlendMode::Additive;
        fireworks.emplace_back(system);
    }

    auto* plunger = prop->AddComponent<WiredEventInteractable>();
    // These are absolute scales and not factors on the prop's own, so each includes PROP_SCALE:
    // 1.35 at rest, 1.458 under the pointer and 1.215 when pressed. A resting value of 1 would
    // shrink the prop.
    plunger->defaultScale = PROP_SCALE;
    plunger->hoverScale = PROP_SCALE * 1.08f;
    plunger->clickScale = PROP_SCALE * 0.9f;
    plunger->hoverSpringConfig = Bouncy();
    // The handler outlives this function, so it keeps its own copy of the list. It holds
    // references and not plain pointers, and a firework whose object is gone is skipped.
    plunger->onInteracted.Subscribe([fireworks, at = engine::Ref<GameObject>(prop)] {
        for (const auto& ref : fireworks)
            if (engine::ParticleSystem* system = ref.Get()) system->Emit(CarnivalProps::FIREWORK_SPARKS, system->GetTransform().GetPosition());
        // One sound for each press, played from the plunger, however many fireworks go off.
        AudioConfig bang;
        bang.audioFile = "whoosh";
        AudioManager::PlaySound(bang, at.Get());
    });
}

// The coin jar zooms the view to itself and the goal coins beside it, and back on the next tap. The
// stage draws the jar; this invisible box over it takes the taps.
void AddJarZoom(engine::Scene& scene) {
    GameObject* jar = scene.CreateObject("CoinJarZoom");
    jar->GetTransform().localPosition = StageLayout::COIN_JAR_POSITION;
    // The jar's position is the middle of its base, so the box is raised by half the height to
    // cover it from bottom to top.
    jar->AddComponent<engine::BoxCollider>(glm::vec3(0.0f, StageLayout::COIN_JAR_HEIGHT * 0.5f, 0.0f),
                                           glm::vec3(18.0f, StageLayout::COIN_JAR_HEIGHT, 16.0f));
    GameObject* view = jar->CreateChild("ZoomedView");
    // Set as a world position, because the view's centre is given in world units while this object
    // is a child of the jar; a local position would add the jar's own place to it.
    view->GetTransform().SetPosition(CarnivalProps::JAR_VIEW_CENTRE);
    auto* zoom = jar->AddComponent<ObjectZoomHelper>();
    zoom->zoomLevel = CarnivalProps::JAR_VIEW_ZOOM;
    zoom->zoomedCamPosition = view;
}

}  // namespace

// Needs a current render device, since the meshes are created through it. Each call adds a
// complete set of props along with their handler, so call it once for a newly built scene. Meshes
// are reused between calls on the same device, while objects and materials are made anew.
void CarnivalProps::Build(engine::Scene& scene) {
    const PropResources& r = Resources();
    scene.CreateObject(HANDLER_OBJECT_NAME)->AddComponent<EnvironmentInteractionHandler>();
    AddGlobe(scene, r);
    AddHorn(scene, r);
    AddLamp(scene, r);
    AddCrystalBall(scene, r);
    AddJackInABox(scene, r);
    AddConfetti(scene, r);
    AddDrum(scene, r);
    AddViewer(scene, r);
    AddPlunger(scene, r);
    AddJarZoom(scene);
}
