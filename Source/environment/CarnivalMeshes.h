#pragma once

#include <vector>

#include <glm/vec3.hpp>

#include "Engine/render/RenderDevice.h"

// The shapes of the carnival stage's scenery, in world units and placed where StageLayout puts
// them. Each shape of one colour is one mesh, so the whole stage draws in a handful of calls.
class CarnivalMeshes {
public:
    // The sky backdrop, UVs 0..1 for its gradient texture, and the stars before it.
    static engine::render::MeshData Sky();
    static engine::render::MeshData Stars();
    // The tent: its curved wall and roof in stripes of two colours, with the scalloped drape
    // along the eaves; stripe is 0 for the red stripes, 1 for the cream ones.
    static engine::render::MeshData TentStripes(int stripe);
    // The tent pole's finial and the dark wood of its frame.
    static engine::render::MeshData TentFrame();
    // Where the light bulbs hang along the tent's edges, in order along the edge.
    static std::vector<glm::vec3> BulbPositions();
    static constexpr float BULB_RADIUS = 1.1f;
    // The bulbs of every second position from first (0 or 1), so neighbours can pulse apart.
    static engine::render::MeshData Bulbs(int first);
    // The boards of the stage floor below the table, in front of the tent, UVs 0..1 for the grain:
    // a calm dark band under the buttons along the bottom of the screen.
    static engine::render::MeshData StageFloor();
    // The wooden table: its top, UVs 0..1 for the grain, and the darker frame around it.
    static engine::render::MeshData TableTop();
    static engine::render::MeshData TableFrame();
    // The coin jar: its glass, the coins inside, its brass lid and its label.
    static engine::render::MeshData JarGlass();
    static engine::render::MeshData JarCoins();
    static engine::render::MeshData JarLid();
    static engine::render::MeshData JarLabel();
};
