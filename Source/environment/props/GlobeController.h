#pragma once

#include <memory>
#include <vector>

#include "Engine/core/Routine.h"
#include "Source/environment/props/Interactable.h"
#include "Source/environment/props/RotatorController.h"

// A prop with parts that spin: a tap adds spin, the automatic upgrade keeps them turning, and each
// full turn of a part runs its trigger, pays and reports its objective.
class GlobeController : public Interactable {
public:
    // Shared so that a trigger's routine keeps the part it works on.
    std::vector<std::shared_ptr<RotatorController>> rotators;

    void OnInteract(const glm::vec3& hitPoint) override;
    void AddSpinVelocity();

protected:
    void Update() override;
    virtual void EarnMoneyOnMaxRotation(RotatorController& rotator);
    virtual void DoMaxRotationEvent(const std::shared_ptr<RotatorController>& rotator);

private:
    engine::Routine RunTriggerAnimations(std::shared_ptr<RotatorController> rotator);
};
