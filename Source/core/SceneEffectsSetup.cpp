/*
 * Creates one scene object per effect service and wires the two that need more than their
 * component: the audio manager gets its clips, the floating texts their camera.
 */
#include "Source/core/SceneEffectsSetup.h"

#include "Engine/core/Camera.h"
#include "Engine/core/Scene.h"
#include "Source/core/AudioManager.h"
#include "Source/core/GameSounds.h"
#include "Source/lib/RunLambdaOnUpdateController.h"
#include "Source/lib/animations/FlashManager.h"
#include "Source/lib/timers/TimerManager.h"
#include "Source/ui/floatingtext/FloatingTextController.h"

void SceneEffectsSetup::Build(engine::Scene& scene)
{
    scene.CreateObject("TimerManager")->AddComponent<TimerManager>();
    // Created only when no instance exists yet, so an earlier one is kept and not doubled.
    if (!RunLambdaOnUpdateController::HasInstance())
        scene.CreateObject("RunLambdaOnUpdateController")->AddComponent<RunLambdaOnUpdateController>();

    // Must precede Fill, which finds the clips by their registered names.
    GameSounds::Register();
    auto* audio = scene.CreateObject("AudioManager")->AddComponent<AudioManager>();
    GameSounds::Fill(audio->audioClips);

    scene.CreateObject("FlashManager")->AddComponent<FlashManager>();
    auto* texts = scene.CreateObject("FloatingTextController")->AddComponent<FloatingTextController>();
    texts->camera = &engine::Camera::Main();
}
