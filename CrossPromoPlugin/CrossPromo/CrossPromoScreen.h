#pragma once

#include <memory>
#include <vector>

#include "Engine/core/Component.h"
#include "Engine/core/Event.h"
#include "Engine/core/Ref.h"
#include "Engine/core/Routine.h"

namespace engine {
class Button;
class GameObject;
}

namespace CrossPromo {

// The full-screen promotion panel: one card per promoted game under its content container, and the
// chat, social-network and video-channel buttons of the manifest. Hidden until shown.
class CrossPromoScreen : public engine::Component {
public:
    static constexpr float CLOSE_DELAY_SECONDS = 0.2f;

    engine::Ref<engine::GameObject> ScreenContainer;
    engine::Ref<engine::GameObject> contentContainer;
    // The card template; it is expected to carry a CrossPromoItemUI.
    engine::Ref<engine::GameObject> itemPrefab;
    engine::Ref<engine::Button> closeButton;
    engine::Ref<engine::Button> discordButton;
    engine::Ref<engine::Button> twitterButton;
    engine::Ref<engine::Button> youtubeButton;
    bool IsShowed = false;

    void Show();
    void Populate();
    void CloseScreen();
    engine::Routine CloseScreenDelayed();
    void OpenDiscord();
    void OpenTwitter();
    void OpenYouTube();

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    struct Subscription {
        engine::Ref<engine::Button> button;
        engine::EventToken token = 0;
    };

    std::vector<Subscription> clickHandlers;
    engine::EventToken readyToken = 0;
    bool subscribed = false;
};

}  // namespace CrossPromo
