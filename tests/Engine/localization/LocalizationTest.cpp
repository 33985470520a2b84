/*
 * Tests string lookup from locale folders, the filling of {name} placeholders, number formatting
 * for arguments, and LocalizedString references that announce a change of locale. Text flows from
 * JSON fragments through Localization::Resolve and then through the placeholder filling. The
 * selected locale, the assets root and the subscriptions are shared by the process, so tests that
 * touch them use a fixture which resets the locale and root around each test. The remaining tests
 * need no tables.
 */
#include "Engine/localization/Localization.h"

#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/localization/LocalizedString.h"
#include "tests/Engine/localization/StringTableFolder.h"

namespace {

using engine::LocalizationArgs;
using engine::Localization;
using engine::LocalizedString;

// String tables written by the test into a throw-away assets folder.
class LocalizationTest : public ::testing::Test, protected StringTableFolder {};

TEST_F(LocalizationTest, MergesEveryFragmentOfALocaleFolder) {
    Write("Main", "en", "cards.json", R"({"SUIT_CLUBS": "Clubs"})");
    Write("Main", "en", "jokers.json", R"({"JOKER_NAME_X": "Jester"})");
    Write("Main", "en", "notes.txt", R"({"IGNORED": "not a fragment"})");

    EXPECT_EQ(Localization::Resolve("Main", "SUIT_CLUBS"), "Clubs");
    EXPECT_EQ(Localization::Resolve("Main", "JOKER_NAME_X"), "Jester");
    // Only .json files count as fragments, so the key in notes.txt is unknown.
    EXPECT_FALSE(Localization::FindEntry("Main", "en", "IGNORED"));
}

TEST_F(LocalizationTest, SkipsBadFilesAndBadEntriesWithoutFailing) {
    Write("Main", "en", "a.json", R"({"GOOD": "kept", "NUMBER": 5, "NESTED": {"x": "y"}})");
    Write("Main", "en", "b.json", R"({"BROKEN": )");
    Write("Main", "en", "c.json", R"(["not", "an", "object"])");
    // By now the folder holds a truncated file, an array in place of an object, and bytes that are
    // not UTF-8. Each is skipped without hiding the good files around it.
    Write("Main", "en", "d.json", "\xff\xfe garbage");
    Write("Main", "en", "e.json", R"({"GOOD": "second definition", "LATER": "also kept"})");

    // The first definition wins: a.json is merged before e.json, so "kept" stays, while the new
    // key in e.json is still added.
    EXPECT_EQ(Localization::FindEntry("Main", "en", "GOOD"), "kept");
    EXPECT_EQ(Localization::FindEntry("Main", "en", "LATER"), "also kept");
    // Entries that are not strings are dropped one by one; the rest of their file stays usable.
    EXPECT_FALSE(Localization::FindEntry("Main", "en", "NUMBER"));
    EXPECT_FALSE(Localization::FindEntry("Main", "en", "NESTED"));
    EXPECT_FALSE(Localization::FindEntry("Main", "en", "BROKEN"));
}

TEST_F(LocalizationTest, ResolvesInTheSelectedLocaleFallingBackToEnglishThenTheKey) {
    Write("Main", "en", "common.json", R"({"HELLO": "Hello", "ONLY_EN": "English only"})");
    Write("Main", "fr", "common.json", R"({"HELLO": "Bonjour"})");

    EXPECT_EQ(Localization::Resolve("Main", "HELLO"), "Hello");  // nothing selected reads English
    Localization::SetSelectedLocale("fr");
    EXPECT_EQ(Localization::Resolve("Main", "HELLO"), "Bonjour");
    // The fallback works per key: French has a table but lacks this key, so the English text is
    // used.
    EXPECT_EQ(Localization::Resolve("Main", "ONLY_EN"), "English only");
    // When neither locale has the key, or the table does not exist, the key itself is returned, so
    // a missing text shows up on screen by its name.
    EXPECT_EQ(Localization::Resolve("Main", "NO_SUCH_KEY"), "NO_SUCH_KEY");
    EXPECT_EQ(Localization::Resolve("Other", "HELLO"), "HELLO");
}

TEST_F(LocalizationTest, SelectedLocaleChangeFiresOnlyOnARealChange) {
    int changes = 0;
    // The token is needed to unsubscribe at the end, since the callback refers to a local variable
    // and would outlive it otherwise.
    const auto token = Localization::OnSelectedLocaleChanged().Subscribe([&] { ++changes; });

    EXPECT_FALSE(Localization::GetSelectedLocaleCode());
    EXPECT_FALSE(Localization::GetSelectedLocale());
    // No table has been written for German, so selecting a locale does not require one.
    Localization::SetSelectedLocale("de");
    Localization::SetSelectedLocale("de");
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(Localization::GetSelectedLocaleCode(), "de");
    EXPECT_EQ(Localization::GetSelectedLocale()->displayName, "Deutsch");
    // "DE" differs from "de", so this counts as a change and fires again.
    Localization::SetSelectedLocale("DE");  // codes are compared exactly
    EXPECT_EQ(changes, 2);
    Localization::ClearSelectedLocale();
    Localization::ClearSelectedLocale();
    // Clearing counts as one change; the second call finds nothing selected and stays silent.
    EXPECT_EQ(changes, 3);

    Localization::OnSelectedLocaleChanged().Unsubscribe(token);
}

TEST_F(LocalizationTest, ListsTheLocaleFoldersOfTheMainTable) {
    Write("Main", "ja", "x.json", "{}");
    Write("Main", "en", "x.json", "{}");
    Write("Other", "fr", "x.json", "{}");

    // The Japanese folder is written first but English is expected first, so the list does not
    // follow creation order. French is absent because only the Other table has it.
    const std::vector<engine::Locale> expected = {{"en", "English"}, {"ja", "日本語"}};
    EXPECT_EQ(Localization::GetAvailableLocales(), expected);
    // A code without a known display name is shown as the code itself.
    EXPECT_EQ(Localization::GetDisplayName("xx"), "xx");
}

TEST_F(LocalizationTest, AssetsRootComesFromTheSetterThenTheEnvironmentThenTheBuild) {
    EXPECT_EQ(Localization::GetAssetsRoot(), Root());

    // An empty path takes back the fixture's setting, which lets the environment variable be seen.
    // With that gone too, the path compiled in as GAME_ASSETS_DIR is left.
    Localization::SetAssetsRoot({});
    ::setenv("GAME_ASSETS_DIR", "/somewhere/else", 1);
    EXPECT_EQ(Localization::GetAssetsRoot(), "/somewhere/else");
    ::unsetenv("GAME_ASSETS_DIR");
    EXPECT_EQ(Localization::GetAssetsRoot(), GAME_ASSETS_DIR);
}

TEST(LocalizationPlaceholders, FillsNamedMembersAndKeepsTheRestAsWritten) {
    struct Case {
        std::string text;
        std::vector<LocalizationArgs> arguments;
        std::string want;
    };
    // Arguments are searched in order and the first with the name wins. A placeholder nobody fills
    // stays as written, braces included. In the nested case only the inner {x} is replaced, so the
    // outer pair of braces remains: {{x}} becomes {X}.
    const Case cases[] = {
        {"Gain {amount} coins", {{{"amount", "1.5k"}}}, "Gain 1.5k coins"},
        {"{a}{b}{a}", {{{"a", 1}, {"b", "x"}}}, "1x1"},
        {"{Amount} and {amount}", {{{"amount", 2}}}, "{Amount} and 2"},  // names match case included
        {"{missing} stays", {{{"other", 1}}}, "{missing} stays"},
        {"no arguments {x}", {}, "no arguments {x}"},
        {"unclosed {brace", {{{"brace", 1}}}, "unclosed {brace"},
        {"nested {{x}}", {{{"x", "X"}}}, "nested {X}"},
        {"first wins {x}", {{{"x", "one"}}, {{"x", "two"}}}, "first wins one"},
        {"{x} from the second", {{{"y", 1}}, {{"x", "two"}}}, "two from the second"},
        {"{}", {{{"", "empty"}}}, "empty"},
        {"", {{{"x", 1}}}, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(Localization::FillPlaceholders(c.text, c.arguments), c.want) << c.text;
}

TEST(LocalizationArgs, WritesNumbersTheSameWayEverywhere) {
    struct Case {
        LocalizationArgs::Value value;
        std::string want;
    };
    // Whole doubles print without a fraction. Exponents start at 1e15 for doubles and at 1e7 for
    // floats, with a sign and at least two digits. A float is formatted at its own precision: 0.1f
    // gives 0.1, where widening it to double first would bring out digits such as 0.10000000149.
    const Case cases[] = {
        {3, "3"},
        {-42L, "-42"},
        {18446744073709551615ull, "18446744073709551615"},
        {1.5, "1.5"},
        {2.0, "2"},
        {0.1, "0.1"},
        {-0.25, "-0.25"},
        {100000.0, "100000"},
        {123456789012345.0, "123456789012345"},
        {1e15, "1E+15"},
        {1.5e-7, "1.5E-07"},
        {0.0001, "0.0001"},
        {12.5f, "12.5"},
        {0.1f, "0.1"},
        {1234567.0f, "1234567"},
        {1e7f, "1E+07"},
        {std::string("text"), "text"},
        {"literal", "literal"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.value.Text(), c.want);
}

TEST(LocalizationArgs, SetReplacesAMemberOfTheSameName) {
    LocalizationArgs args{{"count", 1}};
    // Set returns the arguments themselves, so calls can be chained. Replacing "count" keeps one
    // member of that name, which is why two members remain and not three.
    args.Set("count", 2).Set("other", "x");
    ASSERT_EQ(args.Members().size(), 2u);
    // Find returns a pointer to the text already formatted, or null for an unknown name, so it
    // must be checked before it is followed.
    EXPECT_EQ(*args.Find("count"), "2");
    EXPECT_EQ(*args.Find("other"), "x");
    EXPECT_EQ(args.Find("COUNT"), nullptr);
}

TEST_F(LocalizationTest, LocalizedStringResolvesWhenReadAndAnnouncesLocaleChanges) {
    Write("Main", "en", "common.json", R"({"GREETING": "Hello {name}"})");
    Write("Main", "fr", "common.json", R"({"GREETING": "Bonjour {name}"})");

    LocalizedString reference("Main", "GREETING");
    EXPECT_FALSE(reference.GetArguments());
    // Without arguments the placeholder is left in the text.
    EXPECT_EQ(reference.GetLocalizedString(), "Hello {name}");
    reference.SetArguments({LocalizationArgs{{"name", "Ann"}}});

    std::vector<std::string> heard;
    // The callback receives the resolved text with its arguments filled in. Subscribing does not
    // call it: the list of heard texts starts with the first later change.
    const auto token = reference.SubscribeStringChanged([&](const std::string& text) { heard.push_back(text); });
    Localization::SetSelectedLocale("fr");
    EXPECT_EQ(reference.GetLocalizedString(), "Bonjour Ann");
    const LocalizedString copy = reference;  // copies share the one reference
    // Changing the arguments counts as a change of the string, so subscribers hear "Bonjour Bob"
    // even though the locale stays the same.
    reference.SetArguments({LocalizationArgs{{"name", "Bob"}}});
    EXPECT_EQ(copy.GetLocalizedString(), "Bonjour Bob");
    Localization::SetSelectedLocale("fr");  // no change, no announcement

    // After this the switch to English must add nothing, so two announcements are expected in
    // total.
    reference.UnsubscribeStringChanged(token);
    Localization::SetSelectedLocale("en");
    EXPECT_EQ(heard, (std::vector<std::string>{"Bonjour Ann", "Bonjour Bob"}));
}

TEST_F(LocalizationTest, ADestroyedReferenceStopsListening) {
    Write("Main", "en", "common.json", R"({"K": "v"})");
    int heard = 0;
    {
        LocalizedString reference("Main", "K");
        // The token is dropped on purpose: the reference alone has to end its subscription when it
        // goes out of scope.
        reference.SubscribeStringChanged([&](const std::string&) { ++heard; });
        Localization::SetSelectedLocale("fr");
    }
    Localization::SetSelectedLocale("de");
    // Only the change to French is heard. The one to German comes after the reference is gone, and
    // a callback left behind would make this 2.
    EXPECT_EQ(heard, 1);
    // The reference also has to leave the shared event, or dead listeners would pile up there.
    EXPECT_FALSE(Localization::OnSelectedLocaleChanged().HasSubscribers());
}

TEST(LocalizedString, AnEmptyReferenceResolvesToNothing) {
    const LocalizedString empty;
    EXPECT_TRUE(empty.IsEmpty());
    EXPECT_EQ(empty.GetLocalizedString(), "");
}

}  // namespace
