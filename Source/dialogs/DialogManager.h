#pragma once

#include "Engine/core/Component.h"
#include "Engine/core/Ref.h"
#include "Source/dialogs/DialogController.h"

// Decides when dialogs play: the introduction at start, each goal's dialog as soon as its goal is
// reached (once, after any dialog on screen), and the ascension offer when the player asks.
class DialogManager : public engine::Component {
public:
    engine::Ref<DialogController> dialogController;

    // The ascend button: the offer when an ascension would grant chips now, else the refusal.
    void ShowAscendDialog();

protected:
    void Start() override;
    void Update() override;
};
