#include "apps/game/BootSceneLoader.h"

#include "Engine/core/Application.h"
#include "Engine/core/GameObject.h"
#include "Engine/core/Scene.h"
#include "Engine/platform/CloudSaveServiceHost.h"
#include "Source/CloudSaveLogic.h"

void BootSceneLoader::Awake() {
    engine::Scene& scene = *GetGameObject()->GetScene();
    // The reconciliation listens before the service starts, so it hears the sign-in and the first answer.
    scene.CreateObject("CloudSaveLogic")->AddComponent<CloudSaveLogic>();
    engine::GameObject* service = scene.CreateObject("CloudSaveService");
    engine::Application::Current().GetSceneManager().DontDestroyOnLoad(service);
    service->AddComponent<engine::CloudSaveServiceHost>();
}
