/*
 * Owns the root objects and controls when they activate. CreateObject adds a root and refreshes
 * its activation, while GoLive marks the scene live and then refreshes the roots already there.
 */
#include "Engine/core/Scene.h"

#include <utility>

#include "Engine/core/GameObject.h"

namespace engine {

Scene::Scene(ComponentRegistry& registry, std::string name, bool live)
    : registry(registry), name(std::move(name)), live(live) {}

Scene::~Scene() { roots.clear(); }

GameObject* Scene::CreateObject(std::string objectName) {
    std::unique_ptr<GameObject> owned(new GameObject(this, std::move(objectName)));
    GameObject* object = owned.get();
    roots.push_back(std::move(owned));
    // Refreshed only after the scene owns the object, so code run by activation can already find
    // it among the roots.
    object->RefreshActivation();
    return object;
}

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> result;
    result.reserve(roots.size());
    for (const auto& root : roots) result.push_back(root.get());
    return result;
}

GameObject* Scene::FindRoot(std::string_view objectName) const {
    for (const auto& root : roots)
        if (root->GetName() == objectName) return root.get();
    return nullptr;
}

void Scene::GoLive() {
    // Set before the walk, so the refreshes below see a live scene.
    live = true;
    // Walks a copy of the list, since activation may add or move roots; the check skips objects
    // that have since left this scene or gained a parent.
    for (GameObject* root : GetRootGameObjects())
        if (root->GetScene() == this && root->GetParent() == nullptr) root->RefreshActivation();
}

}  // namespace engine
