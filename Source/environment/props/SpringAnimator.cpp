/*
 * Moves an object through poses on a pair of springs. DoAnimation starts the Animate routine,
 * which takes either the simple route or the key frames, and for each pose Aim sets the targets
 * and StepTowards advances the object until both springs rest. The isAnimating flag keeps runs
 * from overlapping, so the two springs belong to one run at a time. Callers may wait on the
 * returned task.
 */
#include "Source/environment/props/SpringAnimator.h"

#include "Engine/core/GameObject.h"
#include "Engine/core/Time.h"
#include "Engine/core/Transform.h"
#include "Engine/core/Waits.h"
#include "Source/core/AudioManager.h"
#include "Source/environment/props/PayoutObjectHelper.h"
#include "Source/quests/QuestManager.h"

void SpringAnimator::Update() {
    const float period = PayoutObjectHelper::GetAutoInteractSpeed(payoutObject.payoutObjectType);
    const float now = engine::Time::TimeSinceStart();
    // The timer restarts even if a run is going and DoAnimation ignores the call.
    if (period > 0.0f && now - lastTriggerTime >= period) {
        lastTriggerTime = now;
        DoAnimation();
        return;
    }
    // Asking on every frame is enough to loop, since calls made during a run do nothing.
    if (autoLoop) {
        lastTriggerTime = now;
        DoAnimation();
    }
}

engine::Task<void> SpringAnimator::DoAnimation() {
    // An already completed task, so a caller that waits on it is not held up.
    if (isAnimating) return engine::Task<void>::FromResult();
    engine::TaskCompletionSource<void> done;
    engine::Task<void> task = done.GetTask();
    StartRoutine(Animate(done));
    return task;
}

glm::vec3 SpringAnimator::GetLocalPos(const engine::GameObject& pose) const {
    // The pose is converted to the space of the animated object's parent, because StepTowards
    // writes localPosition. Without a parent the two spaces are the same.
    const glm::vec3 world = pose.GetTransform().GetPosition();
    const engine::GameObject* target = toAnimate.Get();
    const engine::Transform* parent = target ? target->GetTransform().GetParent() : nullptr;
    return parent ? parent->InverseTransformPoint(world) : world;
}

void SpringAnimator::Aim(const engine::GameObject& pose) {
    positionSpring->To(GetLocalPos(pose), 0.0f);
    rotationSpring->To(pose.GetTransform().GetRotation(), 0.0f);
}

bool SpringAnimator::StepTowards() {
    const float dt = engine::Time::DeltaTime();
    // Both springs step every frame, whichever of them has come to rest.
    const bool positionMoved = positionSpring->Tick(dt);
    const bool rotationMoved = rotationSpring->Tick(dt);
    // One spring may settle first; the move goes on until neither has moved.
    if (!positionMoved && !rotationMoved) return false;
    if (engine::GameObject* target = toAnimate.Get()) {
        target->GetTransform().localPosition = positionSpring->Get();
        target->GetTransform().SetRotation(rotationSpring->Get());
    }
    return true;
}

void SpringAnimator::BeginFrame(SpringAnimatorFrame& frame) {
    AudioManager::PlaySound(frame.audioInfo, GetGameObject());
    for (AudioConfig& sound : frame.audioInfos) AudioManager::PlaySound(sound, GetGameObject());
    if (frame.triggerPayout) PayoutObjectHelper::MaybeTriggerPayout(payoutObject, 1.0f);

    const engine::GameObject* target = toAnimate.Get();
    // Starting from the last spring values carries the motion on from the previous frame. On the
    // first run there are none, so the object's own pose is used.
    const glm::vec3 fromPosition = positionSpring ? positionSpring->Get()
                                   : target      ? target->GetTransform().localPosition
                                                 : glm::vec3(0.0f);
    const glm::quat fromRotation = rotationSpring ? rotationSpring->Get()
                                   : target      ? target->GetTransform().GetRotation()
                                                 : glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    // New springs for each frame, since each can bring its own settings.
    positionSpring = std::make_unique<Vector3Spring>(fromPosition, fromPosition, frame.springConfig);
    rotationSpring = std::make_unique<QuaternionSpring>(fromRotation, fromRotation,
                                                        frame.rotateSpringConfig ? frame.rotateSpringConfig : frame.springConfig);
}

engine::Routine SpringAnimator::Animate(engine::TaskCompletionSource<void> done) {
    isAnimating = true;
    QuestManager::AddObjectiveProgress(questObjectiveType, 1.0f);
    for (AudioConfig& sound : audioInfos) AudioManager::PlaySound(sound, GetGameObject());

    if (!positions.empty()) {
        if (const engine::GameObject* first = positions[0].Get()) {
            // The springs start at rest on the first pose, wherever the object is now.
            const glm::vec3 rest = GetLocalPos(*first);
            const glm::quat restRotation = first->GetTransform().GetRotation();
            positionSpring = std::make_unique<Vector3Spring>(rest, rest, springConfig);
            rotationSpring = std::make_unique<QuaternionSpring>(restRotation, restRotation, springConfig);
        }
        std::vector<engine::Ref<engine::GameObject>> route = positions;
        // Poses A, B, C become A, B, C, A, so the run ends on the pose it began with.
        route.push_back(positions[0]);
        for (const auto& pose : route) {
            const engine::GameObject* object = pose.Get();
            // Skips poses that are gone, and the whole route if no springs exist yet.
            if (!object || !positionSpring) continue;
            Aim(*object);
            while (StepTowards()) co_await engine::WaitForNextFrame();
        }
    } else if (!frames.empty()) {
        // Three frames play as 1, 2, 0; a single frame plays just as 0.
        for (std::size_t step = 1; step <= frames.size(); ++step) {
            SpringAnimatorFrame& frame = frames[step % frames.size()];
            BeginFrame(frame);
            // A frame without a pose still sounds, pays and holds.
            if (const engine::GameObject* object = frame.transform.Get()) {
                Aim(*object);
                while (StepTowards()) co_await engine::WaitForNextFrame();
            }
            if (frame.holdPositionDuration > 0.0f) co_await engine::WaitForSeconds(frame.holdPositionDuration);
        }
    }
    // An animator with neither poses nor frames only reports and sounds, then ends.
    isAnimating = false;
    // Set after isAnimating is cleared, so whoever was waiting can start the next run straight
    // away.
    done.SetResult();
}
