/*
 * Checks that a localizer writes the text of its key into the label on the same object, rewrites
 * it when the selected locale changes, and stops listening once destroyed. Both tests start in
 * English with one key in two languages, and count on the static locale event having no
 * subscribers at the end.
 */
#include "Source/localization/StaticTextLocalizer.h"

#include <string>

#include <gtest/gtest.h>

#include "Engine/core/Application.h"
#include "Engine/localization/Localization.h"
#include "Engine/ui/TextLabel.h"
#include "tests/Engine/localization/StringTableFolder.h"

namespace {

using engine::GameObject;
using engine::Localization;

class StaticTextLocalizerTest : public ::testing::Test, protected StringTableFolder {
protected:
    void SetUp() override {
        Write("Main", "en", "test.json", R"({"TITLE": "Settings"})");
        Write("Main", "fr", "test.json", R"({"TITLE": "Paramètres"})");
        Localization::SetSelectedLocale("en");
    }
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
    // Destruction is given a frame to complete before the locale changes again; the label then
    // keeps its French text.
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
    // Activation runs the postponed creation step, and the call below tries once more. Had either
    // subscribed again, a listener could remain after the single removal on destruction.
    object->SetActive(true);
    localizer->MaybeInitialize();

    // One registration only: removing it on destruction leaves nothing listening.
    localizer->Destroy();
    app.RunFrame(0.02f);
    EXPECT_FALSE(Localization::OnSelectedLocaleChanged().HasSubscribers());
}

}  // namespace
