#pragma once

#include <string>

#include <glm/vec2.hpp>

#include "Engine/core/Color.h"
#include "Engine/core/GameObject.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/Label.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/Slider.h"
#include "Engine/ui/Toggle.h"
#include "Source/ui/widgets/MButton.h"

// The look the game's screens share: rounded dark cards with a light border, warm captions,
// rounded buttons, progress bars, sliders and toggles, all sized in reference units.
class ScreenKit {
public:
    static constexpr engine::Color CARD_COLOR{0.10f, 0.07f, 0.20f, 0.96f};
    static constexpr engine::Color ROW_COLOR{0.18f, 0.13f, 0.32f, 0.95f};
    static constexpr engine::Color BORDER_COLOR{1.0f, 0.90f, 0.65f, 0.55f};
    static constexpr engine::Color TEXT_COLOR{1.0f, 0.95f, 0.85f, 1.0f};
    static constexpr engine::Color SUB_TEXT_COLOR{0.85f, 0.80f, 0.95f, 1.0f};
    static constexpr engine::Color DIM_COLOR{0.02f, 0.0f, 0.06f, 0.62f};
    static constexpr engine::Color PRIMARY_COLOR{0.93f, 0.66f, 0.18f, 1.0f};
    static constexpr engine::Color SECONDARY_COLOR{0.36f, 0.30f, 0.50f, 1.0f};
    static constexpr engine::Color TRACK_COLOR{0.05f, 0.03f, 0.10f, 0.9f};

    // A child rectangle hung at one anchor point of its parent.
    static engine::RectTransform* Rect(const std::string& name, engine::GameObject* parent, glm::vec2 anchor,
                                       glm::vec2 pivot, glm::vec2 position, glm::vec2 size);
    // A child rectangle filling its parent less inset on every side.
    static engine::RectTransform* Fill(const std::string& name, engine::GameObject* parent, float inset = 0.0f);
    // A rounded panel of the given colour filling rect.
    static engine::Image* RoundedPanel(engine::RectTransform* rect, engine::Color color);
    // A rounded card of the given colour with a light border; returns its background.
    static engine::Image* Card(engine::RectTransform* rect, engine::Color color = CARD_COLOR,
                               engine::Color borderColor = BORDER_COLOR);
    static engine::Label* Text(engine::RectTransform* rect, float fontSize, engine::TextAnchor alignment,
                               engine::Color color = TEXT_COLOR);
    // A bold one-line caption centred in a child filling parent less inset on every side.
    static engine::Label* Caption(engine::GameObject* parent, float fontSize, float inset = 0.0f);
    // A label that shows key in the player's language and follows every change of locale.
    static engine::Label* LocalizedText(engine::RectTransform* rect, const std::string& key, float fontSize,
                                        engine::TextAnchor alignment, engine::Color color = TEXT_COLOR);
    // A rounded button with a centred caption that springs smaller while pressed.
    static MButton* Button(engine::RectTransform* rect, const std::string& caption, engine::Color color,
                           float fontSize);
    // A dark track with a coloured fill from the left; returns the fill.
    static engine::Image* Bar(engine::RectTransform* rect, engine::Color color);
    // A horizontal slider: a track, a warm fill and a round handle.
    static engine::Slider* Slider(engine::RectTransform* rect);
    // A full-screen dimmer over the board that takes its presses, holding a centred card of the given
    // size with a title and a close button; the panel is the dimmer's object. A panel that keeps
    // running is hidden by a canvas group instead of being deactivated, so its views keep following
    // the game while it is closed.
    struct Panel {
        engine::GameObject* root = nullptr;
        engine::GameObject* card = nullptr;
        MButton* closeButton = nullptr;
    };
    static Panel ModalPanel(const std::string& name, engine::GameObject* canvas, const std::string& titleKey,
                            glm::vec2 size, bool keepRunning = false);
    static void SetPanelShown(engine::GameObject* root, bool shown);
    static bool IsPanelShown(const engine::GameObject* root);
    // A box that shows a check mark while on.
    static engine::Toggle* Toggle(engine::RectTransform* rect);
};
