/*
 * Backs the default tooltip callback, so an unset one can still be called.
 */
#include "Source/upgrades/Upgrade.h"

std::string Upgrade::EmptyTooltip(int)
{
    return {};
}
