/*
 * Provides one template that stores enumerations as integers, with an alias for each enumeration
 * that fixes its highest valid number. Both ways of reading check the range before casting, and
 * differ in who deals with an unknown number: the caller, or the template itself by a fallback and
 * a repair note. The range is inclusive, which is why the upgrade keys pass their count less one.
 * The check assumes that the values run from 0 without gaps.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "Source/CardPowerType.h"
#include "Source/CardRarity.h"
#include "Source/upgrades/ExpeditionType.h"
#include "Source/HandType.h"
#include "Source/Suit.h"
#include "Source/Value.h"
#include "Source/data/CurrencyType.h"
#include "Source/dialogs/CharacterDialogKey.h"
#include "Source/formatters/MessagePackReader.h"
#include "Source/formatters/MessagePackWriter.h"
#include "Source/jokers/JokerShopStatus.h"
#include "Source/jokers/JokerType.h"
#include "Source/quests/QuestObjectiveType.h"
#include "Source/quests/QuestSlotStatus.h"
#include "Source/quests/QuestType.h"
#include "Source/upgrades/Upgrade.h"

// Writes an enumeration as its number in the shortest integer form, and reads it back only when
// the number names one of its values: code indexes tables by these numbers.
template <typename E, std::int32_t MAX>
class EnumFormatter {
public:
    static void Serialize(MessagePackWriter& writer, E value) { writer.WriteInt(static_cast<std::int32_t>(value)); }

    // Nothing for a number outside 0..MAX.
    static std::optional<E> Deserialize(MessagePackReader& reader)
    {
        // The number is consumed even when it is rejected, so the caller can go on to the next
        // element. With a MAX of 3, numbers 0 to 3 are returned, while -1 and 4 give nothing. No
        // repair is noted here; that is left to the caller.
        const std::int32_t number = reader.ReadInt32();
        if (number < 0 || number > MAX) return std::nullopt;
        return static_cast<E>(number);
    }

    // An unknown number is mended to fallback.
    static E DeserializeOr(MessagePackReader& reader, E fallback, const char* field)
    {
        // Reads the number itself instead of calling Deserialize, because the repair note quotes
        // the rejected number, which an empty optional would have lost.
        const std::int32_t number = reader.ReadInt32();
        if (number >= 0 && number <= MAX) return static_cast<E>(number);
        reader.NoteRepair(std::string(field) + " held the unknown number " + std::to_string(number));
        return fallback;
    }
};

using CardPowerTypeFormatter = EnumFormatter<CardPowerType, CARD_POWER_TYPE_MAX>;
using CardRarityFormatter = EnumFormatter<CardRarity, CARD_RARITY_MAX>;
using CharacterDialogKeyFormatter = EnumFormatter<CharacterDialogKey, CHARACTER_DIALOG_KEY_MAX>;
using CurrencyTypeFormatter = EnumFormatter<CurrencyType, CURRENCY_TYPE_MAX>;
using ExpeditionTypeFormatter = EnumFormatter<ExpeditionType, EXPEDITION_TYPE_MAX>;
using HandTypeFormatter = EnumFormatter<HandType, HAND_TYPE_MAX>;
using JokerShopStatusFormatter = EnumFormatter<JokerShopStatus, JOKER_SHOP_STATUS_MAX>;
using JokerTypeFormatter = EnumFormatter<JokerType, JOKER_TYPE_MAX>;
using QuestObjectiveTypeFormatter = EnumFormatter<QuestObjectiveType, QUEST_OBJECTIVE_TYPE_MAX>;
using QuestSlotStatusFormatter = EnumFormatter<QuestSlotStatus, QUEST_SLOT_STATUS_MAX>;
using QuestTypeFormatter = EnumFormatter<QuestType, QUEST_TYPE_MAX>;
using SuitFormatter = EnumFormatter<Suit, SUIT_MAX>;
using UpgradeKeyFormatter = EnumFormatter<UpgradeKey, UPGRADE_KEY_COUNT - 1>;
using ValueFormatter = EnumFormatter<Value, VALUE_MAX>;
