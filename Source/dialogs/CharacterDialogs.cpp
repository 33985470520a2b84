/*
 * Builds the script of each conversation as plain data and supplies the two pieces of game logic
 * that its answers and texts call. Small helpers turn rows of text keys into lines; the dialogs
 * that need more, such as an amount in a text, a second button or an action, then overwrite single
 * fields of the finished list. Build collects the results in DIALOGS, from which Get hands out
 * references. Texts are functions and are worked out on each call, whereas answer labels are
 * objects made once while the map is built.
 */
#include "Source/dialogs/CharacterDialogs.h"

#include <initializer_list>
#include <utility>
#include <vector>

#include "Source/CurrencyManager.h"
#include "Source/data/GlobalDataStore.h"
#include "Source/localization/LocalizationHelper.h"
#include "Source/ui/goals/AscendGoalController.h"
#include "Source/ui/goals/AscensionManager.h"

namespace {

using C = CharacterDialogCharacter;

// Shared by the first goal's text and the first answer of phase 3, so both name the same amount in
// the same format.
std::string Phase3Goal()
{
    return CurrencyManager::FormatCurrencyWithSprite(AscendGoalController::ASCEND_CHIP_GOAL, CurrencyType::PokerChips);
}

// The key is moved into the returned function, which outlives this call. Since the lookup happens
// on each call, a line that is being typed can follow a change of language.
std::function<std::string()> Text(std::string key)
{
    return [key = std::move(key)] { return LocalizationHelper::GetLocalizedString(key); };
}

// Leaves both response handlers and the secondary answer empty. Such a line has one button, and
// pressing it only moves the dialog on.
CharacterDialog Line(C character, std::string textKey, const std::string& primaryKey)
{
    CharacterDialog line;
    line.character = character;
    line.text = Text(std::move(textKey));
    line.primaryResponse = LocalizationHelper::GetLocalizedStringObject(primaryKey);
    return line;
}

struct LineKeys {
    C character;
    const char* text;
    const char* primary;
};

// The rows are played in the order given. Callers that adjust a line afterwards find it by its
// position here.
CharacterDialogList List(CharacterDialogKey key, std::initializer_list<LineKeys> lines)
{
    CharacterDialogList list;
    list.dialogKey = key;
    for (const LineKeys& line : lines) list.dialogs.push_back(Line(line.character, line.text, line.primary));
    return list;
}

// The text is a function without a fixed amount, so the offer is worked out afresh each time it is
// asked for. The secondary answer has no handler: choosing it ends the dialog and starts no
// ascension.
CharacterDialogList MaybeAscend()
{
    CharacterDialog line = Line(C::Fairy, "", "CHAR_DIALOG_MAYBE_ASCEND_PRIMARY");
    line.text = CharacterDialogs::MaybeAscendText;
    // The ascension's awaitable is not waited for: it outlives this scene.
    line.onPrimaryResponse = [] { AscensionManager::StartAscension(); };
    line.secondaryResponse = LocalizationHelper::GetLocalizedStringObject("CHAR_DIALOG_MAYBE_ASCEND_SECONDARY");
    return {CharacterDialogKey::MaybeAscend, {std::move(line)}};
}

CharacterDialogList FirstGoal()
{
    CharacterDialogList list = List(CharacterDialogKey::FirstGoal, {
        {C::Jester, "CHAR_DIALOG_FIRST_GOAL_1_TEXT", "CHAR_DIALOG_FIRST_GOAL_1_PRIMARY"},
        {C::Jester, "CHAR_DIALOG_FIRST_GOAL_2_TEXT", "CHAR_DIALOG_FIRST_GOAL_2_PRIMARY"},
        {C::Jester, "CHAR_DIALOG_FIRST_GOAL_3_TEXT", "CHAR_DIALOG_FIRST_GOAL_3_PRIMARY"},
        {C::Jester, "CHAR_DIALOG_FIRST_GOAL_4_TEXT", "CHAR_DIALOG_FIRST_GOAL_4_PRIMARY"},
        {C::Fairy, "CHAR_DIALOG_FIRST_GOAL_FAIRY_1_TEXT", "CHAR_DIALOG_FIRST_GOAL_FAIRY_1_PRIMARY"},
        {C::Fairy, "CHAR_DIALOG_FIRST_GOAL_FAIRY_2_TEXT", "CHAR_DIALOG_FIRST_GOAL_FAIRY_2_PRIMARY"},
        {C::Fairy, "CHAR_DIALOG_FIRST_GOAL_FAIRY_3_TEXT", "CHAR_DIALOG_FIRST_GOAL_FAIRY_3_PRIMARY"},
        {C::Fairy, "CHAR_DIALOG_FIRST_GOAL_FAIRY_4_TEXT", "CHAR_DIALOG_FIRST_GOAL_FAIRY_4_PRIMARY"},
        {C::Fairy, "CHAR_DIALOG_FIRST_GOAL_FAIRY_5_TEXT_NEW", "CHAR_DIALOG_FIRST_GOAL_FAIRY_5_PRIMARY"},
        {C::Fairy, "CHAR_DIALOG_FIRST_GOAL_FAIRY_6_TEXT", "CHAR_DIALOG_FIRST_GOAL_FAIRY_6_PRIMARY"},
    });
    // Index 8 is the ninth row: four jester lines take 0 to 3, so the fairy's fifth is 4 + 4.
    // Adding or removing a row above it must change this index too, or another line loses its
    // text. The replacement passes the goal amount, which the plain lookup made by List does not.
    list.dialogs[8].text = [] {
        return LocalizationHelper::GetLocalizedString("CHAR_DIALOG_FIRST_GOAL_FAIRY_5_TEXT_NEW",
                                                      {{"phase3goal", Phase3Goal()}});
    };
    return list;
}

// List gives the first answer a label without arguments, which is then replaced by one from the
// same key that carries the goal. The line's text stays as List made it.
CharacterDialogList Phase3Start()
{
    CharacterDialogList list = List(CharacterDialogKey::Phase3Start, {
        {C::Fairy, "CHAR_DIALOG_PHASE_3_START_1", "CHAR_DIALOG_PHASE_3_START_1_PRIMARY"},
        {C::Fairy, "CHAR_DIALOG_PHASE_3_START_2", "CHAR_DIALOG_PHASE_3_START_2_PRIMARY"},
        {C::Fairy, "CHAR_DIALOG_PHASE_3_START_3", "CHAR_DIALOG_PHASE_3_START_3_PRIMARY"},
        {C::Jester, "CHAR_DIALOG_PHASE_3_START_4", "CHAR_DIALOG_PHASE_3_START_4_PRIMARY"},
        {C::Jester, "CHAR_DIALOG_PHASE_3_START_5", "CHAR_DIALOG_PHASE_3_START_5_PRIMARY"},
        {C::Jester, "CHAR_DIALOG_PHASE_3_START_6", "CHAR_DIALOG_PHASE_3_START_6_PRIMARY"},
        {C::Jester, "CHAR_DIALOG_PHASE_3_START_7", "CHAR_DIALOG_PHASE_3_START_7_PRIMARY"},
        {C::Fairy, "CHAR_DIALOG_PHASE_3_START_8", "CHAR_DIALOG_PHASE_3_START_8_PRIMARY"},
        {C::Fairy, "CHAR_DIALOG_PHASE_3_START_9", "CHAR_DIALOG_PHASE_3_START_9_PRIMARY"},
        {C::Fairy, "CHAR_DIALOG_PHASE_3_START_10", "CHAR_DIALOG_PHASE_3_START_10_PRIMARY"},
        {C::Fairy, "CHAR_DIALOG_PHASE_3_START_11", "CHAR_DIALOG_PHASE_3_START_11_PRIMARY"},
    });
    // The goal in the first answer is worked out once, here.
    list.dialogs[0].primaryResponse = LocalizationHelper::GetLocalizedStringObject(
        "CHAR_DIALOG_PHASE_3_START_1_PRIMARY", {{"phase3goal", Phase3Goal()}});
    return list;
}

CharacterDialogList JesterGameOver()
{
    CharacterDialogList list = List(CharacterDialogKey::JesterGameOver, {
        {C::Jester, "CHAR_DIALOG_JESTER_GAME_OVER_1", "CHAR_DIALOG_JESTER_GAME_OVER_1_PRIMARY"},
        {C::Jester, "CHAR_DIALOG_JESTER_GAME_OVER_2", "CHAR_DIALOG_JESTER_GAME_OVER_2_PRIMARY"},
        {C::Fairy, "CHAR_DIALOG_JESTER_GAME_OVER_3", "CHAR_DIALOG_JESTER_GAME_OVER_3_PRIMARY"},
        {C::Fairy, "CHAR_DIALOG_JESTER_GAME_OVER_4", "CHAR_DIALOG_JESTER_GAME_OVER_4_PRIMARY"},
        {C::Fairy, "CHAR_DIALOG_JESTER_GAME_OVER_5", "CHAR_DIALOG_JESTER_GAME_OVER_5_PRIMARY"},
    });
    // Taken by position from the end, so rows can be added before it without moving the two
    // choices off the closing line.
    CharacterDialog& last = list.dialogs.back();
    last.onPrimaryResponse = CharacterDialogs::StartNewGameAfterJester;
    // This answer gets no handler: the dialog ends and the beaten game stays the live one.
    last.secondaryResponse =
        LocalizationHelper::GetLocalizedStringObject("CHAR_DIALOG_JESTER_GAME_OVER_5_SECONDARY");
    return list;
}

}  // namespace

