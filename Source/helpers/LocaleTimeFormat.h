#pragma once

#include <string>

// One locale's duration units and the text between the parts of a duration.
struct LocaleTimeFormat {
    std::string hours;
    std::string minutes;
    std::string seconds;
    std::string concatenator;
};
