/*
 * Runs one modal dialog reached through a static instance. Show copies the caller's configuration
 * into shown, fills the texts, rebinds the buttons and activates the root; a press on a button
 * hides the root first and then runs its action. Hiding keeps shown, so visibility is read from
 * the root's active flag alone.
 */
#include "Source/ui/widgets/GenericDialogController.h"

#include <utility>

#include <spdlog/spdlog.h>

void GenericDialogController::Show(const GenericDialogConfig* config)
{
    if (!config) {
        spdlog::warn("GenericDialogController.Show called with null config.");
        return;
    }
    GenericDialogController* dialog = instance.Get();
    if (!dialog) {
        spdlog::warn("GenericDialogController.Show called before an instance was initialized.");
        return;
    }
    dialog->ShowConfig(*config);
}

engine::GameObject* GenericDialogController::Root() const
{
    engine::GameObject* object = root.Get();
    return object ? object : GetGameObject();
}

bool GenericDialogController::IsShown() const { return Root()->IsActiveSelf(); }

void GenericDialogController::ShowConfig(const GenericDialogConfig& config)
{
    // The copy lets the caller's configuration go out of scope while the dialog is open; the press
    // methods read it later.
    shown = config;
    if (engine::Label* text = titleText.Get()) text->SetText(config.title);
    if (engine::Label* text = bodyText.Get()) text->SetText(config.body);
    ConfigureButton(primaryButton, config.enablePrimaryButton, config.onPrimaryButtonPressed);
    ConfigureButton(secondaryButton, config.enableSecondaryButton, config.onSecondaryButtonPressed);
    ConfigureButton(closeButton, config.enableCloseButton, nullptr);
    Root()->SetActive(true);
}

void GenericDialogController::Hide() { Root()->SetActive(false); }

void GenericDialogController::ConfigureButton(const engine::Ref<MButton>& button, bool enabled,
                                              std::function<void()> action)
{
    MButton* live = button.Get();
    if (!live) return;
    live->GetGameObject()->SetActive(enabled);
    // Clearing comes before the enabled test, so actions of an earlier showing neither pile up nor
    // survive on a button now switched off.
    live->onClick.Clear();
    if (!enabled) return;
    const engine::Ref<GenericDialogController> self(this);
    live->onClick.Subscribe([self, action = std::move(action)] {
        if (GenericDialogController* dialog = self.Get()) dialog->Hide();
        if (action) action();
    });
}

void GenericDialogController::Press(const engine::Ref<MButton>& button, bool enabled,
                                    const std::function<void()>& action)
{
    if (!IsShown()) return;
    // A live button decides for itself: Click refuses while it is inactive, which is how
    // ConfigureButton switches it off.
    if (MButton* live = button.Get()) {
        live->Click();
        return;
    }
    if (!enabled) return;
    // action refers into shown, and running it may call Show and overwrite shown, so a copy has to
    // outlive the call.
    const std::function<void()> keep = action;
    Hide();
    if (keep) keep();
}

void GenericDialogController::PressPrimary()
{
    if (shown) Press(primaryButton, shown->enablePrimaryButton, shown->onPrimaryButtonPressed);
}

void GenericDialogController::PressSecondary()
{
    if (shown) Press(secondaryButton, shown->enableSecondaryButton, shown->onSecondaryButtonPressed);
}

void GenericDialogController::PressClose()
{
    if (shown) Press(closeButton, shown->enableCloseButton, nullptr);
}

void GenericDialogController::Awake()
{
    GenericDialogController* existing = instance.Get();
    // The first instance keeps the role; a later one is disabled and returns before Hide.
    if (existing && existing != this) {
        spdlog::warn("Multiple GenericDialogController instances detected. Disabling duplicate.");
        SetEnabled(false);
        return;
    }
    instance = this;
    Hide();
}

void GenericDialogController::OnDestroy()
{
    if (instance == engine::Ref<GenericDialogController>(this)) instance.Reset();
}
