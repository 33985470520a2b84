#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/core/Color.h"
#include "Engine/core/Component.h"
#include "Engine/core/GameObject.h"
#include "Engine/core/Ref.h"
#include "Engine/core/Task.h"
#include "Engine/ui/Image.h"
#include "Source/CardPickerController.h"
#include "Source/core/AudioConfig.h"
#include "Source/upgrades/ExpeditionBeginResult.h"
#include "Source/upgrades/ExpeditionType.h"

class Card;
class DataStoreHand;
class FlashingObject;
class MButton;

// A hand's expedition button: begins an expedition of an unlocked kind at its price, shows its
// progress and time left, chimes once results wait, and opens the card picker to claim them. Its
// whole look comes from the saved record at each Bind, so binding every frame is cheap and safe.
class ExpeditionButton : public engine::Component {
public:
    engine::Ref<MButton> expeditionButton;
    engine::Ref<engine::Image> expeditionProgressBar;
    engine::Ref<engine::GameObject> expeditionOptions;
    engine::Ref<MButton> exploreExpeditionButton, destroyExpeditionButton, mergeExpeditionButton,
        upgradeExpeditionButton;
    AudioConfig expeditionReadyToClaimAudioConfig;
    engine::Ref<FlashingObject> expeditionReadyFlashQuad;
    engine::Color exploreFillBarColor{0.35f, 0.75f, 1.0f, 1.0f};
    engine::Color destroyFillBarColor{1.0f, 0.42f, 0.2f, 1.0f};
    engine::Color mergeFillBarColor{0.55f, 0.95f, 0.35f, 1.0f};
    engine::Color upgradeFillBarColor{0.8f, 0.5f, 1.0f, 1.0f};

    void Bind(const std::shared_ptr<DataStoreHand>& hand);

    // Whether the upgrade that unlocks the kind is owned.
    static bool IsUnlocked(ExpeditionType kind);
    // The dialog text of a refused begin.
    static std::string GetBuyFailureReason(ExpeditionBeginResult result, const DataStoreHand& hand,
                                           ExpeditionType kind);
    // Applies the picks to the save, plays the result animation, then closes the picker, whatever
    // the animation does: a fault is logged and the picker still closes.
    static engine::Task<> ClaimAndClose(engine::Ref<CardPickerController> picker, std::shared_ptr<DataStoreHand> hand,
                                        CardPickerController::CardList selected,
                                        CardPickerController::RunAnimations runAnimations);

    bool DidPlayExpeditionReady() const { return didPlayExpeditionReady; }
    engine::Color GetColor(ExpeditionType kind) const;

private:
    void BindExpeditionButton(const std::shared_ptr<DataStoreHand>& hand, MButton& button, bool hasUpgrade,
                              ExpeditionType kind, const std::string& tooltipLocalizationKey);
    void BeginAttempt(const std::shared_ptr<DataStoreHand>& hand, ExpeditionType kind, const MButton& button);
    static void OpenPicker(const std::shared_ptr<DataStoreHand>& hand);

    bool didPlayExpeditionReady = false;
};
