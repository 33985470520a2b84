#pragma once

#include "Engine/core/Component.h"
#include "Engine/core/GameObject.h"
#include "Engine/core/Ref.h"

class MButton;

// The bottom bar's joker-shop button: shown once the shop is unlocked, it opens and closes the stand.
class JokerShopToggle : public engine::Component {
public:
    engine::Ref<MButton> button;
    engine::Ref<engine::GameObject> shop;

protected:
    void Start() override;
    void Update() override;
};
