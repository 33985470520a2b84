// One frame of a busy stage: the carnival scenery, 11 hand rows of 7 cards, 2,000 live particles
// and 150 floating texts of six glyphs each over a few panels. The frame gathers every drawable
// into the draw list and sorts it; with the null device that is the whole CPU cost of a frame's
// drawing. Under a display (xvfb-run) the same stage also draws on the OpenGL device.
#include <cstdlib>
#include <memory>
#include <random>
#include <vector>

#include <benchmark/benchmark.h>

#include "Engine/core/Application.h"
#include "Engine/core/Camera.h"
#include "Engine/core/GameObject.h"
#include "Engine/core/Material.h"
#include "Engine/render/DrawList.h"
#include "Engine/render/DrawRegistry.h"
#include "Engine/render/FrameDrawer.h"
#include "Engine/render/MeshBuilder.h"
#include "Engine/render/MeshRenderer.h"
#include "Engine/render/NullRenderDevice.h"
#include "Engine/render/gl/GlRenderDevice.h"
#include "Engine/render/gl/GlWindow.h"
#include "Source/environment/CarnivalStage.h"
#include "Source/environment/StageLayout.h"

namespace {

using namespace engine::render;

constexpr int ROWS = 11, CARDS_PER_ROW = 7, PARTICLES = 2000, TEXTS = 150, GLYPHS_PER_TEXT = 6;

// Particle systems as the payout effects make them: a few systems, each one batch of quads.
class ParticleCloud : public IDrawable {
public:
    ParticleCloud(std::mt19937& random, TextureId texture, int count) : texture(texture) {
        std::uniform_real_distribution<float> x(-60.0f, 60.0f), y(-35.0f, 45.0f), size(0.4f, 1.6f);
        for (int i = 0; i < count; ++i) quads.push_back({{x(random), y(random), -2.0f}, size(random), 0.0f, {1, 0.8f, 0.3f, 1}});
    }
    void Draw(DrawList& list) override { list.AddBillboards(texture, BlendMode::Additive, quads); }

private:
    TextureId texture;
    std::vector<Billboard> quads;
};

// Floating texts and a few panels on three screen canvases, added in a mixed order.
class TextLayer : public IDrawable {
public:
    TextLayer(std::mt19937& random, TextureId glyphAtlas) : glyphAtlas(glyphAtlas) {
        std::uniform_real_distribution<float> x(0.0f, 1200.0f), y(0.0f, 680.0f);
        std::uniform_int_distribution<int> canvas(0, 2);
        for (int t = 0; t < TEXTS; ++t) texts.push_back({{x(random), y(random)}, canvas(random)});
    }
    void Draw(DrawList& list) override {
        const std::uint32_t quadIndices[] = {0, 1, 2, 0, 2, 3};
        std::vector<std::uint32_t> indices;
        std::vector<UiVertex> vertices;
        for (const Text& text : texts) {
            vertices.clear();
            indices.clear();
            for (int g = 0; g < GLYPHS_PER_TEXT; ++g) {
                const glm::vec2 at = text.position + glm::vec2(static_cast<float>(g) * 14.0f, 0.0f);
                const auto base = static_cast<std::uint32_t>(vertices.size());
                vertices.push_back({{at.x, at.y, 0}, {0, 1}, {1, 1, 1, 1}});
                vertices.push_back({{at.x + 12, at.y, 0}, {0.1f, 1}, {1, 1, 1, 1}});
                vertices.push_back({{at.x + 12, at.y + 20, 0}, {0.1f, 0.9f}, {1, 1, 1, 1}});
                vertices.push_back({{at.x, at.y + 20, 0}, {0, 0.9f}, {1, 1, 1, 1}});
                for (std::uint32_t i : quadIndices) indices.push_back(base + i);
            }
            list.AddUi(UiSpace::Screen, text.canvas, glyphAtlas, {}, vertices, indices);
        }
        for (int panel = 0; panel < 3; ++panel) {
            const float y = 600.0f - static_cast<float>(panel) * 200.0f;
            const UiVertex quad[] = {{{20, y, 0}, {0, 0}, {0.1f, 0.1f, 0.2f, 0.8f}},
                                     {{300, y, 0}, {0, 0}, {0.1f, 0.1f, 0.2f, 0.8f}},
                                     {{300, y + 80, 0}, {0, 0}, {0.1f, 0.1f, 0.2f, 0.8f}},
                                     {{20, y + 80, 0}, {0, 0}, {0.1f, 0.1f, 0.2f, 0.8f}}};
            list.AddUi(UiSpace::Screen, panel, WHITE_TEXTURE, {}, quad, quadIndices);
        }
    }

private:
    struct Text {
        glm::vec2 position;
        int canvas;
    };
    TextureId glyphAtlas;
    std::vector<Text> texts;
};

// The stage with its cards, particles and texts, built in a running application.
struct BusyStage {
    engine::Application app;
    std::shared_ptr<engine::Material> cardMaterial = std::make_shared<engine::Material>("Card");
    std::vector<std::unique_ptr<ParticleCloud>> clouds;
    std::unique_ptr<TextLayer> texts;

