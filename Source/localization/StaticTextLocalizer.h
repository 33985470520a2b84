#pragma once

#include <string>
#include <utility>

#include "Engine/core/Component.h"
#include "Engine/core/Event.h"
#include "Engine/core/Ref.h"
#include "Engine/localization/LocalizedString.h"
#include "Engine/ui/TextLabel.h"

// Keeps one fixed label in the player's language: the label on the same object shows the text of
// localizationKey and follows every change of locale until this component is destroyed.
//
//     object->AddComponent<engine::TextLabel>();
//     object->AddComponent<StaticTextLocalizer>("SETTINGS_TITLE");
class StaticTextLocalizer : public engine::Component {
public:
    explicit StaticTextLocalizer(std::string localizationKey = {}) : localizationKey(std::move(localizationKey)) {}
    // Also stops following the reference when the object goes away without this ever having woken.
    ~StaticTextLocalizer() override;

    // Once per component: finds the label, makes the reference, follows its changes and sets the
    // label at once. Components that read the label call it first, whatever the creation order.
    void MaybeInitialize();
    void UpdateString(const std::string& s);

    std::string localizationKey;
    engine::LocalizedString localizedString;
    engine::Ref<engine::TextLabel> text;
    bool isInitialized = false;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void StopFollowing();

    engine::EventToken stringChangedToken = 0;
};
