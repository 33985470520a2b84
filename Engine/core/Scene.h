#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/core/GameObject.h"

namespace engine {

class ComponentRegistry;

// A loaded scene: a name and the root objects it owns. While its build function runs the scene is
// not yet live, so the objects it creates stay dormant (no Awake or OnEnable) until the whole scene
// is built; then they are activated in order. Owned by the scene manager.
class Scene {
public:
    Scene(ComponentRegistry& registry, std::string name, bool live);
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene();

    const std::string& GetName() const { return name; }
    bool IsLive() const { return live; }

    // A new, active root object of this scene.
    GameObject* CreateObject(std::string objectName);

    std::vector<GameObject*> GetRootGameObjects() const;
    std::size_t GetRootCount() const { return roots.size(); }
    // The first root object of that name, or null.
    GameObject* FindRoot(std::string_view objectName) const;
    // The first T on a root object or under one, in creation order, or null.
    template <typename T>
    T* FindComponentInChildren(bool includeInactive = false) const {
        for (const auto& root : roots)
            if (T* found = root->GetComponentInChildren<T>(includeInactive)) return found;
        return nullptr;
    }

    ComponentRegistry& Registry() const { return registry; }

private:
    friend class GameObject;
    friend class SceneManager;

    // Makes the scene live and activates its objects.
    void GoLive();

    ComponentRegistry& registry;
    std::string name;
    bool live;
    std::vector<std::unique_ptr<GameObject>> roots;
};

}  // namespace engine
