/*
 * Keeps the object tree of a scene and works out when components are switched on or off. Ownership
 * runs downward: a parent owns its children, a scene owns its roots, and the parent and scene
 * pointers only point back, so a move has to update both sides. activeInHierarchy is a cached
 * result that RefreshActivation recomputes after a change of flag or parent, walking down the
 * subtree. Destroy marks the subtree and queues it with the scene's registry instead of deleting
 * it on the spot.
 */
#include "Engine/core/GameObject.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "Engine/core/Application.h"
#include "Engine/core/ComponentRegistry.h"
#include "Engine/core/Layers.h"
#include "Engine/core/Scene.h"
#include "Engine/core/SceneManager.h"

namespace engine {

GameObject::GameObject(Scene* scene, std::string name) : name(std::move(name)), scene(scene), transform(*this) {}

GameObject::~GameObject() {
    // Children and components go first, while this object is still whole for their destructors.
    children.clear();
    components.clear();
}

GameObject* GameObject::Create(std::string name) {
    Scene* active = Application::Current().GetSceneManager().GetActiveScene();
    if (!active) throw std::logic_error("no active scene to create '" + name + "' in");
    return active->CreateObject(std::move(name));
}

GameObject* GameObject::Instantiate(const GameObject& original, GameObject* parent) {
    // Built as a dormant root first, so that cloning under the original's own subtree cannot meet
    // the copy while it is being made.
    Scene* target = parent ? parent->scene : Application::Current().GetSceneManager().GetActiveScene();
    if (!target) throw std::logic_error("no active scene to clone '" + original.name + "' in");
    GameObject* copy = target->CreateObject(original.name);
    // While the copy's own flag is off, Attach and CreateChild below find it inactive and activate
    // nothing.
    copy->SetActive(false);
    try {
        copy->CopyContentsFrom(original);
    } catch (...) {
        copy->Destroy();
        throw;
    }
    // False keeps the copied local transform: local x 2 under an unrotated, unscaled parent at x
    // 10 lands at 12.
    if (parent) copy->SetParent(parent, false);
    // Activation comes last, so components wake with their parent, siblings and children in place;
    // a copy of an object switched off stays dormant.
    copy->SetActive(original.activeSelf);
    return copy;
}

void GameObject::CopyContentsFrom(const GameObject& original) {
    layer = original.layer;
    transform.localPosition = original.transform.localPosition;
    transform.localRotation = original.transform.localRotation;
    transform.localScale = original.transform.localScale;
    for (const auto& component : original.components) {
        std::unique_ptr<Component> copy = component->Clone();
        if (!copy) throw std::logic_error("cloning a component of '" + original.name + "' gave nothing");
        Attach(std::move(copy));
    }
    for (const auto& child : original.children) {
        GameObject* childCopy = CreateChild(child->name);
        childCopy->activeSelf = child->activeSelf;  // its parent is inactive, so nothing activates yet
        childCopy->CopyContentsFrom(*child);
    }
}

void GameObject::SetLayer(int value) {
    if (value < 0 || value >= Layers::COUNT) throw std::out_of_range("layer index out of range: " + std::to_string(value));
    layer = value;
}

GameObject* GameObject::CreateChild(std::string childName) {
    // The constructor is private, so std::make_unique could not call it.
    std::unique_ptr<GameObject> owned(new GameObject(scene, std::move(childName)));
    GameObject* child = owned.get();
    child->parent = this;
    children.push_back(std::move(owned));
    // A new child starts inactive, so this is what raises its flag under an active parent.
    child->RefreshActivation();
    return child;
}

GameObject* GameObject::GetRoot() {
    GameObject* o = this;
    while (o->parent) o = o->parent;
    return o;
}

void GameObject::SetParent(GameObject* newParent, bool worldPositionStays) {
    if (newParent == parent) return;
    // Walks up from the new parent before anything is changed, so a refused move leaves the tree
    // as it was.
    for (const GameObject* p = newParent; p; p = p->parent)
        if (p == this) throw std::invalid_argument("'" + name + "' cannot be parented under itself or its descendant");

    // World values depend on the parent chain, so they are read before the object is detached.
    const glm::vec3 position = transform.GetPosition();
    const glm::quat rotation = transform.GetRotation();
    const glm::vec3 scale = transform.GetLossyScale();

    // Must precede MoveToScene: a root is looked up in the roots of the scene it is leaving.
    std::unique_ptr<GameObject> owned = DetachFromOwner();
    if (newParent) {
        parent = newParent;
        newParent->children.push_back(std::move(owned));
        if (scene != newParent->scene) MoveToScene(newParent->scene);
    } else {
        scene->roots.push_back(std::move(owned));
    }

    if (worldPositionStays) {
        transform.SetPosition(position);
        transform.SetRotation(rotation);
        const glm::vec3 parentScale = newParent ? newParent->transform.GetLossyScale() : glm::vec3(1.0f);
        // World scale 6 under a parent scale of 2 gives local scale 3; an axis where the parent's
        // scale is 0 keeps its local value, as no division is possible.
        for (int axis = 0; axis < 3; ++axis)
            if (parentScale[axis] != 0.0f) transform.localScale[axis] = scale[axis] / parentScale[axis];
    }
    RefreshActivation();
}

void GameObject::SetActive(bool value) {
    if (activeSelf == value) return;
    activeSelf = value;
    RefreshActivation();
}

void GameObject::Destroy() {
    // Covers descendants of a destroyed object too: they are already marked, so they are not
    // queued separately from the ancestor that owns them.
    if (destroying) return;
    MarkDestroying();
    scene->Registry().QueueDestroy(this);
}

// The back pointers and the destroying flag are set before the component is registered, and
// activation comes last, so its steps find a component that is fully attached.
void GameObject::Attach(std::unique_ptr<Component> owned) {
    Component* component = owned.get();
    component->gameObject = this;
    component->registry = &scene->Registry();
    component->destroying = destroying;
    components.push_back(std::move(owned));
    component->registry->Add(component);
    if (activeInHierarchy) component->Activate();
}

void GameObject::RefreshActivation() {
    // A root has no parent to ask and follows its scene instead, so it stays inactive until the
    // scene is live.
    const bool parentActive = parent ? parent->activeInHierarchy : scene->IsLive();
    const bool now = activeSelf && parentActive;
    // Descendants depend on this object only through activeInHierarchy, so an unchanged result
    // ends the walk here. A child with its own flag off stops it the same way when its parent
    // wakes.
    if (now == activeInHierarchy) return;
    // Stored before any step runs, because the children and nested calls read it.
    activeInHierarchy = now;

    // Steps may add components, create children or flip this object again: work on snapshots and
    // stop as soon as the object's state changes under us.
    std::vector<Component*> snapshot;
    snapshot.reserve(components.size());
    for (const auto& c : components) snapshot.push_back(c.get());
    if (now) {
        for (Component* c : snapshot) {
            if (!activeInHierarchy) break;
            c->Activate();
        }
    } else {
        // Routines of all the components stop before the first Deactivate runs.
        for (Component* c : snapshot) c->StopAllRoutines();
        for (Component* c : snapshot) {
            if (activeInHierarchy) break;
            c->Deactivate();
        }
    }
    std::vector<GameObject*> kids;
    kids.reserve(children.size());
    for (const auto& child : children) kids.push_back(child.get());
    // A step may have moved a child elsewhere, and SetParent has then refreshed it already. The
    // others compute their state afresh, so a flip halfway does no harm.
    for (GameObject* child : kids)
        if (child->parent == this) child->RefreshActivation();
}

void GameObject::MarkDestroying() {
    destroying = true;
    for (const auto& c : components) {
        c->destroying = true;
        c->StopAllRoutines();
    }
    for (const auto& child : children) child->MarkDestroying();
}

// Changes only the scene pointers; the caller has already moved ownership of the subtree's top.
void GameObject::MoveToScene(Scene* target) {
    scene = target;
    for (const auto& child : children) child->MoveToScene(target);
}

std::unique_ptr<GameObject> GameObject::DetachFromOwner() {
    auto& siblings = parent ? parent->children : scene->roots;
    auto it = std::find_if(siblings.begin(), siblings.end(), [this](const auto& o) { return o.get() == this; });
    // Ownership is taken out first, as erasing a filled entry would delete this object during its
    // own method.
    std::unique_ptr<GameObject> owned = std::move(*it);
    siblings.erase(it);
    parent = nullptr;
    return owned;
}

// Hands ownership to the caller, or gives null when the component is not attached here.
std::unique_ptr<Component> GameObject::TakeComponent(Component* component) {
    auto it = std::find_if(components.begin(), components.end(),
                           [component](const auto& c) { return c.get() == component; });
    if (it == components.end()) return nullptr;
    std::unique_ptr<Component> owned = std::move(*it);
    components.erase(it);
    return owned;
}

}  // namespace engine
