#pragma once

#include <exception>
#include <functional>
#include <mutex>
#include <string>
#include <typeinfo>
#include <vector>

#include <spdlog/spdlog.h>

#include "Engine/core/Application.h"
#include "Engine/core/Component.h"
#include "Engine/core/GameObject.h"
#include "Engine/core/Ref.h"
#include "Source/tools/MonoSingletonInstanceEvent.h"
#include "Source/tools/MonoSingletonTypeName.h"

// The base of the scene components the game keeps exactly one of: T derives from MonoSingleton<T>
// and gets a lookup of its one instance in the loaded scenes, on-demand creation, a one-shot notice
// for code that waits for the instance, and a second instance that removes itself when created.
//
// The registration is a weak handle, so a destroyed instance (or one being destroyed) reads as
// absent even when a derived class's destroy step forgets to call this one's.
template <typename T>
class MonoSingleton : public engine::Component {
public:
    // The registered instance, else the first one a search of the loaded scenes finds; never creates one.
    static T* Instance() {
        if (T* live = Live()) return live;
        std::lock_guard lock(lockObject);
        const std::vector<T*> found = Search();
        if (!found.empty()) {
            _instance = found.front();
            if (found.size() > 1)
                spdlog::error("[MonoSingleton] Something went really wrong - there should never be more than 1 {}! "
                              "Reopening the scene might fix it. ",
                              FullTypeName());
        }
        return Live();
    }

    // Whether a live instance is registered; never searches.
    static bool HasInstance() { return Live() != nullptr; }

    // The registered or found instance, else a new one on a new scene object named after T (which
    // survives scene loads when dontDestroyOnLoad is set).
    static T* CreateInstance(bool dontDestroyOnLoad) {
        if (T* live = Live()) return live;
        std::lock_guard lock(lockObject);
        const std::vector<T*> found = Search();
        if (!found.empty()) {
            _instance = found.front();
            spdlog::warn("[MonoSingleton]: You trying to create instance of {}, but it is already existing!",
                         FullTypeName());
            if (found.size() > 1)
                spdlog::error("[MonoSingleton]: Something went really wrong - there should never be more than 1 {}! "
                              "Reopening the scene might fix it. ",
                              FullTypeName());
            return Live();
        }
        engine::GameObject* object = engine::GameObject::Create(MonoSingletonTypeName::Short(typeid(T)));
        T* created = object->AddComponent<T>();
        _instance = created;
        if (dontDestroyOnLoad) engine::Application::Current().GetSceneManager().DontDestroyOnLoad(object);
        return Live();
    }

    // Runs action with the instance now, or once an instance is registered by its creation step.
    static void SubscribeOnInstance(std::function<void(T*)> action) {
        if (!HasInstance()) {
            OnInstance.Subscribe(std::move(action));
        } else if (action) {
            action(Instance());
        }
    }

    // Whether the creation step of any T has run.
    static bool AwakeDone() { return awakeDone; }

    static inline MonoSingletonInstanceEvent<T> OnInstance;

protected:
    MonoSingleton() = default;

    // Runs once, in the creation step of the component that is (or becomes) the registered instance.
    virtual void Init() {}

    // The creation step. A derived class that brings its own replaces all of this: it then registers
    // only through a lookup or CreateInstance.
    void Awake() override {
        T* self = static_cast<T*>(this);
        T* registered = Live();
        if (!registered) {
            _instance = self;
        } else if (registered != self) {
            GetGameObject()->Destroy();
            awakeDone = true;
            return;
        }
        // Waiting code hears of the instance even when Init fails; the failure is reported after.
        std::exception_ptr initFailure;
        try {
            Init();
        } catch (...) {
            initFailure = std::current_exception();
        }
        OnInstance.RaiseOnce(_instance.Get(), FullTypeName());
        awakeDone = true;
        if (initFailure) std::rethrow_exception(initFailure);
    }

    // Derived classes that bring their own destroy or quit step call these.
    void OnDestroy() override {
        if (_instance == engine::Ref<T>(static_cast<T*>(this))) _instance.Reset();
    }
    void OnApplicationQuit() override { _instance.Reset(); }

private:
    static T* Live() {
        T* registered = _instance.Get();
        return registered && !registered->IsDestroying() ? registered : nullptr;
    }

    // Components of type T on active scene objects of the loaded scenes, in creation order.
    static std::vector<T*> Search() {
        engine::Application* app = engine::Application::TryCurrent();
        if (!app) return {};
        return app->GetSceneManager().template FindActiveComponents<T>();
    }

    static std::string FullTypeName() { return MonoSingletonTypeName::Full(typeid(T)); }

    static inline engine::Ref<T> _instance;
    static inline std::recursive_mutex lockObject;
    static inline bool awakeDone = false;
};
