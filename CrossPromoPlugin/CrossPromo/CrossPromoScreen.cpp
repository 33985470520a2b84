/*
 * Shows the promotion panel and fills it from the manager's data. Start wires the buttons and
 * either fills the panel at once or waits for the manager's ready event; Show opens the panel and
 * fills it again, so the cards follow the current date. Closing only hides the container and
 * clears IsShowed, leaving the cards until the next Populate. OnDestroy undoes the subscriptions,
 * whose handlers hold a pointer to this screen.
 */
#include "CrossPromoPlugin/CrossPromo/CrossPromoScreen.h"

#include <string>
#include <vector>

#include <spdlog/spdlog.h>

#include "CrossPromoPlugin/CrossPromo/CrossPromoItemUI.h"
#include "CrossPromoPlugin/CrossPromo/CrossPromoManager.h"
#include "Engine/core/GameObject.h"
#include "Engine/core/Input.h"
#include "Engine/core/Waits.h"
#include "Engine/platform/UrlOpener.h"
#include "Engine/ui/Button.h"

namespace CrossPromo {

namespace {

// The member pointer selects which address to open, so the three social buttons share these
// checks. Without a manager, a manifest or an address, the click does nothing.
void OpenManifestAddress(std::string CrossPromoManifest::*address) {
    const CrossPromoManager* manager = CrossPromoManager::Instance();
    if (!manager || !manager->Manifest()) return;
    const std::string& url = (*manager->Manifest()).*address;
    if (!url.empty()) engine::UrlOpener::OpenURL(url);
}

}  // namespace

void CrossPromoScreen::Start() {
    const std::pair<engine::Ref<engine::Button>, void (CrossPromoScreen::*)()> handlers[] = {
        {closeButton, &CrossPromoScreen::CloseScreen},
        {discordButton, &CrossPromoScreen::OpenDiscord},
        {twitterButton, &CrossPromoScreen::OpenTwitter},
        {youtubeButton, &CrossPromoScreen::OpenYouTube},
    };
    for (const auto& [ref, action] : handlers)
        if (engine::Button* button = ref.Get())
            clickHandlers.push_back({ref, button->onClick.Subscribe([this, action = action] { (this->*action)(); })});

    CrossPromoManager* manager = CrossPromoManager::Instance();
    if (!manager) return;
    // A manager that is already ready has fired its event, so waiting for it would leave the panel
    // empty.
    if (manager->IsReady()) {
        Populate();
    } else {
        readyToken = manager->OnCrossPromoReady.Subscribe([this] { Populate(); });
        subscribed = true;
    }
}

void CrossPromoScreen::OnDestroy() {
    // The manager may be gone by now, and the token means something only if Start subscribed.
    if (CrossPromoManager* manager = CrossPromoManager::Instance(); manager && subscribed)
        manager->OnCrossPromoReady.Unsubscribe(readyToken);
    subscribed = false;
    for (const Subscription& handler : clickHandlers)
        if (engine::Button* button = handler.button.Get()) button->onClick.Unsubscribe(handler.token);
    clickHandlers.clear();
}

void CrossPromoScreen::Update() {
    engine::GameObject* container = ScreenContainer.Get();
    // The container's own state is tested so that the key does nothing here while the panel is
    // hidden.
    if (container && container->IsActiveSelf() && engine::Input::GetKeyDown(engine::Input::KEY_ESCAPE)) StartRoutine(CloseScreenDelayed());
}

void CrossPromoScreen::Show() {
    if (engine::GameObject* container = ScreenContainer.Get()) container->SetActive(true);
    IsShowed = true;
    Populate();
}

void CrossPromoScreen::Populate() {
    CrossPromoManager* manager = CrossPromoManager::Instance();
    if (!manager || !manager->IsReady()) {
        spdlog::warn("[CrossPromoScreen] specific manager IsReady: false");
        return;
    }
    if (const auto& manifest = manager->Manifest()) {
        const std::pair<engine::Ref<engine::Button>*, const std::string*> socials[] = {
            {&discordButton, &manifest->discordUrl},
            {&twitterButton, &manifest->twitterUrl},
            {&youtubeButton, &manifest->youtubeUrl},
        };
        // A social button without an address is hidden; one whose address appears in the manifest
        // is shown again.
        for (const auto& [button, url] : socials)
            if (engine::Button* live = button->Get()) live->GetGameObject()->SetActive(!url->empty());
    }

    // Old cards are removed before the new list is examined, so repeated calls do not pile up
    // cards and an empty list leaves no outdated ones.
    engine::GameObject* content = contentContainer.Get();
    if (content)
        for (std::size_t i = 0; i < content->GetChildCount(); ++i) content->GetChild(i)->Destroy();

    const std::vector<CrossPromoItem> items = manager->GetActiveItems();
    if (items.empty()) {
        spdlog::warn("[CrossPromoScreen] No active items available.");
        return;
    }
    const engine::GameObject* prefab = itemPrefab.Get();
    if (!prefab || !content) return;
    for (const CrossPromoItem& item : items) {
        engine::GameObject* card = engine::GameObject::Instantiate(*prefab, content);
        // Lets a copy of an inactive template appear.
        card->SetActive(true);
        if (auto* ui = card->GetComponent<CrossPromoItemUI>())
            ui->SetContent(&item, manager->GetTexture(item.imageUrl));
        else
            spdlog::warn("[CrossPromoScreen] Prefab missing CrossPromoItemUI component.");
    }
}

void CrossPromoScreen::CloseScreen() {
    if (engine::GameObject* container = ScreenContainer.Get()) container->SetActive(false);
    IsShowed = false;
}

engine::Routine CrossPromoScreen::CloseScreenDelayed() {
    co_await engine::WaitForSeconds(CLOSE_DELAY_SECONDS);
    // The container is looked up after the wait because it may have gone in the meantime.
    if (engine::GameObject* container = ScreenContainer.Get()) container->SetActive(false);
    IsShowed = false;
}

void CrossPromoScreen::OpenDiscord() { OpenManifestAddress(&CrossPromoManifest::discordUrl); }

void CrossPromoScreen::OpenTwitter() { OpenManifestAddress(&CrossPromoManifest::twitterUrl); }

void CrossPromoScreen::OpenYouTube() { OpenManifestAddress(&CrossPromoManifest::youtubeUrl); }

}  // namespace CrossPromo
