/*
 * Queues two scene setups that run later, when their scenes load: the first creates the manager,
 * the second builds the layout and hands its screen to that manager.
 */
#include "apps/game/CrossPromoSetup.h"

#include <string>

#include "CrossPromoPlugin/CrossPromo/CrossPromoLayout.h"
#include "CrossPromoPlugin/CrossPromo/CrossPromoManager.h"
#include "CrossPromoPlugin/CrossPromo/CrossPromoScreen.h"
#include "Engine/core/Scene.h"
#include "apps/game/GameOptions.h"
#include "apps/game/GameScenes.h"

using CrossPromo::CrossPromoManager;

void CrossPromoSetup::Register(const GameOptions& options) {
    const std::string manifestUrl = options.promoManifest;
    const std::string statsHost = options.promoStatsHost;
    // The strings are captured by copy, so the setup does not depend on the options object still
    // existing when it runs.
    GameScenes::AddSetup(GameScenes::BOOT_SCENE, [manifestUrl, statsHost](engine::Scene& scene) {
        auto* manager = scene.CreateObject("CrossPromoManager")->AddComponent<CrossPromoManager>();
        // An empty option leaves the manager's own address in place.
        if (!manifestUrl.empty()) manager->manifestUrl = manifestUrl;
        if (!statsHost.empty()) manager->statsHost = statsHost;
    });
    GameScenes::AddSetup(GameScenes::GAME_SCENE, [](engine::Scene& scene) {
        const CrossPromo::CrossPromoLayout::Built built = CrossPromo::CrossPromoLayout::Build(scene);
        if (CrossPromoManager* manager = CrossPromoManager::Instance()) manager->crossPromoScreen = built.screen;
    });
}
