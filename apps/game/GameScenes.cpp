#include "apps/game/GameScenes.h"

#include <map>
#include <optional>
#include <vector>

#include "Engine/core/SceneManager.h"
#include "Source/data/AutoSaveManager.h"
#include "Source/VfxManager.h"
#include "Source/game/GameManagerSingleton.h"
#include "Source/data/GameTimeManager.h"
#include "Source/game/HandsController.h"
#include "Source/ui/goals/CarnivalSceneSetup.h"
#include "Source/views/board/BoardViews.h"
#include "Source/views/jokers/JokerPanels.h"
#include "Source/views/upgrades/UpgradePanels.h"
#include "Source/views/widgets/WidgetPanels.h"
#include "apps/game/AutoTapper.h"
#include "apps/game/BootSceneLoader.h"
#include "apps/game/GameOptions.h"
#include "apps/game/ProgressLogger.h"

namespace {

void AddBootLoader(engine::Scene& scene) { scene.CreateObject("Boot")->AddComponent<BootSceneLoader>(); }

// First in the game scene: it loads the save, which the objects after it then find installed.
void AddAutoSave(engine::Scene& scene) { scene.CreateObject("AutoSaveManager")->AddComponent<AutoSaveManager>(); }

std::optional<double>& AutoTapHz() {
    static std::optional<double> rate;
    return rate;
}

// The game clock, the flip loop with its host, the effects that carry payouts and the hand rows;
// the host is made before the rows so that they find its flip loop when they are shown.
void AddGameLoop(engine::Scene& scene) {
    scene.CreateObject("GameTimeManager")->AddComponent<GameTimeManager>();
    scene.CreateObject("GameManager")->AddComponent<GameManagerSingleton>();
    scene.CreateObject("VfxManager")->AddComponent<VfxManager>();
    scene.CreateObject("Hands")->AddComponent<HandsController>();
    scene.CreateObject("ProgressLogger")->AddComponent<ProgressLogger>();
    if (AutoTapHz()) scene.CreateObject("AutoTapper")->AddComponent<AutoTapper>(*AutoTapHz());
}

std::map<std::string, std::vector<GameScenes::Setup>>& Setups() {
    static std::map<std::string, std::vector<GameScenes::Setup>> setups = {
        {GameScenes::BOOT_SCENE, {AddBootLoader}},
        {GameScenes::GAME_SCENE,
         {AddAutoSave, AddGameLoop, CarnivalSceneSetup::Build, BoardViews::Build, UpgradePanels::Build, JokerPanels::Build,
          WidgetPanels::Build}},
    };
    return setups;
}

}  // namespace

void GameScenes::AddSetup(const std::string& sceneName, Setup setup) { Setups()[sceneName].push_back(std::move(setup)); }

void GameScenes::Configure(const GameOptions& options) { AutoTapHz() = options.autoTapHz; }

void GameScenes::RegisterAll(engine::SceneManager& scenes) {
    for (const auto& [name, setups] : Setups()) {
        scenes.RegisterScene(name, [setups = setups](engine::Scene& scene) {
            for (const Setup& setup : setups) setup(scene);
        });
    }
}
