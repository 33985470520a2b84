/*
 * Finds a view, preferring the decor view over the content view, posts the feedback call to the UI
 * thread and blocks the caller until an answer or the timeout. Failures on either thread end as
 * false.
 */
#include "Source/lib/Vibro/View.h"

#include <exception>
#include <memory>
#include <optional>

#include "Source/lib/Vibro/HapticRequest.h"

namespace Managers {

bool View::HapticFeedback(int hapticConstant, engine::HapticDevice* activity) {
    try {
        if (!activity) activity = &engine::HapticDevice::Current();
        std::optional<engine::HapticDevice::ViewKind> view = activity->GetDecorView();
        if (!view) view = activity->FindViewById(engine::HapticDevice::GetResourceId(ANDROID_R_CONTENT));
        if (!view) return false;
        // Shared with the posted task, because the wait can time out and this function return
        // before the task has run.
        auto request = std::make_shared<HapticRequest>(hapticConstant, *view);
        activity->RunOnUiThread([request, activity] {
            bool answer = false;
            try {
                answer = activity->PerformHapticFeedback(request->view, request->hapticConstant);
            } catch (const std::exception&) {
                // A failing view answers no; the signal is set all the same.
            }
            request->Answer(answer);
        });
        return request->WaitForAnswer(FEEDBACK_WAIT);
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace Managers
