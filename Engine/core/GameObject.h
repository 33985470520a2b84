#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Engine/core/Object.h"
#include "Engine/core/Transform.h"

namespace engine {

class Component;
class Scene;

// A named node of a scene: it owns its components and its children, has a transform, a layer and
// an active flag. It is active in the hierarchy when it and all its ancestors are active (and its
// scene has finished loading). Game thread only.
class GameObject : public Object {
public:
    ~GameObject() override;

    // A new root object in the active scene.
    static GameObject* Create(std::string name);

    // A copy of original with its components (each copied by Component::Clone), children, layer,
    // local transform and active flags: a child of parent, or a root of the active scene when parent
    // is null. The copy's creation steps run once it is complete. A component that cannot be cloned
    // throws std::logic_error and the partial copy is destroyed.
    static GameObject* Instantiate(const GameObject& original, GameObject* parent = nullptr);

    const std::string& GetName() const { return name; }
    void SetName(std::string value) { name = std::move(value); }

    Scene* GetScene() const { return scene; }
    Transform& GetTransform() { return transform; }
    const Transform& GetTransform() const { return transform; }

    // The layer index in [0, 31]; an index out of range throws std::out_of_range.
    int GetLayer() const { return layer; }
    void SetLayer(int value);

    // Hierarchy. SetParent(nullptr) makes the object a root of its scene; a child moves to its new
    // parent's scene. By default the world position, rotation and scale are kept. Parenting an object
    // under itself or its descendant throws std::invalid_argument.
    GameObject* GetParent() const { return parent; }
    void SetParent(GameObject* newParent, bool worldPositionStays = true);
    std::size_t GetChildCount() const { return children.size(); }
    GameObject* GetChild(std::size_t index) const { return children.at(index).get(); }
    GameObject* CreateChild(std::string childName);
    GameObject* GetRoot();

    bool IsActiveSelf() const { return activeSelf; }
    bool IsActiveInHierarchy() const { return activeInHierarchy; }
    void SetActive(bool value);

    // Destroys the object and its children at the end of the frame; their routines stop at once.
    void Destroy();
    bool IsDestroying() const { return destroying; }

    // Adds a component; its Awake and OnEnable run inside this call when the object is active.
    template <typename T, typename... Args>
    T* AddComponent(Args&&... args) {
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T* component = owned.get();
        Attach(std::move(owned));
        return component;
    }

    template <typename T>
    T* GetComponent() const {
        for (const auto& c : components)
            if (auto* found = dynamic_cast<T*>(c.get())) return found;
        return nullptr;
    }

    template <typename T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        for (const auto& c : components)
            if (auto* match = dynamic_cast<T*>(c.get())) found.push_back(match);
        return found;
    }

    // This object first, then its ancestors; inactive objects are skipped unless asked for.
    template <typename T>
    T* GetComponentInParent(bool includeInactive = false) const {
        for (const GameObject* o = this; o; o = o->parent)
            if (includeInactive || o->activeInHierarchy)
                if (T* found = o->GetComponent<T>()) return found;
        return nullptr;
    }

    // This object first, then its descendants depth first; inactive objects are skipped unless asked for.
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy) return nullptr;
        if (T* found = GetComponent<T>()) return found;
        for (const auto& child : children)
            if (T* found = child->GetComponentInChildren<T>(includeInactive)) return found;
        return nullptr;
    }

    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        CollectInChildren(found, includeInactive);
        return found;
    }

    const std::vector<std::unique_ptr<Component>>& GetAllComponents() const { return components; }

private:
    friend class Scene;
    friend class SceneManager;
    friend class Component;
    friend class ComponentRegistry;

    GameObject(Scene* scene, std::string name);

    void Attach(std::unique_ptr<Component> component);
    // Copies layer, local transform, components and children of original into this inactive object.
    void CopyContentsFrom(const GameObject& original);
    // Recomputes active-in-hierarchy for this subtree and runs the enable and disable steps it implies.
    void RefreshActivation();
    void MarkDestroying();
    void MoveToScene(Scene* target);
    std::unique_ptr<GameObject> DetachFromOwner();
    std::unique_ptr<Component> TakeComponent(Component* component);

    template <typename T>
    void CollectInChildren(std::vector<T*>& found, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy) return;
        for (const auto& c : components)
            if (auto* match = dynamic_cast<T*>(c.get())) found.push_back(match);
        for (const auto& child : children) child->CollectInChildren(found, includeInactive);
    }

    std::string name;
    Scene* scene;
    GameObject* parent = nullptr;
    std::vector<std::unique_ptr<GameObject>> children;
    std::vector<std::unique_ptr<Component>> components;
    Transform transform;
    int layer = 0;
    bool activeSelf = true;
    bool activeInHierarchy = false;
    bool destroying = false;
};

}  // namespace engine

#include "Engine/core/Component.h"
