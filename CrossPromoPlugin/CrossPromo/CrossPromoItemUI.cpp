/*
 * Fills one promotion card from a CrossPromoItem and handles its clicks. Awake looks up the card's
 * parts by name, SetContent then writes texts, picture, badges and click handlers into them, and a
 * missing part is passed over. A click goes through OnOpenButtonClick, which reports it with
 * SendStats and opens the stored address. PlayerPrefs remembers which games were reported, so the
 * count of one report per game carries over between sessions.
 */
#include "CrossPromoPlugin/CrossPromo/CrossPromoItemUI.h"

#include <type_traits>

#include <nlohmann/json.hpp>
#include <spdlog/spdlog.h>

#include "CrossPromoPlugin/CrossPromo/CrossPromoManager.h"
#include "CrossPromoPlugin/CrossPromo/CrossPromoSprites.h"
#include "Engine/core/GameObject.h"
#include "Engine/io/PlayerPrefs.h"
#include "Engine/net/HttpClient.h"
#include "Engine/platform/UrlOpener.h"
#include "Engine/ui/Button.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/Label.h"

namespace CrossPromo {

namespace {

// Searches depth first and returns the first match, so a name should occur once in a card. The
// root's own name is not tested.
engine::GameObject* FindByName(engine::GameObject& root, const std::string& name) {
    for (std::size_t i = 0; i < root.GetChildCount(); ++i) {
        engine::GameObject* child = root.GetChild(i);
        if (child->GetName() == name) return child;
        if (engine::GameObject* found = FindByName(*child, name)) return found;
    }
    return nullptr;
}

template <typename T>
void FindPart(engine::GameObject& root, const char* name, engine::Ref<T>& part) {
    if (part) return;
    engine::GameObject* object = FindByName(root, name);
    // A GameObject is not a component and cannot be asked for with GetComponent, so it is assigned
    // directly.
    if constexpr (std::is_same_v<T, engine::GameObject>)
        part = object;
    else
        part = object ? object->GetComponent<T>() : nullptr;
}

void SetLabel(const engine::Ref<engine::Label>& label, const std::string& text) {
    if (engine::Label* live = label.Get()) live->SetText(text);
}

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (engine::GameObject* live = object.Get()) live->SetActive(active);
}

}  // namespace

void CrossPromoItemUI::Awake() { FindParts(); }

void CrossPromoItemUI::OnDestroy() { RemoveClickHandlers(); }

void CrossPromoItemUI::FindParts() {
    // The search runs once, from Awake, so a part added to the tree later is not picked up.
    engine::GameObject& root = *GetGameObject();
    FindPart(root, ICON_PART, iconImage);
    FindPart(root, TITLE_PART, titleText);
    FindPart(root, GENRE_PART, genreText);
    FindPart(root, OPEN_BUTTON_PART, openButton);
    FindPart(root, OPEN_BUTTON_2_PART, openButton2);
    FindPart(root, ACTION_LABEL_PART, actionButtonText);
    FindPart(root, DISCOUNT_PART, discountRoot);
    FindPart(root, DISCOUNT_TEXT_PART, discountText);
    FindPart(root, PREORDER_PART, preorderSticker);
    FindPart(root, RELEASED_PART, releasedSticker);
}

void CrossPromoItemUI::RemoveClickHandlers() {
    // A button that no longer exists yields null and is skipped; its token is dropped with the
    // rest.
    for (const Subscription& handler : clickHandlers)
        if (engine::Button* button = handler.button.Get()) button->onClick.Unsubscribe(handler.token);
    clickHandlers.clear();
}

std::string CrossPromoItemUI::StatsUrl() {
    const CrossPromoManager* manager = CrossPromoManager::Instance();
    return (manager ? manager->statsHost : std::string(CrossPromoManager::DEFAULT_STATS_HOST)) + STATS_PATH;
}

void CrossPromoItemUI::SetContent(const CrossPromoItem* item, TexturePtr texture) {
    // A null item leaves the card as it was.
    if (!item) return;
    SetLabel(titleText, item->title);
    SetLabel(genreText, item->genre);
    // The card holds its own share of the texture. With a null texture the icon's sprite and
    // colour are not touched.
    iconTexture = std::move(texture);
    if (engine::Image* icon = iconImage.Get(); icon && iconTexture) {
        icon->SetSprite(CrossPromoSprites::Get(iconTexture));
        icon->color = engine::Color(1.0f);
    }
    // The strings are copied, so the item need not outlive this call even though a click comes
    // much later.
    _androidUrl = item->androidUrl;
    _iosUrl = item->iosUrl;
    _gameId = item->gameId;
    // Both buttons open the store page; a card filled again keeps one handler on each.
    RemoveClickHandlers();
    for (const engine::Ref<engine::Button>& ref : {openButton, openButton2}) {
        if (engine::Button* button = ref.Get()) {
            button->onClick.Clear();
            // The handler captures this, which is why each token is kept and OnDestroy
            // unsubscribes it.
            clickHandlers.push_back({ref, button->onClick.Subscribe([this] { OnOpenButtonClick(); })});
        }
    }
    UpdateActionButtonText(*item);
}

void CrossPromoItemUI::UpdateActionButtonText(const CrossPromoItem& item) {
    // An empty button text falls back to "Play".
    SetLabel(actionButtonText, item.buttonText.empty() ? "Play" : item.buttonText);
    SetActive(discountRoot, !item.discount.empty());
    if (!item.discount.empty()) SetLabel(discountText, item.discount);
    // The two stickers exclude each other: a preorder shows the first, any other game the second.
    SetActive(preorderSticker, item.isPreorder);
    SetActive(releasedSticker, !item.isPreorder);
}

void CrossPromoItemUI::OnOpenButtonClick() {
    const std::string url = _androidUrl;
    if (url.empty()) {
        spdlog::warn("[CrossPromoItem] No URL defined for this platform.");
        return;
    }
    SendStats(CrossPromoManager::PACKAGE_IDENTIFIER, _gameId);
    engine::UrlOpener::OpenURL(url);
    spdlog::info("[CrossPromoItem] Opening URL: " + url);
}

void CrossPromoItemUI::SendStats(const std::string& from, const std::string& to) {
    // The key names the promoted game, so each target has its own flag: "abc" is stored under
    // "CrossPromoStatsSent_abc".
    const std::string key = StatsSentPrefPrefix + to;
    if (engine::PlayerPrefs::GetInt(key, 0) == 1) return;
    // nlohmann keeps members in name order, and "From" sorts before "To": the order asked for.
    const std::string body = nlohmann::json{{"From", from}, {"To", to}}.dump();
    engine::net::HttpRequest request = engine::net::HttpRequest::PostJson(StatsUrl(), body);
    request.timeoutMs = STATS_TIMEOUT_MS;
    // The answer's body is not used here, so a cap of 64 KiB, or 65536 bytes, is enough.
    request.maxBodyBytes = 64u * 1024u;
    // The continuation captures the key by value and not the card, because the card may be
    // destroyed before the answer arrives.
    engine::net::HttpClient::Get().Send(std::move(request)).ContinueWith([key](const auto& task) {
        if (task.IsFaulted()) return;  // the game shut down before the answer came
        const engine::net::HttpResponse& response = task.Result();
        // The flag is set after a successful answer and not when sending, so a failed report is
        // tried again on a later click.
        if (response.ok) {
            engine::PlayerPrefs::SetInt(key, 1);
            engine::PlayerPrefs::Save();
        } else {
            spdlog::warn("[CrossPromoItem] Stats POST failed: " + response.error);
        }
    });
}

}  // namespace CrossPromo
