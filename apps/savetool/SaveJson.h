#pragma once

#include <nlohmann/json.hpp>

#include "Source/data/DataStore.h"

// The saved game as readable JSON for the save inspector: every saved field by name, amounts in
// their exact text form (mantissa "E" exponent), enumerations by name where they are few.
class SaveJson {
public:
    static nlohmann::ordered_json ToJson(const DataStore& dataStore);
};
