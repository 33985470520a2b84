#include "CrossPromoPlugin/CrossPromo/CrossPromoItemUI.h"

#include <nlohmann/json.hpp>
#include <spdlog/spdlog.h>

#include "CrossPromoPlugin/CrossPromo/CrossPromoManager.h"
#include "Engine/core/GameObject.h"
#include "Engine/io/PlayerPrefs.h"
#include "Engine/net/HttpClient.h"
#include "Engine/platform/UrlOpener.h"
#include "Engine/ui/TextLabel.h"

namespace CrossPromo {

namespace {

void SetLabel(const engine::Ref<engine::TextLabel>& label, const std::string& text) {
    if (engine::TextLabel* live = label.Get()) live->SetText(text);
}

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (engine::GameObject* live = object.Get()) live->SetActive(active);
}

}  // namespace

std::string CrossPromoItemUI::StatsUrl() {
    const CrossPromoManager* manager = CrossPromoManager::Instance();
    return (manager ? manager->statsHost : std::string(CrossPromoManager::DEFAULT_STATS_HOST)) + STATS_PATH;
}

void CrossPromoItemUI::SetContent(const CrossPromoItem* item, TexturePtr texture) {
    if (!item) return;
    SetLabel(titleText, item->title);
    SetLabel(genreText, item->genre);
    iconTexture = std::move(texture);
    _androidUrl = item->androidUrl;
    _iosUrl = item->iosUrl;
    _gameId = item->gameId;
    UpdateActionButtonText(*item);
}

void CrossPromoItemUI::UpdateActionButtonText(const CrossPromoItem& item) {
    SetLabel(actionButtonText, item.buttonText.empty() ? "Play" : item.buttonText);
    SetActive(discountRoot, !item.discount.empty());
    if (!item.discount.empty()) SetLabel(discountText, item.discount);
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
    const std::string key = StatsSentPrefPrefix + to;
    if (engine::PlayerPrefs::GetInt(key, 0) == 1) return;
    // nlohmann keeps members in name order, and "From" sorts before "To": the order is the one asked.
    const std::string body = nlohmann::json{{"From", from}, {"To", to}}.dump();
    engine::net::HttpRequest request = engine::net::HttpRequest::PostJson(StatsUrl(), body);
    request.timeoutMs = STATS_TIMEOUT_MS;
    request.maxBodyBytes = 64u * 1024u;
    engine::net::HttpClient::Get().Send(std::move(request)).ContinueWith([key](const auto& task) {
        if (task.IsFaulted()) return;  // the game shut down before the answer came
        const engine::net::HttpResponse& response = task.Result();
        if (response.ok) {
            engine::PlayerPrefs::SetInt(key, 1);
            engine::PlayerPrefs::Save();
        } else {
            spdlog::warn("[CrossPromoItem] Stats POST failed: " + response.error);
        }
    });
}

}  // namespace CrossPromo
