/*
 * Checks that the upgrade bar and the coin jar's sign show what the game's progress allows. Each
 * test registers a scene whose builder creates the DialogController and then calls
 * UpgradePanels::Build, loads it, and looks up the built objects by name. Progress is then written
 * to GlobalDataStore; for the bar it is also announced through OnDialogSeen, while the sign just
 * gets a frame to react.
 */
#include "Source/views/upgrades/UpgradePanels.h"

#include <gtest/gtest.h>

#include "Engine/core/Application.h"
#include "Engine/core/Scene.h"
#include "Engine/io/PersistentData.h"
#include "Engine/io/TemporaryFolder.h"
#include "Source/data/GlobalDataStore.h"
#include "Source/dialogs/DialogController.h"

namespace {

using K = CharacterDialogKey;

TEST(UpgradePanels, TheChipAndRuneStoresJoinTheBarAsTheirPhasesBegin)
{
    engine::TemporaryFolder folder{"upgrade-panels-test"};
    // The path is set before the application exists, and folder is declared first so that it is
    // destroyed last.
    engine::PersistentData::SetPath(folder.Path());
    engine::Application app;
    GlobalDataStore::ds = DataStore();
    // Filled in by the scene builder below, so it is null until the scene is loaded.
    DialogController* dialogs = nullptr;
    app.GetSceneManager().RegisterScene("Bar", [&dialogs](engine::Scene& scene) {
        dialogs = scene.CreateObject("Dialogs")->AddComponent<DialogController>();
        UpgradePanels::Build(scene);
    });
    app.GetSceneManager().LoadScene("Bar");
    engine::GameObject* bar = app.GetSceneManager().GetActiveScene()->FindRoot(UpgradePanels::BAR_CANVAS_NAME)->GetChild(0);
    const auto shown = [bar](const char* name) {
        for (std::size_t i = 0; i < bar->GetChildCount(); ++i)
            if (bar->GetChild(i)->GetName() == name) return bar->GetChild(i)->IsActiveSelf();
        // A wrong name is reported as a failure, since the false returned here would otherwise
        // satisfy EXPECT_FALSE.
        ADD_FAILURE() << "no bar button " << name;
        return false;
    };
    ASSERT_TRUE(dialogs);
    EXPECT_TRUE(shown("Upgrades"));
    EXPECT_FALSE(shown("Ascension"));
    EXPECT_FALSE(shown("Runes"));

    const K phases[] = {K::FirstGoal, K::Phase3Start};
    for (const K seen : phases) {
        // The dialog is stored before the event, so a listener that reads the store finds it
        // there.
        GlobalDataStore::ds.seenDialogs.insert(seen);
        dialogs->OnDialogSeen.Invoke(seen);
    }
    EXPECT_TRUE(shown("Ascension"));
    EXPECT_TRUE(shown("Runes"));
    GlobalDataStore::ds = DataStore();
    engine::PersistentData::SetPath(folder.Path() / "elsewhere");
}

// The coin jar's sign shows its gold plate only with a count on it: an empty plate says nothing.
TEST(UpgradePanels, TheJarsSignShowsItsPlateOnlyWhileSomethingCanBeBought)
{
    engine::TemporaryFolder folder{"upgrade-panels-sign-test"};
    engine::PersistentData::SetPath(folder.Path());
    engine::Application app;
    GlobalDataStore::ds = DataStore();
    app.GetSceneManager().RegisterScene("Sign", [](engine::Scene& scene) {
        scene.CreateObject("Dialogs")->AddComponent<DialogController>();
        UpgradePanels::Build(scene);
    });
    app.GetSceneManager().LoadScene("Sign");
    engine::GameObject* plate = app.GetSceneManager().GetActiveScene()->FindRoot("UpgradeSign")->GetChild(0);
    ASSERT_EQ(plate->GetName(), "Plate");
    // Going back to 0 shows that the plate is hidden again as well as shown.
    for (const int coins : {0, 50, 0}) {
        GlobalDataStore::ds.currencies[CurrencyType::Coins] = BigDecimal(coins);
        app.RunFrame(1.0f / 60.0f);
        EXPECT_EQ(plate->IsActiveSelf(), coins > 0) << coins << " coins";
    }
    GlobalDataStore::ds = DataStore();
    engine::PersistentData::SetPath(folder.Path() / "elsewhere");
}

}  // namespace
