/*
 * Checks the punctuation chosen for a locale, the string objects built for a key, and the filling
 * of placeholders from a table. The selected locale is static state shared by all the tests, so
 * the fixture clears it after each one. The table tests add a folder with small English and German
 * tables on top of that fixture.
 */
#include "Source/localization/LocalizationHelper.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/localization/Localization.h"
#include "tests/Engine/localization/StringTableFolder.h"

namespace {

using engine::Localization;

class LocalizationHelperTest : public ::testing::Test {
protected:
    void TearDown() override { Localization::ClearSelectedLocale(); }

    // A null code clears the selection, which lets the case table include having no locale at all.
    static void Select(const char* code) {
        if (code)
            Localization::SetSelectedLocale(code);
        else
            Localization::ClearSelectedLocale();
    }
};

TEST_F(LocalizationHelperTest, PunctuationFollowsTheSelectedLocaleExactly) {
    struct Case {
        const char* locale;  // nullptr: none selected
        std::string exclamationized, colon, parenthesized, listed;
    };
    // The codes are matched whole and by case: "zh-Hans" gets full-width marks, while "zh-hans"
    // falls through to the same plain marks as "en". The French exclamation mark is preceded by a
    // no-break space, U+00A0.
    const Case cases[] = {
        {"en", "Flush!", ":", "(x)", "A & B"},
        {"de", "Flush!", ":", "(x)", "A & B"},
        {"es", "¡Flush!", ":", "(x)", "A / B"},
        {"fr", "Flush\u00A0!", " :", "(x)", "A & B"},
        {"ja", "Flush！", "：", "(x)", "A & B"},
        {"zh-Hans", "Flush！", "：", "（x）", "A、B"},
        {"zh-Hant", "Flush！", "：", "（x）", "A、B"},
        {"ko", "Flush!", ":", "(x)", "A & B"},
        {"ES", "Flush!", ":", "(x)", "A & B"},       // compared case-sensitively
        {"zh-hans", "Flush!", ":", "(x)", "A & B"},
        {nullptr, "Flush!", ":", "(x)", "A & B"},
    };
    for (const auto& c : cases) {
        Select(c.locale);
        // A std::string cannot be built from a null pointer, so the case without a locale needs
        // its own label.
        const std::string label = c.locale ? c.locale : "(none)";
        EXPECT_EQ(LocalizationHelper::Exclamationize("Flush"), c.exclamationized) << label;
        EXPECT_EQ(LocalizationHelper::GetColon(), c.colon) << label;
        EXPECT_EQ(LocalizationHelper::Paranthesize("x"), c.parenthesized) << label;
        EXPECT_EQ(LocalizationHelper::Listify({"A", "B"}), c.listed) << label;
    }
}

TEST_F(LocalizationHelperTest, ListifyOfNoneOrOneString) {
    Select("es");
    // The separator goes only between items: none for zero or one string, two for three strings.
    EXPECT_EQ(LocalizationHelper::Listify({}), "");
    EXPECT_EQ(LocalizationHelper::Listify({"A"}), "A");
    EXPECT_EQ(LocalizationHelper::Listify({"A", "B", "C"}), "A / B / C");
}

TEST_F(LocalizationHelperTest, StringObjectsKeepTheirArgumentObjectWhole) {
    const auto bare = LocalizationHelper::GetLocalizedStringObject("BUFF_STACKS_LABEL");
    EXPECT_EQ(bare.GetTableName(), "Main");
    EXPECT_EQ(bare.GetKey(), "BUFF_STACKS_LABEL");
    EXPECT_FALSE(bare.GetArguments());

    const engine::LocalizationArgs args{{"stacks", 3}, {"amount", "1.5k"}};
    const auto withArgs = LocalizationHelper::GetLocalizedStringObject("BUFF_STACKS_LABEL", args);
    ASSERT_TRUE(withArgs.GetArguments());
    // The argument object becomes a single element of the list: two named members give a list of
    // length one, not two.
    EXPECT_EQ(*withArgs.GetArguments(), std::vector<engine::LocalizationArgs>{args});
}

class LocalizationHelperTableTest : public LocalizationHelperTest, protected StringTableFolder {
protected:
    void SetUp() override {
        Write("Main", "en", "test.json", R"({"GREETING": "{count} stacks of {name}"})");
        Write("Main", "de", "test.json", R"({"GREETING": "{count} Stapel {name}"})");
    }
};

TEST_F(LocalizationHelperTableTest, GetLocalizedStringFillsTheNamedMembers) {
    EXPECT_EQ(LocalizationHelper::GetLocalizedString("GREETING", {{"count", 3}, {"name", "Ice"}}), "3 stacks of Ice");
    // With no arguments the placeholders stay in the text as written. No locale is selected yet,
    // and the English table answers.
    EXPECT_EQ(LocalizationHelper::GetLocalizedString("GREETING"), "{count} stacks of {name}");
    Select("de");
    EXPECT_EQ(LocalizationHelper::GetLocalizedString("GREETING", {{"count", 2.5f}, {"name", "Eis"}}), "2.5 Stapel Eis");
}

}  // namespace
