#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/core/Component.h"
#include "Engine/render/DrawList.h"
#include "Engine/render/DrawRegistry.h"

namespace engine {
class Camera;
class Material;
class Scene;
}  // namespace engine

// The carnival's static scenery: the night sky, the striped tent with its bulb lights, the table
// under the hand grid, the jester figure and the coin jar. It lights the scene, pulses the bulbs
// and puts the camera at its default pose.
class CarnivalStage : public engine::Component, public engine::render::IDrawable {
public:
    static constexpr const char* OBJECT_NAME = "CarnivalStage";
    // The jester figure's object, where attacks fly to.
    static constexpr const char* JESTER_OBJECT_NAME = "JesterFigure";

    // Adds the stage to a scene being built.
    static void Build(engine::Scene& scene);
    // The camera's default pose over the board (StageLayout).
    static void PlaceCamera(engine::Camera& camera);

    void Draw(engine::render::DrawList& list) override;

    // How bright bulb group 0 or 1 is at a time in seconds: between 0.55 and 1, the two groups
    // in opposite phase, so the lights seem to chase along the edge.
    static float BulbBrightness(int group, float seconds);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    engine::GameObject* AddPiece(engine::GameObject* parent, const std::string& name, engine::render::MeshId mesh,
                                 std::shared_ptr<engine::Material> material, engine::render::TextureId texture,
                                 bool transparent = false, bool lit = true);

    std::shared_ptr<engine::Material> bulbMaterials[2];
    std::vector<engine::render::Billboard> glows;
    engine::render::TextureId glowTexture = engine::render::WHITE_TEXTURE;
};
