/*
 * Tests the stage's camera framing, its drawing cost and the pulse of its bulbs. The framing test
 * needs no application: it places a bare camera and projects layout positions at several screen
 * sizes. The drawing test renders one real frame and then checks that the destroyed stage leaves
 * the draw registry as it found it.
 */
#include "Source/environment/CarnivalStage.h"

#include <gtest/gtest.h>

#include "Engine/core/Application.h"
#include "Engine/core/Camera.h"
#include "Engine/core/GameObject.h"
#include "Engine/render/DrawRegistry.h"
#include "Engine/render/FrameDrawer.h"
#include "Engine/render/RenderDevice.h"
#include "Source/environment/JesterMeshes.h"
#include "Source/environment/StageLayout.h"

namespace {

// The default view must show the whole hand grid with room around it: the top bar and the jester
// above, the store and panel buttons below, the props at the sides. Screens from 4:3 to 21:9.
TEST(CarnivalStageCamera, FramesTheHandGridWithAMargin) {
    for (const auto& [width, height] : {std::pair{1280, 720}, {1920, 1080}, {1024, 768}, {2560, 1080}}) {
        engine::Camera camera;
        CarnivalStage::PlaceCamera(camera);
        // Runs after PlaceCamera, so the same placement is judged at each of the four sizes.
        camera.SetPixelSize(width, height);
        const float w = static_cast<float>(width), h = static_cast<float>(height);
        // The grid is centred on the origin of the board plane, so plus and minus half its size
        // give its corners.
        const float halfW = StageLayout::HAND_GRID_WIDTH * 0.5f, halfH = StageLayout::HAND_GRID_HEIGHT * 0.5f;
        const glm::vec3 lowerLeft = camera.WorldToScreenPoint({-halfW, -halfH, StageLayout::BOARD_PLANE_Z});
        const glm::vec3 upperRight = camera.WorldToScreenPoint({halfW, halfH, StageLayout::BOARD_PLANE_Z});
        const std::string screen = std::to_string(width) + "x" + std::to_string(height);
        // Margins are shares of the screen so that one rule fits all sizes. At 1280x720 the grid
        // must lie between x = 128 and 1152 and between y = 86.4 and 540, with y growing upwards.
        EXPECT_GT(lowerLeft.x, 0.1f * w) << screen;
        EXPECT_LT(upperRight.x, 0.9f * w) << screen;
        EXPECT_GT(lowerLeft.y, 0.12f * h) << screen << ": room for the buttons below the grid";
        EXPECT_LT(upperRight.y, 0.75f * h) << screen << ": room for the jester and the top bar";

        // The face's height is measured in the jester's own units, so it is scaled before being
        // added to his position.
        const glm::vec3 jesterFace = camera.WorldToScreenPoint(StageLayout::JESTER_POSITION + glm::vec3(0, 17.5f, 0) * StageLayout::JESTER_SCALE);
        EXPECT_GT(jesterFace.y, upperRight.y) << screen << ": the jester stands behind the grid's top edge";
        EXPECT_LT(jesterFace.y, 0.95f * h) << screen;
        EXPECT_NEAR(jesterFace.x, 0.5f * w, 1.0f) << screen;
        const glm::vec3 hatTop = camera.WorldToScreenPoint(StageLayout::JESTER_POSITION + glm::vec3(0, JesterMeshes::HEIGHT, 0) * StageLayout::JESTER_SCALE);
        EXPECT_LT(hatTop.y, h) << screen;

        const glm::vec3 jar = camera.WorldToScreenPoint(StageLayout::COIN_JAR_POSITION);
        EXPECT_GT(jar.x, upperRight.x) << screen << ": the jar sits in the right margin";
        EXPECT_LT(jar.x, w) << screen;
    }
}

TEST(CarnivalStage, DrawsTheSceneryInAFewCallsAndLetsGoWhenDestroyed) {
    engine::Application app;
    // Taken before the stage exists, so the final comparison holds whatever else is already
    // registered.
    const std::size_t before = engine::render::DrawRegistry::Count();
    engine::GameObject* stage = engine::GameObject::Create(CarnivalStage::OBJECT_NAME);
    stage->AddComponent<CarnivalStage>();

    engine::render::FrameDrawer drawer;
    drawer.Draw(engine::render::RenderDevice::Current(), engine::Camera::Main(), 1280, 720);
    const engine::render::DrawList& list = drawer.List();
    EXPECT_GE(list.Opaque().size(), 10u);
    EXPECT_EQ(list.Transparent().size(), 1u) << "the jar's glass";
    EXPECT_FALSE(list.Billboards().empty()) << "the bulbs' glow";
    // Caps the calls for the whole frame, so scenery added without batching would show up here.
    EXPECT_LE(engine::render::RenderDevice::Current().LastDrawCalls(), 24);

    stage->Destroy();
    // The count is read only after a frame has run, which gives the destruction time to take
    // effect.
    app.RunFrame(0.02f);
    EXPECT_EQ(engine::render::DrawRegistry::Count(), before);
}

TEST(CarnivalStage, NeighbouringBulbsPulseApart) {
    for (float t = 0.0f; t < 3.0f; t += 0.25f) {
        const float a = CarnivalStage::BulbBrightness(0, t), b = CarnivalStage::BulbBrightness(1, t);
        EXPECT_GE(std::min(a, b), 0.55f - 1e-5f);
        EXPECT_LE(std::max(a, b), 1.0f + 1e-5f);
        // The two pulses mirror each other between 0.55 and 1: when one bulb is at 1 the other is
        // at 0.55, and the sum stays at 1.55 at each of the twelve sampled times.
        EXPECT_NEAR(a + b, 1.55f, 1e-4f) << "one group is bright while the other is dim";
    }
}

}  // namespace
