/*
 * Times drawing a canvas into a draw list while none, a tenth or all of its labels change their
 * text each frame. The scene is built and drawn once before timing starts. Each iteration then
 * sets the new texts, empties the list and draws the whole canvas again.
 */
#include <random>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "Engine/core/Application.h"
#include "Engine/core/Camera.h"
#include "Engine/render/DrawList.h"
#include "Engine/ui/Canvas.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/Label.h"
#include "Engine/ui/RectTransform.h"

namespace {

// A busy screen: 150 floating amounts and 50 sliced panels on one overlay canvas at 1280x720.
// state.range(0) of the labels get a new amount every frame, as payouts pop up.
void BM_CanvasDraw(benchmark::State& state) {
    engine::Application app;
    engine::Camera::Main().SetPixelSize(1280, 720);
    engine::GameObject* root = engine::RectTransform::Create("Canvas", nullptr)->GetGameObject();
    auto* canvas = root->AddComponent<engine::Canvas>();
    // The fixed seed gives the same layout for each argument, so only the number of changing
    // labels differs.
    std::mt19937 random(7);
    // The no-break space keeps the amount and its icon from being split across lines.
    const auto amount = [&] { return "+" + std::to_string(random() % 100000) + "\u00A0<sprite name=\"gold\">"; };
    std::vector<engine::Label*> labels;
    for (int i = 0; i < 50; ++i) {
        engine::RectTransform* rect = engine::RectTransform::Create("Panel", root);
        // Gives x from -800 to 799 and y from -450 to 449. The braces fix the evaluation order, x
        // before y, which keeps the layout repeatable.
        rect->anchoredPosition = {static_cast<float>(random() % 1600) - 800.0f, static_cast<float>(random() % 900) - 450.0f};
        rect->sizeDelta = {240.0f, 90.0f};
        auto* image = rect->GetGameObject()->AddComponent<engine::Image>();
        image->SetSprite("panel");
        image->type = engine::ImageType::Sliced;
    }
    for (int i = 0; i < 150; ++i) {
        engine::RectTransform* rect = engine::RectTransform::Create("Amount", root);
        rect->anchoredPosition = {static_cast<float>(random() % 1600) - 800.0f, static_cast<float>(random() % 900) - 450.0f};
        rect->sizeDelta = {300.0f, 60.0f};
        auto* label = rect->GetGameObject()->AddComponent<engine::Label>();
        label->fontSize = 40.0f;
        label->bold = true;
        label->alignment = engine::TextAnchor::MiddleCenter;
        label->SetText(amount());
        labels.push_back(label);
    }
    engine::render::DrawList list;
    // An untimed first draw keeps one-time setup work out of the measurement.
    canvas->Draw(list);
    // Must not exceed the 150 labels, since the loop indexes them without a check.
    const auto changing = static_cast<std::size_t>(state.range(0));
    for (auto _ : state) {
        // Building the new strings is part of the measured time.
        for (std::size_t i = 0; i < changing; ++i) labels[i]->SetText(amount());
        // Without this the vertices of all frames would pile up, and the counter below would no
        // longer describe a single frame.
        list.Clear();
        canvas->Draw(list);
        benchmark::DoNotOptimize(list.UiVertices().data());
    }
    state.counters["vertices"] = static_cast<double>(list.UiVertices().size());
}
BENCHMARK(BM_CanvasDraw)->Arg(0)->Arg(15)->Arg(150)->Unit(benchmark::kMicrosecond);

}  // namespace
