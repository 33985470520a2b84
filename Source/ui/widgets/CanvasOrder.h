#pragma once

// The screen canvases' sorting orders, back to front, in one place so their stacking reads at a
// glance. A higher order draws over a lower one and takes the pointer first.
struct CanvasOrder {
    // The coin counter over the tent.
    static constexpr int COIN_COUNTER = 10;
    // The bottom bar, the screens' menu and the floating texts: always on the board.
    static constexpr int BOARD_INTERFACE = 20;
    // The jester's speech card: over the board so it can be answered, but under any panel the
    // player opens while it speaks, which would otherwise be covered by it.
    static constexpr int SPEECH_CARD = 30;
    // The upgrade trees and the screens (quests, achievements, statistics, runes, settings).
    static constexpr int PANELS = 40;
    // The joker shop, the deck viewer and the card picker, which open from a row or over a panel.
    static constexpr int JOKER_PANELS = 45;
    // The tooltip and the modal dialog (a purchase's refusal, the ascension's confirmation).
    static constexpr int WIDGETS = 50;
};
