#pragma once

namespace engine {

// How a scene load treats the scenes already loaded: Single replaces them, Additive keeps them.
enum class LoadSceneMode { Single, Additive };

}  // namespace engine
