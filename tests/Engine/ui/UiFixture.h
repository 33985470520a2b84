/*
 * Sets up a screen canvas, boxes on it and a simulated pointer for interface tests. A test builds
 * its objects with Box, then calls Frame once per simulated frame to pass pointer state to the
 * event system. Recorders put on those objects append the events they receive to one log, so the
 * log shows the order across objects.
 */
#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/core/Application.h"
#include "Engine/core/Camera.h"
#include "Engine/ui/Canvas.h"
#include "Engine/ui/EventSystem.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/PointerHandlers.h"
#include "Engine/ui/RectTransform.h"

namespace uitest {

// Writes every pointer event it takes into a shared log as "name:Event".
class Recorder : public engine::Component,
                 public engine::IPointerEnterHandler,
                 public engine::IPointerExitHandler,
                 public engine::IPointerDownHandler,
                 public engine::IPointerUpHandler,
                 public engine::IPointerClickHandler,
                 public engine::IBeginDragHandler,
                 public engine::IDragHandler,
                 public engine::IEndDragHandler,
                 public engine::IScrollHandler {
public:
    // The log is borrowed, not owned, and must outlive any event sent to this component.
    Recorder(std::vector<std::string>* log, std::string name) : log(log), name(std::move(name)) {}
    void OnPointerEnter(engine::PointerEventData&) override { Write("Enter"); }
    void OnPointerExit(engine::PointerEventData&) override { Write("Exit"); }
    void OnPointerDown(engine::PointerEventData&) override { Write("Down"); }
    void OnPointerUp(engine::PointerEventData&) override { Write("Up"); }
    void OnPointerClick(engine::PointerEventData&) override { Write("Click"); }
    void OnBeginDrag(engine::PointerEventData&) override { Write("BeginDrag"); }
    void OnDrag(engine::PointerEventData&) override { Write("Drag"); }
    void OnEndDrag(engine::PointerEventData&) override { Write("EndDrag"); }
    void OnScroll(engine::PointerEventData&) override { Write("Scroll"); }

private:
    void Write(const char* event) { log->push_back(name + ":" + event); }
    std::vector<std::string>* log;
    std::string name;
};

// A 1920x1080 window with one overlay canvas and a fresh event system.
class UiFixture : public ::testing::Test {
protected:
    UiFixture() {
        // The window size comes before UpdateRootRect, which derives the canvas from it; at
        // 1920x1080 one reference unit is one pixel.
        engine::Camera::Main().SetPixelSize(1920, 1080);
        // The event system is reached through a global accessor, so hover or press state from an
        // earlier test is dropped here.
        engine::EventSystem::Current().Reset();
        canvasObject = engine::RectTransform::Create("Canvas", nullptr)->GetGameObject();
        canvas = canvasObject->AddComponent<engine::Canvas>();
        canvas->UpdateRootRect();
    }
    // Runs before the members are destroyed, so the event system lets go of its state while app
    // still exists.
    ~UiFixture() override { engine::EventSystem::Current().Reset(); }

    // An image-backed rectangle with its lower-left corner at (x, y) reference pixels of its parent.
    engine::RectTransform* Box(const std::string& name, engine::GameObject* parent, float x, float y, float w, float h) {
        // A null parent means the fixture's canvas, not a rectangle without a parent.
        engine::RectTransform* rect = engine::RectTransform::Create(name, parent ? parent : canvasObject);
        rect->anchorMin = rect->anchorMax = rect->pivot = glm::vec2(0.0f);
        rect->anchoredPosition = {x, y};
        rect->sizeDelta = {w, h};
        rect->GetGameObject()->AddComponent<engine::Image>();
        return rect;
    }

    void Frame(glm::vec2 position, bool pressed, glm::vec2 scroll = glm::vec2(0.0f)) {
        // Time moves on by 16 ms before the event is processed, so each call carries a later time
        // than the last.
        time += 0.016f;
        engine::EventSystem::Current().Process({position, pressed, scroll}, time);
    }

    // Ready before the constructor body starts making objects.
    engine::Application app;
    engine::GameObject* canvasObject = nullptr;
    engine::Canvas* canvas = nullptr;
    std::vector<std::string> log;
    float time = 0.0f;
};

}  // namespace uitest
