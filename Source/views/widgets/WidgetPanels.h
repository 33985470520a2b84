#pragma once

#include "Engine/core/Scene.h"

// The game scene's shared interface panels: the one tooltip card and the modal dialog over a
// dimmed board, on a canvas above every other screen.
class WidgetPanels {
public:
    static constexpr const char* CANVAS_NAME = "PanelsCanvas";
    static constexpr float DIALOG_WIDTH = 920.0f;
    static constexpr float DIALOG_HEIGHT = 500.0f;

    static void Build(engine::Scene& scene);
};
