#include "apps/game/BootSceneLoader.h"

#include "Engine/core/Application.h"
#include "apps/game/GameScenes.h"

void BootSceneLoader::Start() {
    engine::Application::Current().GetSceneManager().LoadScene(GameScenes::GAME_SCENE, engine::LoadSceneMode::Additive);
}