    explicit BusyStage(unsigned seed) {
        RenderDevice& device = RenderDevice::Current();
        std::mt19937 random(seed);
        engine::GameObject::Create(CarnivalStage::OBJECT_NAME)->AddComponent<CarnivalStage>();

        // Every card face comes from one atlas, so the cards share mesh, material and texture.
        const MeshId card = device.CreateMesh(MeshBuilder::CardSlab(9.0f, 5.0f, 0.25f, 0.6f, 4));
        const TextureId faces = device.CreateTexture(1024, 1024, nullptr, TextureFormat::Rgba8Srgb);
        std::uniform_real_distribution<float> jitter(-0.3f, 0.3f);
        std::uniform_int_distribution<int> face(0, 51);
        engine::GameObject* grid = engine::GameObject::Create("Hands");
        for (int row = 0; row < ROWS; ++row) {
            for (int column = 0; column < CARDS_PER_ROW; ++column) {
                engine::GameObject* object = grid->CreateChild("Card");
                object->GetTransform().localPosition = {-32.0f + 10.6f * static_cast<float>(column) + jitter(random),
                                                        27.0f - 5.4f * static_cast<float>(row) + jitter(random), -0.2f};
                auto* renderer = object->AddComponent<MeshRenderer>(cardMaterial, card, faces);
                const int f = face(random);
                renderer->SetUvRect({static_cast<float>(f % 8) / 8.0f, static_cast<float>(f / 8) / 8.0f, 0.125f, 0.125f});
            }
        }
        const TextureId spark = device.CreateTexture(32, 32, nullptr, TextureFormat::Rgba8Linear);
        for (int i = 0; i < 4; ++i) {
            clouds.push_back(std::make_unique<ParticleCloud>(random, spark, PARTICLES / 4));
            DrawRegistry::Add(clouds.back().get());
        }
        texts = std::make_unique<TextLayer>(random, device.CreateTexture(1024, 1024, nullptr, TextureFormat::Rgba8Linear));
        DrawRegistry::Add(texts.get());
    }

    ~BusyStage() {
        for (const auto& cloud : clouds) DrawRegistry::Remove(cloud.get());
        DrawRegistry::Remove(texts.get());
        app.Shutdown();
    }
};

void BM_BusyStageFrameBuildsAndSortsItsList(benchmark::State& state) {
    RenderDevice::SetCurrent(std::make_unique<NullRenderDevice>());
    BusyStage stage(static_cast<unsigned>(state.range(0)));
    FrameDrawer drawer;
    for (auto _ : state) {
        drawer.Draw(RenderDevice::Current(), engine::Camera::Main(), 1280, 720);
        benchmark::DoNotOptimize(drawer.List().UiBatches().data());
    }
    state.counters["draw_calls"] = RenderDevice::Current().LastDrawCalls();
    state.counters["ui_runs"] = static_cast<double>(drawer.List().UiBatches().size());
}
BENCHMARK(BM_BusyStageFrameBuildsAndSortsItsList)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMicrosecond);

// Whole frames on the OpenGL device at 1280x720, presented without vsync: the frame rate the
// window reaches (llvmpipe under Xvfb) and the draw calls the stage takes.
void BM_BusyStageFrameOnOpenGl(benchmark::State& state) {
    const char* display = std::getenv("DISPLAY");
    std::string error;
    auto window = display && *display ? gl::GlWindow::Open("bench", 1280, 720, error) : nullptr;
    if (!window) {
        state.SkipWithError(("needs a display with OpenGL 3.3 (run under xvfb-run): " + error).c_str());
        return;
    }
    SDL_GL_SetSwapInterval(0);
    RenderDevice::SetCurrent(std::make_unique<gl::GlRenderDevice>());
    {
        BusyStage stage(static_cast<unsigned>(state.range(0)));
        FrameDrawer drawer;
        for (auto _ : state) {
            window->PollEvents([](const SDL_Event&) {});
            drawer.Draw(RenderDevice::Current(), engine::Camera::Main(), 1280, 720);
            window->Present();
        }
        state.counters["draw_calls"] = RenderDevice::Current().LastDrawCalls();
        state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    }
    RenderDevice::SetCurrent(nullptr);
}
BENCHMARK(BM_BusyStageFrameOnOpenGl)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
