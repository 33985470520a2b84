#pragma once

#include <string>

#include <gtest/gtest.h>

#include "Engine/core/Application.h"
#include "Engine/core/Camera.h"
#include "Engine/core/Input.h"
#include "Engine/ui/Canvas.h"
#include "Engine/ui/EventSystem.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/RectTransform.h"

namespace widgettest {

// A 1920x1080 window with one overlay canvas, whose frames take the pointer through the event
// system before the components update, as the game's frames do.
class WidgetFixture : public ::testing::Test {
protected:
    static constexpr float FRAME = 1.0f / 60.0f;

    WidgetFixture() {
        engine::Camera::Main().SetPixelSize(1920, 1080);
        engine::Input::Reset();
        engine::EventSystem::Current().Reset();
        engine::EventSystem::Current().Install(app);
        canvasObject = engine::RectTransform::Create("Canvas", nullptr)->GetGameObject();
        canvas = canvasObject->AddComponent<engine::Canvas>();
        canvas->UpdateRootRect();
    }
    ~WidgetFixture() override {
        engine::EventSystem::Current().Uninstall();
        engine::EventSystem::Current().Reset();
        engine::Input::Reset();
    }

    // A rectangle with an image to take the pointer, lower-left corner at (x, y) of its parent;
    // its object is inactive so components can be wired before they wake.
    engine::RectTransform* Box(const std::string& name, engine::GameObject* parent, float x, float y, float w, float h) {
        engine::RectTransform* rect = engine::RectTransform::Create(name, parent ? parent : canvasObject);
        rect->anchorMin = rect->anchorMax = rect->pivot = glm::vec2(0.0f);
        rect->anchoredPosition = {x, y};
        rect->sizeDelta = {w, h};
        rect->GetGameObject()->AddComponent<engine::Image>();
        return rect;
    }

    // One frame with the pointer at position, pressed or not.
    void Frame(glm::vec2 position, bool pressed) {
        engine::Input::SetPointerPosition(position);
        engine::Input::SetPrimaryPointerPressed(pressed);
        app.RunFrame(FRAME);
    }
    void Seconds(float seconds, glm::vec2 position, bool pressed) {
        for (float t = 0; t < seconds; t += FRAME) Frame(position, pressed);
    }
    void Tap(glm::vec2 position) {
        Frame(position, true);
        Frame(position, false);
    }

    engine::Application app;
    engine::GameObject* canvasObject = nullptr;
    engine::Canvas* canvas = nullptr;
};

}  // namespace widgettest
