#include "Engine/physics/Collider.h"

#include "Engine/physics/Physics.h"

namespace engine {

// Scene teardown may skip the disable step; a query must never meet a destroyed collider.
Collider::~Collider() { Physics::Unregister(this); }

void Collider::OnEnable() { Physics::Register(this); }

void Collider::OnDisable() { Physics::Unregister(this); }

}  // namespace engine
