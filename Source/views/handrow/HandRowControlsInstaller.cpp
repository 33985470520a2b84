/*
 * Runs once at start: it searches every root of the scene for HandsController components and gives
 * each live row a HandRowControls that points back to it.
 */
#include "Source/views/handrow/HandRowControlsInstaller.h"

#include "Engine/core/GameObject.h"
#include "Engine/core/Scene.h"
#include "Source/game/CardHandController.h"
#include "Source/game/HandsController.h"
#include "Source/views/handrow/HandRowControls.h"

void HandRowControlsInstaller::Start()
{
    for (engine::GameObject* root : GetGameObject()->GetScene()->GetRootGameObjects())
        for (HandsController* hands : root->GetComponentsInChildren<HandsController>(true))
            for (const engine::Ref<CardHandController>& row : hands->GetRows())
                if (CardHandController* live = row.Get(); live && !live->GetComponent<HandRowControls>())
                    live->GetGameObject()->AddComponent<HandRowControls>()->row = live;
}
