#pragma once

#include <functional>
#include <string>

struct GameOptions;

namespace engine {
class Scene;
class SceneManager;
}  // namespace engine

// The game's scenes and what each one holds. Every part of the game that lives in a scene adds a
// setup function for it (in the table in GameScenes.cpp, or through AddSetup before RegisterAll);
// loading the scene runs its setups in order to create its objects.
class GameScenes {
public:
    using Setup = std::function<void(engine::Scene&)>;

    static constexpr const char* BOOT_SCENE = "Loading";
    static constexpr const char* GAME_SCENE = "SampleScene";

    static void AddSetup(const std::string& sceneName, Setup setup);
    // Takes what the command line asks of the scenes (the automatic taps); call before RegisterAll.
    static void Configure(const GameOptions& options);
    // Registers every scene with its setups.
    static void RegisterAll(engine::SceneManager& scenes);
};
