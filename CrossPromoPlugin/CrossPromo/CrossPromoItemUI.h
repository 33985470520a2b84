#pragma once

#include <string>

#include "CrossPromoPlugin/CrossPromo/CrossPromoItem.h"
#include "CrossPromoPlugin/CrossPromo/CrossPromoTexture.h"
#include "Engine/core/Component.h"
#include "Engine/core/Ref.h"

namespace engine {
class GameObject;
class TextLabel;
}  // namespace engine

namespace CrossPromo {

// One promoted game's card on the promotion screen: its picture, title, genre, action label,
// discount badge and sticker; a click opens the game's store page and sends the click statistics.
class CrossPromoItemUI : public engine::Component {
public:
    static constexpr const char* STATS_PATH = "/api/v1/cross-promo/stats";
    static constexpr const char* StatsSentPrefPrefix = "CrossPromoStatsSent_";
    static constexpr long STATS_TIMEOUT_MS = 10000;

    engine::Ref<engine::TextLabel> titleText;
    engine::Ref<engine::TextLabel> genreText;
    engine::Ref<engine::TextLabel> actionButtonText;
    engine::Ref<engine::GameObject> discountRoot;
    engine::Ref<engine::TextLabel> discountText;
    engine::Ref<engine::GameObject> preorderSticker;
    engine::Ref<engine::GameObject> releasedSticker;

    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<CrossPromoItemUI>(*this); }

    // The statistics endpoint: the manager's host and the fixed path.
    static std::string StatsUrl();

    void SetContent(const CrossPromoItem* item, TexturePtr texture);
    void UpdateActionButtonText(const CrossPromoItem& item);
    void OnOpenButtonClick();
    // Tells the statistics endpoint once per promoted game that this game sent a player to it.
    static void SendStats(const std::string& from, const std::string& to);

    const TexturePtr& IconTexture() const { return iconTexture; }
    const std::string& GameId() const { return _gameId; }

private:
    TexturePtr iconTexture;
    std::string _androidUrl;
    std::string _iosUrl;
    std::string _gameId;
};

}  // namespace CrossPromo
