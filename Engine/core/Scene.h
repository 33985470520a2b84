#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class ComponentRegistry;
class GameObject;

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
