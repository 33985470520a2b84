#pragma once

#include "Engine/ui/Label.h"

namespace engine {

// A label whose typewriter effect shows only its first characters: the toolkit's label does that.
using RichTextLabel = Label;

}  // namespace engine
