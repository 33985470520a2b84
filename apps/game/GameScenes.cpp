#include "apps/game/GameScenes.h"

#include <map>
#include <vector>

#include "Engine/core/SceneManager.h"
#include "apps/game/BootSceneLoader.h"

namespace {

void AddBootLoader(engine::Scene& scene) { scene.CreateObject("Boot")->AddComponent<BootSceneLoader>(); }

std::map<std::string, std::vector<GameScenes::Setup>>& Setups() {
    static std::map<std::string, std::vector<GameScenes::Setup>> setups = {
        {GameScenes::BOOT_SCENE, {AddBootLoader}},
        {GameScenes::GAME_SCENE, {}},
    };
    return setups;
}

}  // namespace

void GameScenes::AddSetup(const std::string& sceneName, Setup setup) { Setups()[sceneName].push_back(std::move(setup)); }

void GameScenes::RegisterAll(engine::SceneManager& scenes) {
    for (const auto& [name, setups] : Setups()) {
        scenes.RegisterScene(name, [setups = setups](engine::Scene& scene) {
            for (const Setup& setup : setups) setup(scene);
        });
    }
}
