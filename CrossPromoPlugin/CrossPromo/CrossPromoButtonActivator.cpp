/*
 * Fills the strip of small pictures and switches the promo button on or off once the manager
 * reports ready. Start subscribes to that event and to the button's click, PopulateScroll does the
 * filling, and OnDestroy takes the handlers away again. The manager is looked up anew wherever it
 * is needed, since it can be absent.
 */
#include "CrossPromoPlugin/CrossPromo/CrossPromoButtonActivator.h"

#include "CrossPromoPlugin/CrossPromo/CrossPromoManager.h"
#include "CrossPromoPlugin/CrossPromo/CrossPromoSprites.h"
#include "Engine/core/GameObject.h"
#include "Engine/ui/Button.h"
#include "Engine/ui/Image.h"

using CrossPromo::CrossPromoManager;

void CrossPromoButtonActivator::Start() {
    CrossPromoManager* manager = CrossPromoManager::Instance();
    if (!manager) return;
    readyToken = manager->OnCrossPromoReady.Subscribe([this] { PopulateScroll(); });
    subscribed = true;
    // The event may have been raised before this subscription, so the state is checked too.
    if (manager->IsReady()) PopulateScroll();
    if (engine::Button* button = promoButton.Get()) button->onClick.Subscribe([] {
        if (CrossPromoManager* live = CrossPromoManager::Instance()) live->ShowCrossPromo();
    });
}

void CrossPromoButtonActivator::OnDestroy() {
    // The handler captures this, so it must not outlive the component; subscribed is still false
    // when Start found no manager and got no token.
    if (CrossPromoManager* manager = CrossPromoManager::Instance(); manager && subscribed)
        manager->OnCrossPromoReady.Unsubscribe(readyToken);
    subscribed = false;
    if (engine::Button* button = promoButton.Get()) button->onClick.Clear();
}

void CrossPromoButtonActivator::PopulateScroll() {
    CrossPromoManager* manager = CrossPromoManager::Instance();
    if (!manager) return;
    const bool allowed = manager->CheckPromoConditions();
    if (engine::Button* button = promoButton.Get()) button->GetGameObject()->SetActive(allowed);
    engine::GameObject* content = scrollContent.Get();
    const engine::GameObject* prefab = promoItemPrefab.Get();
    if (!content || !prefab) return;
    for (const CrossPromo::CrossPromoItem& item : manager->GetActiveItems()) {
        engine::GameObject* entry = engine::GameObject::Instantiate(*prefab, content);
        entry->SetActive(true);
        // An entry without a picture address or a loaded texture stays in the strip with the
        // template's look.
        if (item.smallImageUrl.empty()) continue;
        if (auto* image = entry->GetComponent<engine::Image>())
            if (const auto texture = manager->GetTexture(item.smallImageUrl)) {
                image->SetSprite(CrossPromo::CrossPromoSprites::Get(texture));
                image->color = engine::Color(1.0f);
            }
    }
}
