/*
 * Ties the process-wide cloud-save service to a component's life: Awake starts it, and each Update
 * delivers due answers.
 */
#include "Engine/platform/CloudSaveServiceHost.h"

#include "Engine/core/Time.h"
#include "Engine/platform/CloudSaveService.h"

namespace engine {

void CloudSaveServiceHost::Awake() { CloudSaveService::Get().Start(); }

void CloudSaveServiceHost::Update() { CloudSaveService::Get().Update(Time::FrameCount()); }

}  // namespace engine
