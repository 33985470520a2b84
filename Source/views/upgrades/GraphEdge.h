#pragma once

#include <cstddef>
#include <functional>
#include <utility>

#include "Engine/core/Ref.h"

// An edge of a laid-out graph between two nodes, given by their places in the node list, with the
// line made for it and how that line shows the edge's state.
template <typename T>
class GraphEdge {
public:
    using RenderAction = std::function<void(T&)>;

    GraphEdge(std::size_t source, std::size_t target, RenderAction render)
        : source(source), target(target), renderAction(std::move(render)) {}

    std::size_t GetSource() const { return source; }
    std::size_t GetTarget() const { return target; }
    T* GetInstance() const { return instance.Get(); }
    void SetInstance(T* value) { instance = value; }
    void Render() const {
        if (T* shown = instance.Get()) renderAction(*shown);
    }

private:
    std::size_t source;
    std::size_t target;
    RenderAction renderAction;
    engine::Ref<T> instance;
};
