#pragma once

#include "Engine/core/Ref.h"
#include "Engine/core/GameObject.h"
#include "Source/environment/props/PayoutObjectType.h"

// What a paying prop pays as, and where its coins appear.
struct PayoutObject {
    PayoutObjectType payoutObjectType = PayoutObjectType::None;
    engine::Ref<engine::GameObject> payoutLocation;
};
