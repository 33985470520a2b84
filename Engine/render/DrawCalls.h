#pragma once

#include "Engine/render/DrawList.h"

namespace engine::render {

// Whether two neighbouring opaque meshes of a sorted list draw in one instanced call.
bool SameInstanceGroup(const MeshDraw& a, const MeshDraw& b);

// The draw calls the OpenGL device issues for a sorted list: one per instance group of
// opaque meshes, one per transparent mesh, one per billboard batch and one per interface run.
int CountDrawCalls(const DrawList& list);

}  // namespace engine::render
