/*
 * Ties one label to one text key: MaybeInitialize, run once, subscribes to the reference, and
 * UpdateString writes each new text to the label.
 */
#include "Source/localization/StaticTextLocalizer.h"

#include "Source/localization/LocalizationHelper.h"

void StaticTextLocalizer::MaybeInitialize() {
    if (isInitialized) return;
    // Set before the work below, so a call that comes back in during it returns at once and no
    // second subscription is made.
    isInitialized = true;
    text = GetComponent<engine::TextLabel>();
    localizedString = LocalizationHelper::GetLocalizedStringObject(localizationKey);
    stringChangedToken = localizedString.SubscribeStringChanged([this](const std::string& s) { UpdateString(s); });
    UpdateString(localizedString.GetLocalizedString());
}

void StaticTextLocalizer::UpdateString(const std::string& s) {
    if (text) text->SetText(s);
}

void StaticTextLocalizer::Awake() { MaybeInitialize(); }

StaticTextLocalizer::~StaticTextLocalizer() { StopFollowing(); }

void StaticTextLocalizer::OnDestroy() { StopFollowing(); }

void StaticTextLocalizer::StopFollowing() {
    if (stringChangedToken != 0) localizedString.UnsubscribeStringChanged(stringChangedToken);
    stringChangedToken = 0;
}
