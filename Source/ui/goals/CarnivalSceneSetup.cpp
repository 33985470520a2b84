/*
 * Creates the carnival's objects and components and wires their references by hand. Build adds the
 * effects first, then the dialogs, the jester, the goal displays and last the gates. The dialog
 * controller made early on is passed to each gate, which listens to it for dialogs seen. Objects
 * that should not be visible at the start, such as the dialog panel, the holder's coins and the
 * ascension screen, are set inactive here and left for their controllers to show.
 */
#include "Source/ui/goals/CarnivalSceneSetup.h"

#include <memory>
#include <string>

#include "Engine/audio/AudioSource.h"
#include "Engine/core/AnimationClip.h"
#include "Engine/core/Animator.h"
#include "Engine/core/AnimatorController.h"
#include "Engine/core/GameObject.h"
#include "Engine/core/Material.h"
#include "Engine/core/Renderer.h"
#include "Engine/core/Scene.h"
#include "Engine/ui/FillImage.h"
#include "Engine/ui/RichTextLabel.h"
#include "Engine/ui/TextLabel.h"
#include "Source/characters/JokerCharacterManager.h"
#include "Source/characters/JokerHeadIKController.h"
#include "Source/characters/JokerPlushieManager.h"
#include "Source/characters/RandomAnimation.h"
#include "Source/components/FlashingObject.h"
#include "Source/core/SceneEffectsSetup.h"
#include "Source/dialogs/DialogController.h"
#include "Source/dialogs/DialogManager.h"
#include "Source/ui/buffs/BuffRowController.h"
#include "Source/ui/goals/AchievementObjectManager.h"
#include "Source/ui/goals/AscendGoalController.h"
#include "Source/ui/goals/AscensionManager.h"
#include "Source/ui/goals/AscensionPlatformManager.h"
#include "Source/ui/goals/AscensionScreenController.h"
#include "Source/ui/goals/BeatGameObjectManager.h"
#include "Source/ui/goals/JesterHealthGoalController.h"
#include "Source/ui/goals/JokerObjectManager.h"
#include "Source/ui/goals/MainGoalControllerCoinHolder.h"
#include "Source/ui/goals/Phase3ObjectManager.h"
#include "Source/ui/goals/RunePlatformManager.h"
#include "Source/ui/goals/StatsObjectManager.h"
#include "Source/ui/widgets/GenericDialogController.h"
#include "Source/ui/widgets/MButton.h"

