#include "Source/localization/StaticTextLocalizer.h"

#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>
#include <unistd.h>

#include "Engine/core/Application.h"
#include "Engine/localization/Localization.h"
#include "Engine/ui/TextLabel.h"

namespace {

using engine::GameObject;
using engine::Localization;

class StaticTextLocalizerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // ctest runs every test in a process of its own, in parallel and beside other build trees:
        // a folder per process and test keeps one test's clean-up from deleting another's tables.
        root = std::filesystem::temp_directory_path() /
               ("static-text-localizer-test-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(root);
        Write("en", R"({"TITLE": "Settings"})");
        Write("fr", R"({"TITLE": "Paramètres"})");
        Localization::SetAssetsRoot(root);
        Localization::SetSelectedLocale("en");
    }

    void TearDown() override {
        Localization::ClearSelectedLocale();
        Localization::SetAssetsRoot({});
        std::filesystem::remove_all(root);
    }

    void Write(const std::string& locale, const std::string& text) {
        const auto folder = root / "Localization" / "Main" / locale;
        std::filesystem::create_directories(folder);
        std::ofstream(folder / "test.json") << text;
    }

    std::filesystem::path root;
};

TEST_F(StaticTextLocalizerTest, SetsItsLabelAtCreationAndFollowsTheLocale) {
    engine::Application app;
    GameObject* object = GameObject::Create("title");
    auto* label = object->AddComponent<engine::TextLabel>();
    auto* localizer = object->AddComponent<StaticTextLocalizer>("TITLE");
    EXPECT_TRUE(localizer->isInitialized);
    EXPECT_EQ(label->GetText(), "Settings");

    Localization::SetSelectedLocale("fr");
    EXPECT_EQ(label->GetText(), "Paramètres");

    localizer->Destroy();
    app.RunFrame(0.02f);
    Localization::SetSelectedLocale("en");
    EXPECT_EQ(label->GetText(), "Paramètres");  // a destroyed localizer no longer drives the label
    EXPECT_FALSE(Localization::OnSelectedLocaleChanged().HasSubscribers());
}

TEST_F(StaticTextLocalizerTest, InitializesOnceWhoeverCallsFirst) {
    engine::Application app;
    GameObject* object = GameObject::Create("button");
    object->SetActive(false);  // creation steps wait for activation
    auto* label = object->AddComponent<engine::TextLabel>();
    auto* localizer = object->AddComponent<StaticTextLocalizer>("TITLE");
    EXPECT_FALSE(localizer->isInitialized);

    localizer->MaybeInitialize();  // a button reading its tooltip label before the label's own creation
    EXPECT_EQ(label->GetText(), "Settings");
    object->SetActive(true);
    localizer->MaybeInitialize();

    // One registration only: removing it on destruction leaves nothing listening.
    localizer->Destroy();
    app.RunFrame(0.02f);
    EXPECT_FALSE(Localization::OnSelectedLocaleChanged().HasSubscribers());
}

}  // namespace
