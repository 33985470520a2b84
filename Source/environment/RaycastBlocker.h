#pragma once

#include "Engine/core/Component.h"

// Marks an interface element that keeps pointer input from reaching the scene behind it.
class RaycastBlocker : public engine::Component {
public:
    bool doesBlock = true;
};
