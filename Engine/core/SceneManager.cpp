/*
 * Keeps the list of loaded scenes and changes it through a queue of load and unload requests.
 * LoadScene and UnloadScene go through Queue, which hands back a task and either runs the request
 * at once or leaves it for ApplyPending. ApplyPending takes requests in order through Load or
 * Unload, and both drop scenes with UnloadNow, which also picks the next active scene. Objects
 * that must outlive loads sit in a separate scene outside that list.
 */
#include "Engine/core/SceneManager.h"

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <utility>

#include <spdlog/spdlog.h>

#include "Engine/core/Application.h"
#include "Engine/core/ExceptionText.h"

namespace engine {

SceneManager::SceneManager(Application& app)
    : app(app),
      registry(app.GetRegistry()),
      keptScene(std::make_unique<Scene>(registry, "DontDestroyOnLoad", true)) {
    loaded.push_back(std::make_unique<Scene>(registry, "Untitled", true));
    active = loaded.back().get();
}

SceneManager::~SceneManager() = default;

void SceneManager::RegisterScene(std::string name, BuildFunction build) { builders[std::move(name)] = std::move(build); }

Task<void> SceneManager::LoadScene(std::string name, LoadSceneMode mode) {
    return Queue(OpKind::Load, std::move(name), mode);
}

Task<void> SceneManager::UnloadScene(std::string name) {
    return Queue(OpKind::Unload, std::move(name), LoadSceneMode::Additive);
}

Task<void> SceneManager::ReloadActiveScene() {
    if (!active) return Task<void>::FromException(std::make_exception_ptr(std::logic_error("no active scene")));
    return LoadScene(active->GetName(), LoadSceneMode::Single);
}

Task<void> SceneManager::Queue(OpKind kind, std::string name, LoadSceneMode mode) {
    pending.push_back(Op{kind, std::move(name), mode, TaskCompletionSource<void>()});
    // Taken before the queue can run, since ApplyPending moves the entry out and pops it.
    Task<void> task = pending.back().done.GetTask();
    // While a pass is already applying, the request only joins the queue and the running loop
    // reaches it later.
    if (!applying && app.CanApplyChangesNow()) ApplyPending();
    return task;
}

void SceneManager::ApplyPending() {
    if (applying) return;
    applying = true;
    while (!pending.empty()) {
        // Off the queue before it runs, so requests made by build functions or event handlers line
        // up behind the ones still waiting.
        Op op = std::move(pending.front());
        pending.pop_front();
        try {
            if (op.kind == OpKind::Load)
                Load(op.name, op.mode);
            else
                Unload(op.name);
            op.done.SetResult();
        } catch (...) {
            // The fault goes to this request's task alone; the loop carries on with the next one.
            op.done.SetException(std::current_exception());
        }
    }
    applying = false;
}

void SceneManager::Load(const std::string& name, LoadSceneMode mode) {
    const auto it = builders.find(name);
    // Checked before any scene is dropped, so an unknown name leaves the loaded scenes as they
    // were.
    if (it == builders.end()) {
        spdlog::error("Scene '{}' couldn't be loaded because it has not been registered", name);
        throw std::invalid_argument("unknown scene: " + name);
    }
    // A copy, so registering the same name again while it runs doesn't replace the function being
    // executed.
    const BuildFunction build = it->second;
    if (mode == LoadSceneMode::Single)
        while (!loaded.empty()) UnloadNow(loaded.front().get());

    loaded.push_back(std::make_unique<Scene>(registry, name, false));
    Scene* scene = loaded.back().get();
    // Set before building, so that objects created in the active scene land in the new one. An
    // additive load keeps the current active scene if there is one.
    if (mode == LoadSceneMode::Single || !active) active = scene;
    try {
        if (build) build(*scene);
    } catch (...) {
        // A failed build is only logged: the scene keeps what was built so far and still goes
        // live.
        spdlog::error("Building scene '{}' threw: {}", name, ExceptionText(std::current_exception()));
    }
    scene->GoLive();
    OnSceneLoaded.Invoke(*scene, mode);
}

void SceneManager::Unload(const std::string& name) {
    Scene* scene = GetSceneByName(name);
    if (!scene) {
        spdlog::warn("Scene '{}' cannot be unloaded because it is not loaded", name);
        throw std::invalid_argument("scene not loaded: " + name);
    }
    // The kept scene is not in this list and doesn't count. A Single load calls UnloadNow
    // directly, so it may empty the list before adding its scene.
    if (loaded.size() == 1) {
        spdlog::error("Unloading the last loaded scene '{}' is not supported", name);
        throw std::logic_error("cannot unload the last loaded scene");
    }
    UnloadNow(scene);
}

// The scene must be in the loaded list, as the search result is dereferenced.
void SceneManager::UnloadNow(Scene* scene) {
    registry.TearDown(scene->GetRootGameObjects());
    const auto it = std::find_if(loaded.begin(), loaded.end(), [scene](const auto& s) { return s.get() == scene; });
    // Holds the scene until the event returns, so handlers get a live object that is already out
    // of the list.
    std::unique_ptr<Scene> owned = std::move(*it);
    loaded.erase(it);
    // With A and B loaded and A active, unloading A makes B active.
    if (active == scene) active = loaded.empty() ? nullptr : loaded.front().get();
    OnSceneUnloaded.Invoke(*owned);
}

void SceneManager::UnloadAll() {
    // Destroys the queued completion sources, so their tasks fault with TaskAbandoned.
    pending.clear();
    while (!loaded.empty()) UnloadNow(loaded.front().get());
    registry.TearDown(keptScene->GetRootGameObjects());
}

void SceneManager::SetActiveScene(Scene& scene) {
    // Matched by address, not name; the kept scene is not in this list and is refused.
    for (const auto& s : loaded)
        if (s.get() == &scene) {
            active = &scene;
            return;
        }
    throw std::invalid_argument("scene '" + scene.GetName() + "' is not loaded");
}

Scene* SceneManager::GetSceneByName(const std::string& name) const {
    for (const auto& s : loaded)
        if (s->GetName() == name) return s.get();
    return nullptr;
}

std::vector<Scene*> SceneManager::GetLoadedScenes() const {
    std::vector<Scene*> result;
    for (const auto& s : loaded) result.push_back(s.get());
    return result;
}

void SceneManager::DontDestroyOnLoad(GameObject* object) {
    if (object->GetParent()) {
        spdlog::warn("DontDestroyOnLoad only works for root objects; '{}' is a child", object->GetName());
        return;
    }
    if (object->GetScene() == keptScene.get()) return;
    // Ownership passes from the old owner to the kept scene's roots, so the raw pointer stays
    // valid below.
    std::unique_ptr<GameObject> owned = object->DetachFromOwner();
    keptScene->roots.push_back(std::move(owned));
    object->MoveToScene(keptScene.get());
    object->RefreshActivation();
}

}  // namespace engine
