/*
 * Dresses a card for a joker kind by looking up its material, colour and icons and pushing them to
 * whichever views are attached. Binding by kind first finds the joker and then takes the same
 * path. Each bind replaces the previous look completely, and missing views are skipped.
 */
#include "Source/jokers/ui/JokerController.h"

#include <algorithm>
#include <cmath>

#include "Source/jokers/IJoker.h"
#include "Source/jokers/Jokers.h"
#include "Source/jokers/ui/JokerData.h"

// Converts to hue, saturation and value, scales the value and converts back. For (0.4, 0.2, 0.2)
// and factor 1.5, value becomes 0.6 and chroma 0.3, giving (0.6, 0.3, 0.3). Alpha is kept.
engine::Color JokerController::Brighten(const engine::Color& color, float factor)
{
    const float maxChannel = std::max({color.r, color.g, color.b});
    const float minChannel = std::min({color.r, color.g, color.b});
    const float value = maxChannel;
    const float chroma = maxChannel - minChannel;
    // Black has no value to divide by and counts as unsaturated.
    const float saturation = value > 0.0f ? chroma / value : 0.0f;
    float hue = 0.0f;
    if (chroma > 0.0f) {
        // Hue runs from 0 to 6. Adding 6 before the remainder keeps it from going negative when
        // blue exceeds green: -0.5 becomes 5.5.
        if (maxChannel == color.r) hue = std::fmod((color.g - color.b) / chroma + 6.0f, 6.0f);
        else if (maxChannel == color.g) hue = (color.b - color.r) / chroma + 2.0f;
        else hue = (color.r - color.g) / chroma + 4.0f;
    }
    const float newValue = value * factor;
    const float newChroma = newValue * saturation;
    // The middle channel's share, which rises and falls between neighbouring primary colours; m
    // then lifts all three channels equally.
    const float x = newChroma * (1.0f - std::fabs(std::fmod(hue, 2.0f) - 1.0f));
    const float m = newValue - newChroma;
    float r = 0, g = 0, b = 0;
    switch (static_cast<int>(hue) % 6) {
        case 0: r = newChroma; g = x; break;
        case 1: r = x; g = newChroma; break;
        case 2: g = newChroma; b = x; break;
        case 3: g = x; b = newChroma; break;
        case 4: r = x; b = newChroma; break;
        default: r = newChroma; b = x; break;
    }
    return {r + m, g + m, b + m, color.a};
}

void JokerController::Bind(const IJoker& joker)
{
    JokerData& data = jokerData ? *jokerData : JokerData::Default();
    jokerType = joker.JokerType();
    // A copy of its own, so tinting this card leaves every other card of the kind alone.
    const std::shared_ptr<engine::Material> shared = data.GetBackgroundMaterial(jokerType);
    // A kind without a material still gets one to tint. Every bind makes a new object, so a
    // pointer kept from an earlier bind no longer follows this card.
    background = std::make_shared<engine::Material>(shared ? *shared : engine::Material("Joker"));
    const engine::Color color = data.GetColor(jokerType);
    background->SetColor(COLOR_PROPERTY, color);
    if (bgRenderer) bgRenderer->SetMaterial(background);
    iconColor = Brighten(color, ICON_BRIGHTNESS);
    topIcon = data.GetTopIcon(jokerType);
    bottomIcon = data.GetBottomIcon(jokerType);
    // The image is coloured directly and does not use the tinted material.
    if (engine::Image* image = bgImage.Get()) image->color = color;
    for (engine::Label* label : {topIconText.Get(), bottomIconText.Get()}) {
        if (!label) continue;
        label->SetText(topIcon);
        label->color = iconColor;
    }
}

void JokerController::Bind(JokerType kind) { Bind(Jokers::GetJoker(kind)); }
