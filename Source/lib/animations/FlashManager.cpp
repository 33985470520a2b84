/*
 * Runs each flash as an entry in the per-frame lambda list that evaluates an Interpolator writing
 * the colour. The entry is added empty first, so that the completion callback can refer to it, and
 * receives its lambda last. On completion the entry is removed from the controller, which ends the
 * writes.
 */
#include "Source/lib/animations/FlashManager.h"

#include <stdexcept>
#include <utility>

#include "Source/lib/RunLambdaOnUpdate.h"
#include "Source/lib/RunLambdaOnUpdateController.h"
#include "Source/lib/animations/Interpolator.h"

void FlashManager::PlayFlashAnimation(std::shared_ptr<engine::Material> material, const std::string& materialColorName,
                                      const engine::Color& maxColor, float duration) {
    PlayFlashAnimation(std::vector<std::shared_ptr<engine::Material>>{std::move(material)}, materialColorName, maxColor,
                       duration);
}

void FlashManager::PlayFlashAnimation(std::vector<std::shared_ptr<engine::Material>> materials,
                                      const std::string& materialColorName, const engine::Color& maxColor,
                                      float duration) {
    FlashManager* manager = instance.Get();
    if (!manager) return;
    auto entry = RunLambdaOnUpdate::AddLambda(nullptr, nullptr);
    // The entry owns the interpolator and the interpolator only watches the entry, so nothing is kept
    // alive once the controller drops the entry.
    const std::weak_ptr<RunLambdaOnUpdate> watch = entry;
    auto interpolator = std::make_shared<Interpolator>(
        manager->curve, duration,
        [materials = std::move(materials), materialColorName, maxColor](float sample) {
            for (const auto& material : materials) {
                // Thrown while the flash is running, not when it is requested; materials earlier
                // in the list have already been written in that frame.
                if (!material) throw std::invalid_argument("a flashed material is missing");
                // With the default curve the sample halfway through is 1, which gives the full
                // colour, and at the end it is 0.
                material->SetColor(materialColorName, maxColor * sample);
            }
        },
        [watch] {
            // The lock fails if the entry is already gone, and then there is nothing to remove.
            if (auto live = watch.lock())
                if (RunLambdaOnUpdateController* controller = RunLambdaOnUpdateController::Instance())
                    controller->RemoveLambda(live);
        });
    entry->lambda = [interpolator] { interpolator->Evaluate(); };
}

void FlashManager::Awake() { instance = this; }

void FlashManager::OnDestroy() {
    // If another manager has since taken over the instance, it is left in place.
    if (instance == engine::Ref<FlashManager>(this)) instance.Reset();
}
