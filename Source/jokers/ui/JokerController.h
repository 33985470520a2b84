#pragma once

#include <memory>
#include <string>

#include "Engine/core/Color.h"
#include "Engine/core/Component.h"
#include "Engine/core/Material.h"
#include "Engine/core/Ref.h"
#include "Engine/core/Renderer.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/Label.h"
#include "Source/jokers/JokerType.h"

class IJoker;
class JokerData;

// The joker card wherever a joker is shown: its kind's background in its kind's colour, and the
// kind's icon top and bottom in a brighter shade of that colour.
class JokerController : public engine::Component {
public:
    // The material colour the background is tinted through.
    static constexpr const char* COLOR_PROPERTY = "_Color";
    // How much brighter than the background the icons shine; above 1, so not clamped.
    static constexpr float ICON_BRIGHTNESS = 1.5f;

    JokerData* jokerData = nullptr;
    engine::Ref<engine::Renderer> bgRenderer;
    // The card as the interface draws it: the tinted background and the two printed icons.
    engine::Ref<engine::Image> bgImage;
    engine::Ref<engine::Label> topIconText, bottomIconText;

    void Bind(const IJoker& joker);
    void Bind(JokerType jokerType);

    JokerType GetJokerType() const { return jokerType; }
    // The background's own copy of the kind's material, tinted; null before the first bind.
    const std::shared_ptr<engine::Material>& GetBackground() const { return background; }
    const std::string& GetTopIcon() const { return topIcon; }
    const std::string& GetBottomIcon() const { return bottomIcon; }
    const engine::Color& GetIconColor() const { return iconColor; }

    // The colour of the same hue and saturation at value times factor; the value is not clamped.
    static engine::Color Brighten(const engine::Color& color, float factor);

private:
    JokerType jokerType = JokerType::None;
    std::shared_ptr<engine::Material> background;
    std::string topIcon, bottomIcon;
    engine::Color iconColor{1.0f};
};
