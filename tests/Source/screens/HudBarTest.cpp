/*
 * Builds the HUD into a real scene and checks that its phase-dependent parts follow the game's
 * progress. One test swaps in a whole new DataStore and raises OnDataStoreChanged; the other marks
 * a dialog as seen and raises OnDialogSeen instead. Both reset the static store at the start and
 * the end, and point persistent data at a temporary folder before the Application is made.
 */
#include "Source/views/hud/HudBar.h"

#include <gtest/gtest.h>

#include "Engine/core/Application.h"
#include "Engine/core/Scene.h"
#include "Engine/io/PersistentData.h"
#include "Engine/io/TemporaryFolder.h"
#include "Source/CurrencyManager.h"
#include "Source/data/GlobalDataStore.h"
#include "Source/dialogs/DialogController.h"
#include "Source/views/hud/CoinCounterHud.h"
#include "Source/views/hud/CurrencyController.h"

namespace {

// Searches depth first, the object itself before its children, and returns the first match or
// null. Inactive objects are visited too, which the tests need because the counters start hidden.
engine::GameObject* Find(engine::GameObject* object, const std::string& name) {
    if (object->GetName() == name) return object;
    for (std::size_t i = 0; i < object->GetChildCount(); ++i)
        if (engine::GameObject* found = Find(object->GetChild(i), name)) return found;
    return nullptr;
}

TEST(HudBar, PhasePartsFollowTheSeenDialogsAndAReplacedGame) {
    engine::TemporaryFolder folder{"hud-bar-test"};
    engine::PersistentData::SetPath(folder.Path());
    engine::Application app;
    GlobalDataStore::ds = DataStore();
    engine::Scene& scene = *app.GetSceneManager().GetActiveScene();
    CoinCounterHud::Build(scene);
    HudBar::Build(scene);
    engine::GameObject* canvas = scene.GetRootGameObjects().front();
    engine::GameObject* chips = Find(canvas, "ChipCounter");
    engine::GameObject* runes = Find(canvas, "RuneCounter");
    engine::GameObject* bonus = Find(canvas, "AscensionBonus");
    ASSERT_TRUE(chips && runes && bonus);
    EXPECT_FALSE(chips->IsActiveSelf());
    EXPECT_FALSE(runes->IsActiveSelf());

    // After the first goal and before the third phase: the chips and the bonus, not the runes.
    DataStore ascended;
    ascended.seenDialogs = {CharacterDialogKey::FirstGoal};
    ascended.currencies[CurrencyType::PokerChips] = BigDecimal(240);
    // The store is replaced as a whole, so the HUD must read the new one when the event comes.
    GlobalDataStore::ds = std::move(ascended);
    GlobalDataStore::OnDataStoreChanged.Invoke();
    EXPECT_TRUE(chips->IsActiveSelf());
    EXPECT_TRUE(bonus->IsActiveSelf());
    EXPECT_FALSE(runes->IsActiveSelf());
    EXPECT_EQ(chips->GetComponent<CurrencyController>()->currencyText->GetText(),
              CurrencyManager::FormatCurrencyWithSprite(BigDecimal(240), CurrencyType::PokerChips));

    // The chip counter follows chip announcements, not coin ones.
    CurrencyManager::Get().AddCurrency(BigDecimal(10), CurrencyType::PokerChips);
    // The store held 240 and gained 10, so the label must read 250. OnDataStoreChanged is not
    // raised here: the currency update has to carry the new amount.
    CurrencyManager::Get().ForceCurrencyUpdate();
    EXPECT_EQ(chips->GetComponent<CurrencyController>()->currencyText->GetText(),
              CurrencyManager::FormatCurrencyWithSprite(BigDecimal(250), CurrencyType::PokerChips));
    GlobalDataStore::ds = DataStore();
    engine::PersistentData::SetPath(folder.Path() / "elsewhere");
}

TEST(HudBar, PhasePartsShowAsADialogIsSeenInAGameSceneBuiltWhileDormant) {
    engine::TemporaryFolder folder{"hud-bar-dialog-test"};
    engine::PersistentData::SetPath(folder.Path());
    engine::Application app;
    GlobalDataStore::ds = DataStore();
    DialogController* dialogs = nullptr;
    // The builder runs during LoadScene and hands the controller out through the captured
    // reference, so dialogs is null until then.
    app.GetSceneManager().RegisterScene("Hud", [&dialogs](engine::Scene& scene) {
        dialogs = scene.CreateObject("Dialogs")->AddComponent<DialogController>();
        CoinCounterHud::Build(scene);
        HudBar::Build(scene);
    });
    app.GetSceneManager().LoadScene("Hud");
    engine::Scene& scene = *app.GetSceneManager().GetActiveScene();
    engine::GameObject* runes = Find(scene.FindRoot(CoinCounterHud::CANVAS_NAME), "RuneCounter");
    ASSERT_TRUE(dialogs && runes);
    EXPECT_FALSE(runes->IsActiveSelf());

    // The key goes into the store before the event is raised, so a listener that looks it up in
    // seenDialogs finds it.
    GlobalDataStore::ds.seenDialogs.insert(CharacterDialogKey::Phase3Start);
    dialogs->OnDialogSeen.Invoke(CharacterDialogKey::Phase3Start);
    EXPECT_TRUE(runes->IsActiveSelf()) << "the HUD heard the dialog without a replaced game";
    GlobalDataStore::ds = DataStore();
    engine::PersistentData::SetPath(folder.Path() / "elsewhere");
}

}  // namespace
