#pragma once

#include "Engine/ui/Label.h"

namespace engine {

// The game's views name their labels so; they are the toolkit's labels, drawn when under a canvas.
using TextLabel = Label;

}  // namespace engine
