#pragma once

#include <optional>

#include "Engine/core/Component.h"
#include "Engine/core/Event.h"
#include "Engine/core/Ref.h"
#include "Engine/ui/FillImage.h"
#include "Engine/ui/TextLabel.h"
#include "Source/CurrencyAndValue.h"
#include "Source/components/FlashingObject.h"
#include "Source/core/AudioConfig.h"
#include "Source/lib/BigDecimal.h"
#include "Source/ui/widgets/NotificationHelper.h"

// The ascension panel, the display of the ascension phase's goal (lifetime poker chips that open
// the jester phase): chips held, the lifetime total, the chips on offer and the way to the next
// chip. Its marker flashes while an ascension would grant at least 30 chips.
class AscendGoalController : public engine::Component {
public:
    static inline const BigDecimal ASCEND_CHIP_GOAL = 240;
    static inline const CurrencyAndValue ONE_CHIP{CurrencyType::PokerChips, 1};
    // The offer from which the marker flashes.
    static inline const BigDecimal WORTHWHILE_ASCENSION_CHIPS = 30;

    engine::Ref<engine::TextLabel> text;
    engine::Ref<engine::FillImage> progressFill;
    engine::Ref<engine::TextLabel> progressText;
    AudioConfig audioConfigAchClaimable;
    engine::Ref<FlashingObject> flashingObject;
    std::optional<NotificationHelper<bool>> notificationHelper;
    bool isInitialized = false;

    void UpdateDisplay();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Initialize();

    engine::EventToken chipsChangedToken = 0;
    engine::EventToken coinsChangedToken = 0;
    engine::EventToken dataStoreChangedToken = 0;
    engine::EventToken localeChangedToken = 0;
};
