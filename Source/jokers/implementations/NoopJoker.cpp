/*
 * Overrides both text getters to return an empty string directly, so the empty keys handed to the
 * base are not looked up here.
 */
#include "Source/jokers/implementations/NoopJoker.h"

NoopJoker::NoopJoker() : BaseJoker(::JokerType::None, JokerGeneralType::None, CardRarity::None, "", "") {}

std::string NoopJoker::GetLocalizedName(const std::optional<IDataStoreJokerStoredData>&) const { return ""; }

std::string NoopJoker::GetLocalizedTooltipText(const std::optional<IDataStoreJokerStoredData>&) const
{
    return "";
}