// Initialized with the program's static data, before any scene asks for a dialog. It is const, so
// references from Get stay valid while the program runs.
const std::map<CharacterDialogKey, CharacterDialogList> CharacterDialogs::DIALOGS = CharacterDialogs::Build();

// A key without an entry makes at() throw std::out_of_range, so a new CharacterDialogKey also
// needs a line in Build.
const CharacterDialogList& CharacterDialogs::Get(CharacterDialogKey dialogKey) { return DIALOGS.at(dialogKey); }

// emplace keeps the first entry of a key and silently drops a second one, so each key must be
// added once. The key is written twice, here and inside the list, and the two must agree: the map
// is searched by the first, while seen dialogs are recorded by the second.
std::map<CharacterDialogKey, CharacterDialogList> CharacterDialogs::Build()
{
    std::map<CharacterDialogKey, CharacterDialogList> dialogs;
    dialogs.emplace(CharacterDialogKey::MaybeAscend, MaybeAscend());
    dialogs.emplace(CharacterDialogKey::CantAscend,
                    List(CharacterDialogKey::CantAscend,
                         {{C::Fairy, "CHAR_DIALOG_CANT_ASCEND_TEXT", "CHAR_DIALOG_CANT_ASCEND_PRIMARY"}}));
    dialogs.emplace(CharacterDialogKey::JokerIntro,
                    List(CharacterDialogKey::JokerIntro,
                         {
                             {C::Jester, "CHAR_DIALOG_JOKER_INTRO_1_TEXT", "CHAR_DIALOG_JOKER_INTRO_1_PRIMARY"},
                             {C::Jester, "CHAR_DIALOG_JOKER_INTRO_2_TEXT", "CHAR_DIALOG_JOKER_INTRO_2_PRIMARY"},
                             {C::Jester, "CHAR_DIALOG_JOKER_INTRO_3_TEXT", "CHAR_DIALOG_JOKER_INTRO_3_PRIMARY"},
                             {C::Jester, "CHAR_DIALOG_JOKER_INTRO_4_TEXT", "CHAR_DIALOG_JOKER_INTRO_4_PRIMARY"},
                             {C::Jester, "CHAR_DIALOG_JOKER_INTRO_5_TEXT", "CHAR_DIALOG_JOKER_INTRO_5_PRIMARY"},
                             {C::Jester, "CHAR_DIALOG_JOKER_INTRO_6_TEXT", "CHAR_DIALOG_JOKER_INTRO_6_PRIMARY"},
                         }));
    dialogs.emplace(CharacterDialogKey::FirstGoal, FirstGoal());
    dialogs.emplace(CharacterDialogKey::Phase3Start, Phase3Start());
    dialogs.emplace(CharacterDialogKey::JesterGameOver, JesterGameOver());
    return dialogs;
}

