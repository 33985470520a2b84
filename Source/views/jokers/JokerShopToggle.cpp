/*
 * Wires the button so a press flips the stand's own active flag, and on each update matches the
 * button's visibility to the unlock state.
 */
#include "Source/views/jokers/JokerShopToggle.h"

#include "Source/jokers/JokerShopManager.h"
#include "Source/ui/widgets/MButton.h"

void JokerShopToggle::Start()
{
    if (MButton* toggle = button.Get())
        toggle->onClick.Subscribe([stand = shop] {
            if (engine::GameObject* live = stand.Get()) live->SetActive(!live->IsActiveSelf());
        });
}

void JokerShopToggle::Update()
{
    const bool unlocked = JokerShopManager::instance.IsJokerShopUnlocked();
    if (MButton* toggle = button.Get(); toggle && toggle->GetGameObject()->IsActiveSelf() != unlocked)
        toggle->GetGameObject()->SetActive(unlocked);
    // A stand left open is closed too, since its button is hidden while the shop is locked.
    if (engine::GameObject* stand = shop.Get(); stand && !unlocked && stand->IsActiveSelf()) stand->SetActive(false);
}
