#pragma once

#include <map>

#include "Engine/core/Component.h"
#include "Engine/core/Ref.h"
#include "Engine/ui/RectTransform.h"
#include "Source/ui/buffs/BuffRowController.h"
#include "Source/ui/runes/BuffController.h"

// The row of buff icons under the HUD bar: follows the jester's buff row each frame, making an
// icon the first time a kind appears and only hiding it afterwards, so icons keep their places.
class BuffRowView : public engine::Component {
public:
    static constexpr float ICON_SIZE = 84.0f;
    static constexpr float ICON_GAP = 12.0f;

    engine::Ref<BuffRowController> buffRow;
    engine::Ref<engine::RectTransform> contentRoot;

    void Bind(const std::vector<BuffIcon>* icons);
    BuffController* GetIcon(BuffType type) const;

protected:
    void LateUpdate() override;

private:
    BuffController* GetOrMake(BuffType type);

    std::map<BuffType, engine::Ref<BuffController>> controllerInstances;
};
