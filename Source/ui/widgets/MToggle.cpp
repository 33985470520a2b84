/*
 * Mirrors a toggle's state as one of two pictures and plays a click with it, first at start and
 * then from the change listener.
 */
#include "Source/ui/widgets/MToggle.h"

#include "Source/core/AudioManager.h"

void MToggle::Start()
{
    engine::Toggle* control = toggle.Get();
    if (!control) return;
    // The listener hears only later changes, so the starting state has to be applied by hand.
    UpdateToggle(control->IsOn());
    const engine::Ref<MToggle> self(this);
    control->onValueChanged.AddListener([self](bool on) {
        if (MToggle* owner = self.Get()) owner->UpdateToggle(on);
    });
}

void MToggle::UpdateToggle(bool newVal)
{
    if (engine::Image* image = toggleImage.Get()) image->SetSprite(newVal ? onSprite : offSprite);
    AudioManager* audio = AudioManager::instance.Get();
    if (!audio) return;
    AudioConfig click;
    click.audioClip = audio->audioClips.clickSound;
    click.twoD = true;
    AudioManager::PlaySound(click, toggle ? toggle->GetGameObject() : GetGameObject());
}
