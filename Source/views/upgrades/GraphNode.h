#pragma once

#include <functional>
#include <utility>

#include "Engine/core/Ref.h"

// A node of a laid-out graph: its size, the scene object made for it and how that object shows
// the node's state.
template <typename T>
class GraphNode {
public:
    using RenderAction = std::function<void(T&)>;

    GraphNode(float width, float height, RenderAction render)
        : width(width), height(height), renderAction(std::move(render)) {}

    float GetWidth() const { return width; }
    float GetHeight() const { return height; }
    T* GetInstance() const { return instance.Get(); }
    void SetInstance(T* value) { instance = value; }
    // Shows the node's state on its object, once it has one.
    void Render() const {
        if (T* shown = instance.Get()) renderAction(*shown);
    }

private:
    float width;
    float height;
    RenderAction renderAction;
    engine::Ref<T> instance;
};
