#pragma once

// The store in which an upgrade's level lives: each hand, the global store, the ascension store
// or the rune store. No row uses Special. The numbers are stored in save files.
enum class UpgradeType : int {
    Hand = 0,
    Global = 1,
    Ascension = 2,
    Special = 3,
    Rune = 4,
};
