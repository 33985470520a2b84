#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Source/CurrencyAndValue.h"
#include "Source/lib/BigDecimal.h"
#include "Source/lib/Vibro/CloudAchievement.h"

// The twelve achievements reported to the phone's game service, each once per process as soon as
// its condition on the saved game holds at a check.
class MobileAchievements {
public:
    static const CurrencyAndValue ONE_MILLION_COINS;
    static const CurrencyAndValue ONE_BILLION_COINS;
    static const CurrencyAndValue ONE_TRILLION_COINS;
    static const CurrencyAndValue ONE_QUADRILLION_COINS;
    static const CurrencyAndValue ONE_QUINTILLION_COINS;

    // The biggest single hit on the jester since the process started; the jester sets the source.
    static inline std::function<BigDecimal()> biggestDamageDealt;

    // Reports each achievement whose condition has become true. An exception of a condition leaves
    // at once; the callers log it.
    static void CheckAchievementProgress();

    // The service's identifier of one of the twelve names; any other throws std::out_of_range.
    static std::string GetAchievement(const std::string& achievement);

    static std::vector<CloudAchievement>& Achievements();
};
