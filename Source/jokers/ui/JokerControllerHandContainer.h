#pragma once

// The joker slot of a hand row. While the pointer is over any slot, the board does not start a
// camera drag, so a joker can be picked up and dragged to another row.
class JokerControllerHandContainer {
public:
    static inline bool isHovering = false;
};
