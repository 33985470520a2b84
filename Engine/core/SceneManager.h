#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Engine/core/ComponentRegistry.h"
#include "Engine/core/Event.h"
#include "Engine/core/GameObject.h"
#include "Engine/core/LoadSceneMode.h"
#include "Engine/core/Scene.h"
#include "Engine/core/Task.h"
#include "Engine/core/TaskCompletionSource.h"

namespace engine {

class Application;

// Scenes by name: each registered scene has a build function that creates its objects. Loads and
// unloads requested during a frame are applied in order at the end of that frame (requested between
// frames, at once); the returned task completes when the request has been applied, or faults when it
// could not be (unknown scene, scene not loaded, unloading the last scene). Objects marked
// DontDestroyOnLoad live in a scene of their own that is never unloaded. Before any load the active
// scene is an empty scene named "Untitled".
class SceneManager {
public:
    using BuildFunction = std::function<void(Scene&)>;

    explicit SceneManager(Application& app);
    SceneManager(const SceneManager&) = delete;
    SceneManager& operator=(const SceneManager&) = delete;
    ~SceneManager();

    // Registers (or replaces) the build function of a scene.
    void RegisterScene(std::string name, BuildFunction build);
    bool IsRegistered(const std::string& name) const { return builders.count(name) > 0; }

    Task<void> LoadScene(std::string name, LoadSceneMode mode = LoadSceneMode::Single);
    Task<void> UnloadScene(std::string name);
    // Loads the active scene again by its name, replacing every loaded scene.
    Task<void> ReloadActiveScene();

    // The scene new objects go to; a load in Single mode makes the new scene active, and unloading the
    // active scene makes the first remaining one active.
    Scene* GetActiveScene() const { return active; }
    void SetActiveScene(Scene& scene);
    // The first loaded scene with this name, or nullptr.
    Scene* GetSceneByName(const std::string& name) const;
    std::vector<Scene*> GetLoadedScenes() const;
    Scene& GetDontDestroyOnLoadScene() { return *keptScene; }

    // Moves a root object (with its children) to the scene that survives every load. A child object
    // is left where it is, with a warning.
    void DontDestroyOnLoad(GameObject* object);

    // Components of type T on objects active in the hierarchy, across all loaded scenes, in creation
    // order (objects being destroyed are left out).
    template <typename T>
    std::vector<T*> FindActiveComponents() const {
        return registry.FindActive<T>();
    }
    template <typename T>
    T* FindActiveComponent() const {
        auto found = registry.FindActive<T>();
        return found.empty() ? nullptr : found.front();
    }

    // A new root object with this name in the active scene, carrying a new T.
    template <typename T, typename... Args>
    T* CreateObjectWith(std::string name, Args&&... args) {
        return GameObject::Create(std::move(name))->AddComponent<T>(std::forward<Args>(args)...);
    }

    Event<Scene&, LoadSceneMode> OnSceneLoaded;
    Event<Scene&> OnSceneUnloaded;

    // Applies queued loads and unloads; the application calls it at the end of each frame.
    void ApplyPending();
    // Unloads everything, the kept scene included (application shutdown).
    void UnloadAll();

private:
    enum class OpKind { Load, Unload };
    struct Op {
        OpKind kind;
        std::string name;
        LoadSceneMode mode;
        TaskCompletionSource<void> done;
    };

    Task<void> Queue(OpKind kind, std::string name, LoadSceneMode mode);
    void Load(const std::string& name, LoadSceneMode mode);
    void Unload(const std::string& name);
    void UnloadNow(Scene* scene);

    Application& app;
    ComponentRegistry& registry;
    std::map<std::string, BuildFunction> builders;
    std::vector<std::unique_ptr<Scene>> loaded;
    std::unique_ptr<Scene> keptScene;
    Scene* active = nullptr;
    std::deque<Op> pending;
    bool applying = false;
};

}  // namespace engine
