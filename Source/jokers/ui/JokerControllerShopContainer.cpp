/*
 * Shows one shop offer as a card whose size follows a spring, and opens a tooltip when the card is
 * pressed. Binding stores the joker, and a later press turns it into tooltip text. The tooltip's
 * action button raises OnClick, and the purchase itself is left to whoever subscribes. The press,
 * the release and the tooltip's closing just set the spring's target, while Update moves the
 * spring and writes the result to the pivot.
 */
#include "Source/jokers/ui/JokerControllerShopContainer.h"

#include "Engine/core/Time.h"
#include "Engine/core/Transform.h"
#include "Source/CardData.h"
#include "Source/CurrencyManager.h"
#include "Source/core/AudioManager.h"
#include "Source/jokers/IJoker.h"
#include "Source/jokers/JokerShopManager.h"
#include "Source/jokers/Jokers.h"
#include "Source/jokers/ui/JokerController.h"
#include "Source/localization/LocalizationHelper.h"
#include "Source/ui/widgets/TooltipConfig.h"
#include "Source/ui/widgets/TooltipManager.h"

// Called from Start, Update and both pointer handlers, so the spring exists whichever of them runs
// first. The config pointer is handed over on the first call alone; replacing it later does not
// reach this spring.
void JokerControllerShopContainer::MaybeInitialize()
{
    if (isInitialized) return;
    isInitialized = true;
    scaleSpring = std::make_unique<Spring>(1.0f, 1.0f, scaleSpringConfig);
}

void JokerControllerShopContainer::Bind(const IJoker& joker, const std::optional<IDataStoreJokerStoredData>& jokerData)
{
    // Keeps the address, not a copy, so the joker must outlive this binding.
    bindedJoker = &joker;
    dataStoreJokerStoredData = jokerData;
    if (JokerController* view = jokerController.Get()) view->Bind(joker);
}

void JokerControllerShopContainer::Bind(JokerType jokerType, const std::optional<IDataStoreJokerStoredData>& jokerData)
{
    // The other overload keeps the address of what GetJoker returns, so that has to be a lasting
    // object.
    Bind(Jokers::GetJoker(jokerType), jokerData);
}

std::string JokerControllerShopContainer::GetOfferText()
{
    // The list is a member, so without this each further call would append to the previous offer's
    // lines.
    tooltipPieces.clear();
    if (!bindedJoker) return "";
    tooltipPieces.push_back("<b><size=36>" + bindedJoker->GetLocalizedName(std::nullopt) + "</size></b>");
    tooltipPieces.push_back(CardData::RarityToText(bindedJoker->Rarity()));
    tooltipPieces.push_back(bindedJoker->GetLocalizedTooltipText(std::nullopt));
    // An empty piece becomes a blank line between description and cost once the pieces are joined
    // with newlines.
    tooltipPieces.emplace_back();
    tooltipPieces.push_back(LocalizationHelper::GetLocalizedString(
        "PURCHASE_COST",
        {{"amount", CurrencyManager::FormatCurrencyWithSprite(JokerShopManager::instance.GetBuyJokerCost())}}));
    std::string text;
    for (std::size_t i = 0; i < tooltipPieces.size(); ++i) text += (i ? "\n" : "") + tooltipPieces[i];
    return text;
}

void JokerControllerShopContainer::Update()
{
    MaybeInitialize();
    // Unscaled: the shop answers while the game clock is paused.
    scaleSpring->Tick(engine::Time::UnscaledDeltaTime());
    if (engine::RectTransform* pivot = scalePivot.Get()) pivot->GetTransform().localScale = glm::vec3(scaleSpring->Get());
}

void JokerControllerShopContainer::OnPointerDown(engine::PointerEventData&)
{
    MaybeInitialize();
    // Pressing the card that TooltipManager reports as the old owner shrinks it and clicks, but
    // opens no tooltip.
    if (TooltipManager::IsOldOwner(GetGameObject())) {
        scaleSpring->To(0.9f, 0);
        AudioConfig click;
        if (AudioManager* audio = AudioManager::instance.Get()) click.audioClip = audio->audioClips.clickSound;
        click.twoD = true;
        AudioManager::PlaySound(click, GetGameObject());
        return;
    }
    scaleSpring->To(1.1f, 0);
    isHovered = true;
    TooltipConfig config;
    config.text = GetOfferText() + "<size=27>\n\n <size=1>.";
    config.UseActionButton = true;
    // Holds a Ref rather than a raw pointer, so the button does nothing once the Ref yields null.
    config.ButtonAction = [self = engine::Ref<JokerControllerShopContainer>(this)](int) {
        if (JokerControllerShopContainer* slot = self.Get()) slot->OnClick.Invoke();
    };
    config.Price = JokerShopManager::instance.GetBuyJokerCost();
    TooltipManager::ShowTooltip(GetGameObject(), config, scalePivot.Get(), true, nullptr);
    // Drops the earlier subscription first. Overwriting its token would leave that handler
    // registered with no way to remove it.
    TooltipManager::OnTooltipClosedForOwner.Unsubscribe(tooltipClosedToken);
    tooltipClosedToken = TooltipManager::OnTooltipClosedForOwner.Subscribe(
        [self = engine::Ref<JokerControllerShopContainer>(this)](engine::GameObject*) {
            if (JokerControllerShopContainer* slot = self.Get()) slot->HandleTooltipClosed();
        });
    if (AudioManager* audio = AudioManager::instance.Get()) AudioManager::PlaySound(audio->audioClips.buttonHover, GetGameObject());
}

void JokerControllerShopContainer::HandleTooltipClosed()
{
    TooltipManager::OnTooltipClosedForOwner.Unsubscribe(tooltipClosedToken);
    tooltipClosedToken = 0;
    if (scaleSpring) scaleSpring->To(1.0f, 0);
    isHovered = false;
}

void JokerControllerShopContainer::OnPointerUp(engine::PointerEventData&)
{
    MaybeInitialize();
    // While the tooltip counts as open the card settles at 1.1, otherwise at 1.0. A second press
    // on an open offer thus runs 1.1, 0.9, 1.1, and closing the tooltip brings it to 1.0.
    scaleSpring->To(isHovered ? 1.1f : 1.0f, 0);
    AudioConfig click;
    if (AudioManager* audio = AudioManager::instance.Get()) click.audioClip = audio->audioClips.clickSound;
    click.twoD = true;
    AudioManager::PlaySound(click, GetGameObject());
}

void JokerControllerShopContainer::OnDisable() { TooltipManager::HideTooltip(GetGameObject()); }
