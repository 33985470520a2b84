/*
 * Follows one coin counter from an empty balance through an announced change and a replaced save,
 * then checks where it sits on screen. The label is compared after each step, so the steps build
 * on each other's balance.
 */
#include <gtest/gtest.h>

#include "Engine/core/Application.h"
#include "Engine/core/Camera.h"
#include "Engine/core/Scene.h"
#include "Engine/ui/Canvas.h"
#include "Engine/ui/RectTransform.h"
#include "Source/CurrencyManager.h"
#include "Source/data/GlobalDataStore.h"
#include "Source/views/hud/CoinCounterHud.h"

namespace {

TEST(CoinCounterHud, ShowsTheBalanceInTheTopBarAsItIsAnnounced) {
    engine::Application app;
    GlobalDataStore::ds = DataStore();
    // The position checks at the end are in pixels and rely on this size.
    engine::Camera::Main().SetPixelSize(1280, 720);
    engine::Scene* scene = app.GetSceneManager().GetActiveScene();
    ASSERT_NE(scene, nullptr);
    CoinCounterHud::Build(*scene);
    auto* canvas = app.GetSceneManager().FindActiveComponent<engine::Canvas>();
    ASSERT_NE(canvas, nullptr);
    auto* counter = canvas->GetGameObject()->GetComponentInChildren<CoinCounterHud>();
    ASSERT_NE(counter, nullptr);
    // The no-break space keeps the amount and its coin icon on one line.
    EXPECT_EQ(counter->label->GetText(), "0\u00A0<sprite name=\"gold\">");

    CurrencyManager::Get().AddCurrency(BigDecimal(1234567), CurrencyType::Coins);
    // Announces the new balance now, as no frame is run here.
    CurrencyManager::Get().ForceCurrencyUpdate();
    EXPECT_EQ(counter->label->GetText(),
              CurrencyManager::FormatCurrencyWithSprite(BigDecimal(1234567), CurrencyType::Coins));

    // A replaced saved game shows at once, without waiting for the next announcement.
    CurrencyManager::Get().AddCurrency(BigDecimal(1), CurrencyType::Coins);
    // The added coin is still unannounced, so only this event can bring the label to 1234568.
    GlobalDataStore::OnDataStoreChanged.Invoke();
    EXPECT_EQ(counter->label->GetText(),
              CurrencyManager::FormatCurrencyWithSprite(BigDecimal(1234568), CurrencyType::Coins));
    CurrencyManager::Get().ForceCurrencyUpdate();

    // The bar sits centred along the top edge of the window, in its upper tenth.
    canvas->PrepareLayout();
    // Corners 0 and 2 are opposite, so their mean is the centre: 640 of 1280. With y counted
    // upwards, the bar must lie between 612 and 720.
    const auto corners = counter->GetComponent<engine::RectTransform>()->GetWorldCorners();
    EXPECT_NEAR((corners[0].x + corners[2].x) / 2.0f, 640.0f, 1e-3f);
    EXPECT_GT(corners[0].y, 720.0f * 0.85f);
    EXPECT_LT(corners[2].y, 720.0f);

    // The store and the main camera are shared, so both are set again for later tests.
    GlobalDataStore::ds = DataStore();
    engine::Camera::Main().SetPixelSize(1920, 1080);
}

}  // namespace
