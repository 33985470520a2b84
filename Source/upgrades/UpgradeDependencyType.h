#pragma once

// Where the level a dependency asks for is read: the store the purchase goes into, the global
// store or the ascension store. There is no value for the rune store.
enum class UpgradeDependencyType : int {
    CurrentUpgradeContainer = 0,
    GlobalUpgradeContainer = 1,
    AscensionUpgradeContainer = 2,
};