// The next bonus is computed from the chips earned so far plus the offer: with 1,000 earned and
// 300 on offer, the multiplier is the one for 1,300. The current bonus comes from the multiplier
// already in force.
std::string CharacterDialogs::MaybeAscendText()
{
    const CurrencyAndValue offer = AscensionManager::GetCurrentAscensionValue();
    const BigDecimal lifetimeChips = CurrencyManager::Get().GetTotalEarnedValue(CurrencyType::PokerChips);
    return LocalizationHelper::GetLocalizedString(
        "CHAR_DIALOG_MAYBE_ASCEND_TEXT_WITH_BONUS",
        {{"value", CurrencyManager::FormatCurrencyWithSprite(offer)},
         {"currentBonus", AscensionManager::AscensionCoinMultiplierToPercentBonusString(
                              AscensionManager::GetCurrentAscensionCoinMultiplier())},
         {"nextBonus", AscensionManager::AscensionCoinMultiplierToPercentBonusString(
                           AscensionManager::GetAscensionCoinMultiplier(offer.value + lifetimeChips))}});
}

// The order matters: the level is read and the old game saved while it is still the live store,
// and only then is the new store built and handed over. A beaten game at level 2 is followed by
// one at level 3.
void CharacterDialogs::StartNewGameAfterJester()
{
    const std::int32_t level = GlobalDataStore::ds.AscensionLevel;
    // The beaten game is saved as played to its end: its last answer has been given.
    GlobalDataStore::ds.seenDialogs.insert(CharacterDialogKey::JesterGameOver);
    // Written synchronously, so a failure throws here, before the beaten game has been replaced.
    GlobalDataStore::Save(true, true, true, false);

    DataStore fresh = GlobalDataStore::NewGameStore();
    fresh.AscensionLevel = level + 1;
    GlobalDataStore::ResetAll(std::move(fresh));
}
