#include "Engine/physics/Collider.h"

#include "Engine/physics/Physics.h"

namespace engine {

void Collider::OnEnable() { Physics::Register(this); }

void Collider::OnDisable() { Physics::Unregister(this); }

}  // namespace engine
