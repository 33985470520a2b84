#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Engine/text/Sprite.h"
#include "Engine/ui/Graphic.h"

namespace engine {

enum class ImageType { Simple, Sliced, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };

// A picture over the rectangle: plain colour without a sprite; stretched (simple), drawn with
// fixed borders and a stretched middle (sliced: the rounded panels), or filled up to a fraction
// of its length or turn (filled: bars and radial timers).
class Image : public Graphic {
public:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<Image>(*this); }

    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    // Horizontal: 0 fills from the left, 1 from the right; vertical: 0 from the bottom, 1 from the
    // top; radial: 0 from the bottom, 1 right, 2 top, 3 left.
    int fillOrigin = 0;
    bool fillClockwise = true;
    // Interface units per sprite pixel of a sliced image's borders.
    float pixelsPerUnitMultiplier = 1.0f;

    float GetFillAmount() const { return fillAmount; }
    // Kept within [0, 1]; a value that is no number empties the image.
    void SetFillAmount(float value);

    // A sprite of the library by name ("panel", "gold"), looked up as it is drawn.
    void SetSprite(std::string name);
    void SetSprite(const Sprite& sprite);
    void ClearSprite();
    // The sprite drawn now; null for plain colour.
    const Sprite* GetSprite() const;

    void PopulateMesh(UiMesh& mesh, float pixelsPerUnit) override;

private:
    void AddSliced(UiMesh& mesh, const Sprite& sprite, const Color& color) const;
    void AddFilled(UiMesh& mesh, const Sprite& sprite, const Color& color) const;
    void AddRadial(UiMesh& mesh, const Sprite& sprite, const Color& color) const;

    std::string spriteName;
    std::optional<Sprite> sprite;
    float fillAmount = 1.0f;
};

}  // namespace engine