namespace {

// Returns the controller because the gates built later have to be given it.
DialogController* AddDialogs(engine::Scene& scene)
{
    scene.CreateObject("GenericDialog")->AddComponent<GenericDialogController>();
    auto* music = scene.CreateObject("Music")->AddComponent<engine::AudioSource>();
    music->Play();

    engine::GameObject* root = scene.CreateObject("Dialogs");
    engine::GameObject* panel = root->CreateChild("DialogPanel");
    // The controller goes on the root and not on this panel, so hiding the panel does not disable
    // the controller. The buttons, text and portraits are children of the panel and are hidden
    // along with it.
    panel->SetActive(false);
    auto* dialogs = root->AddComponent<DialogController>();
    dialogs->panel = panel;
    dialogs->primaryButton = panel->CreateChild("PrimaryButton")->AddComponent<MButton>();
    dialogs->secondaryButton = panel->CreateChild("SecondaryButton")->AddComponent<MButton>();
    dialogs->dialogText = panel->CreateChild("DialogText")->AddComponent<engine::RichTextLabel>();
    // Each character that speaks needs an entry here to have a portrait; all portraits sit under
    // the panel.
    dialogs->characterData = {{CharacterDialogCharacter::Jester, panel->CreateChild("JesterPortrait")},
                              {CharacterDialogCharacter::Fairy, panel->CreateChild("FairyPortrait")}};
    // This is the source already set playing above, not a second one.
    dialogs->mainMusicSource = music;
    scene.CreateObject("DialogManager")->AddComponent<DialogManager>()->dialogController = dialogs;
    return dialogs;
}

void AddJester(engine::Scene& scene)
{
    engine::GameObject* object = scene.CreateObject("Jester");
    object->GetTransform().localPosition = {0.0f, 1.5f, 4.0f};
    // The renderer and the character manager are given this same material, and the manager gets
    // the flash colour to go with it.
    auto material = std::make_shared<engine::Material>("Jester");
    object->AddComponent<engine::Renderer>(material);

    auto controller = std::make_shared<engine::AnimatorController>();
    // The slot starts out with a plain hit clip, while the three directional clips go to the
    // RandomAnimation attached to the state below. The state names the same CLIP_SLOT, and the two
    // must agree for the random clips to replace this one.
    controller->SetClip(RandomAnimation::CLIP_SLOT, std::make_shared<engine::AnimationClip>("Get Hit", 0.6f));
    auto hits = std::make_shared<RandomAnimation>();
    for (const char* clip : {"Get Hit Left", "Get Hit Right", "Get Hit Back"})
        hits->clips.push_back(std::make_shared<engine::AnimationClip>(clip, 0.6f));
    auto* animator = object->AddComponent<engine::Animator>();
    animator->runtimeAnimatorController = controller;
    // The trigger name comes from JokerCharacterManager, so that the state and the class that owns
    // the trigger cannot drift apart.
    animator->AddState({"Get Hit", JokerCharacterManager::TAKE_DAMAGE_TRIGGER, RandomAnimation::CLIP_SLOT, {hits}});

    auto* head = object->AddComponent<JokerHeadIKController>();
    // A point at the jester's own height of 1.5, with a z of 2, halfway between the jester's 4 and
    // 0.
    head->planeHeight = {0.0f, 1.5f, 2.0f};
    head->animator = animator;

    auto* jester = object->AddComponent<JokerCharacterManager>();
    jester->material = material;
    jester->flashColor = {1.0f, 0.35f, 0.35f, 1.0f};
    jester->animator = animator;
    // The plushie and the buff row are children of the jester and so move with it.
    jester->jokerPlushieManager = object->CreateChild("Plushie")->AddComponent<JokerPlushieManager>();
    jester->buffRowController = object->CreateChild("BuffRow")->AddComponent<BuffRowController>();
    // A root object of its own, so moving the jester does not carry the text areas along.
    engine::GameObject* hands = scene.CreateObject("HandsArea");
    hands->GetTransform().localPosition = {0.0f, -1.0f, 0.0f};
    // The two areas have the same size and differ only in the sign of x, one on each side of the
    // hands.
    jester->spawnTextBounds = {{hands, {-2.0f, 0.0f, 0.0f}, {3.0f, 1.0f, 0.5f}},
                               {hands, {2.0f, 0.0f, 0.0f}, {3.0f, 1.0f, 0.5f}}};
}

void AddGoalDisplays(engine::Scene& scene)
{
    engine::GameObject* holderObject = scene.CreateObject("CoinHolder");
    auto* holder = holderObject->AddComponent<MainGoalControllerCoinHolder>();
    // The limit and the loop below share one constant, so the holder has exactly as many coin
    // objects as it may show. Raising one without the other would break that match.
    holder->maxCoins = CarnivalSceneSetup::COIN_HOLDER_COINS;
    holder->currentText = holderObject->CreateChild("CurrentText")->AddComponent<engine::TextLabel>();
    holder->totalText = holderObject->CreateChild("TotalText")->AddComponent<engine::TextLabel>();
    for (int i = 0; i < CarnivalSceneSetup::COIN_HOLDER_COINS; ++i) {
        engine::GameObject* coin = holderObject->CreateChild("Coin " + std::to_string(i));
        // The coins, "Coin 0" to "Coin 99", all exist from the start but are hidden, which leaves
        // the holder to switch them on.
        coin->SetActive(false);
        holder->presetuppedCoinPrefabs.push_back(coin);
    }

    engine::GameObject* panelObject = scene.CreateObject("AscendPanel");
    auto* panel = panelObject->AddComponent<AscendGoalController>();
    panel->text = panelObject->CreateChild("Text")->AddComponent<engine::TextLabel>();
    panel->progressFill = panelObject->CreateChild("ProgressFill")->AddComponent<engine::FillImage>();
    panel->progressText = panelObject->CreateChild("ProgressText")->AddComponent<engine::TextLabel>();
    engine::GameObject* marker = panelObject->CreateChild("ClaimableMarker");
    // Made before the FlashingObject, which takes the renderer as a constructor argument.
    auto* markerRenderer = marker->AddComponent<engine::Renderer>(std::make_shared<engine::Material>("Marker"));
    panel->flashingObject = marker->AddComponent<FlashingObject>(markerRenderer);
    panel->audioConfigAchClaimable.twoD = true;

    engine::GameObject* healthObject = scene.CreateObject("JesterHealth");
    auto* health = healthObject->AddComponent<JesterHealthGoalController>();
    health->filledBar = healthObject->CreateChild("Bar")->AddComponent<engine::FillImage>();
    health->text = healthObject->CreateChild("Text")->AddComponent<engine::TextLabel>();

    engine::GameObject* screen = scene.CreateObject("AscensionScreen");
    screen->AddComponent<AscensionScreenController>();
    screen->SetActive(false);
    // The manager sits on a separate object that stays active. On the hidden screen itself it
    // would not be enabled, and nothing would be listening for the store change that has to show
    // the screen.
    scene.CreateObject("Ascension")->AddComponent<AscensionManager>()->ascensionScreen = screen;
}

// Puts the gate on an object of its own, named for example "RunePlatformGate", so that hiding the
// gated object never disables the gate that must show it again. The gate's OnEnable reads
// dialogController and the two object references, so they have to be set before it runs.
template <typename Gate>
void AddGate(engine::Scene& scene, DialogController* dialogs, const char* unlockedName, const char* lockedName)
{
    auto* gate = scene.CreateObject(std::string(unlockedName) + "Gate")->AddComponent<Gate>();
    gate->dialogController = dialogs;
    gate->unlockedObject = scene.CreateObject(unlockedName);
    // A null name leaves lockedObject unset, which UpdateVisibility skips.
    if (lockedName) gate->lockedObject = scene.CreateObject(lockedName);
}

}  // namespace

void CarnivalSceneSetup::Build(engine::Scene& scene)
{
    SceneEffectsSetup::Build(scene);
    // Must come before the AddGate calls, which need the controller it returns.
    DialogController* dialogs = AddDialogs(scene);
    AddJester(scene);
    AddGoalDisplays(scene);
    AddGate<AscensionPlatformManager>(scene, dialogs, "AscensionPlatform", "AscensionPlatformLocked");
    AddGate<RunePlatformManager>(scene, dialogs, "RunePlatform", "RunePlatformLocked");
    // Without a locked counterpart, nothing stands in this place until the gate opens.
    AddGate<Phase3ObjectManager>(scene, dialogs, "Phase3Objects", nullptr);
    // The throne is the locked look here: it stands until the JesterGameOver dialog has been seen,
    // then the trophy replaces it.
    AddGate<BeatGameObjectManager>(scene, dialogs, "Trophy", "JesterThrone");
    AddGate<AchievementObjectManager>(scene, dialogs, "AchievementStand", nullptr);
    AddGate<JokerObjectManager>(scene, dialogs, "JokerStand", nullptr);
    AddGate<StatsObjectManager>(scene, dialogs, "StatsBoard", nullptr);
}
