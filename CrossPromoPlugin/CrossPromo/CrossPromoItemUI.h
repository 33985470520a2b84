#pragma once

#include <memory>
#include <string>
#include <vector>

#include "CrossPromoPlugin/CrossPromo/CrossPromoItem.h"
#include "CrossPromoPlugin/CrossPromo/CrossPromoTexture.h"
#include "Engine/core/Component.h"
#include "Engine/core/Event.h"
#include "Engine/core/Ref.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Label;
}  // namespace engine

namespace CrossPromo {

// One promoted game's card on the promotion screen: its picture, title, genre, action label,
// discount badge and sticker; a click opens the game's store page and sends the click statistics.
//
// A card is made from a template, so it finds its parts by name in its own object tree when it
// wakes (a part set by hand stands): the objects named by the *_PART constants below.
class CrossPromoItemUI : public engine::Component {
public:
    static constexpr const char* STATS_PATH = "/api/v1/cross-promo/stats";
    static constexpr const char* StatsSentPrefPrefix = "CrossPromoStatsSent_";
    static constexpr long STATS_TIMEOUT_MS = 10000;

    static constexpr const char* ICON_PART = "Icon";
    static constexpr const char* TITLE_PART = "Title";
    static constexpr const char* GENRE_PART = "Genre";
    static constexpr const char* OPEN_BUTTON_PART = "OpenButton";
    static constexpr const char* OPEN_BUTTON_2_PART = "OpenButton2";
    static constexpr const char* ACTION_LABEL_PART = "ActionLabel";
    static constexpr const char* DISCOUNT_PART = "Discount";
    static constexpr const char* DISCOUNT_TEXT_PART = "DiscountText";
    static constexpr const char* PREORDER_PART = "PreorderSticker";
    static constexpr const char* RELEASED_PART = "ReleasedSticker";

    engine::Ref<engine::Image> iconImage;
    engine::Ref<engine::Label> titleText;
    engine::Ref<engine::Label> genreText;
    engine::Ref<engine::Button> openButton;
    engine::Ref<engine::Button> openButton2;
    engine::Ref<engine::Label> actionButtonText;
    engine::Ref<engine::GameObject> discountRoot;
    engine::Ref<engine::Label> discountText;
    engine::Ref<engine::GameObject> preorderSticker;
    engine::Ref<engine::GameObject> releasedSticker;

    CrossPromoItemUI() = default;
    // A copy knows none of the original's parts or handlers: it finds its own when it wakes.
    CrossPromoItemUI(const CrossPromoItemUI& other) : engine::Component(other) {}
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<CrossPromoItemUI>(*this); }

    // The statistics endpoint: the manager's host and the fixed path.
    static std::string StatsUrl();

    void SetContent(const CrossPromoItem* item, TexturePtr texture);
    void UpdateActionButtonText(const CrossPromoItem& item);
    void OnOpenButtonClick();
    // Tells the statistics endpoint once per promoted game that this game sent a player to it.
    static void SendStats(const std::string& from, const std::string& to);

    const TexturePtr& IconTexture() const { return iconTexture; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    struct Subscription {
        engine::Ref<engine::Button> button;
        engine::EventToken token = 0;
    };
    void FindParts();
    void RemoveClickHandlers();

    std::vector<Subscription> clickHandlers;
    TexturePtr iconTexture;
    std::string _androidUrl;
    std::string _iosUrl;
    std::string _gameId;
};

}  // namespace CrossPromo
