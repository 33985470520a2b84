#pragma once

#include <cstddef>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "CrossPromoPlugin/CrossPromo/CrossPromoItem.h"
#include "CrossPromoPlugin/CrossPromo/CrossPromoManifest.h"
#include "CrossPromoPlugin/CrossPromo/CrossPromoTexture.h"
#include "CrossPromoPlugin/CrossPromo/CrossPromoTime.h"
#include "Engine/core/Component.h"
#include "Engine/core/Event.h"
#include "Engine/core/Ref.h"
#include "Engine/core/Routine.h"

namespace CrossPromo {

class CrossPromoScreen;

// Promotes the studio's other games: records the first launch, downloads the manifest, decides
// whether promotion may show, fetches the artwork into a disk and a memory cache, and announces
// when all of it is ready. One per process, kept across scene loads.
class CrossPromoManager : public engine::Component {
public:
    static constexpr const char* FirstLaunchKey = "FirstLaunchDate";
    static constexpr const char* DEFAULT_MANIFEST_URL =
        "https://storage.googleapis.com/carnival-poker-promo/manifest.json";
    static constexpr const char* DEFAULT_STATS_HOST = "https://promo.carnivalpoker.games";
    // The game's own identifier in the store: the "From" of the click statistics.
    static constexpr const char* PACKAGE_IDENTIFIER = "com.idlepoker.game";

    static CrossPromoManager* Instance() { return instance.Get(); }

    std::string manifestUrl = DEFAULT_MANIFEST_URL;
    // Scheme and host of the click statistics endpoint.
    std::string statsHost = DEFAULT_STATS_HOST;
    bool showOnStart = false;
    // How long the manifest and each image may take before they count as failed.
    long manifestTimeoutMs = 10000;
    long imageTimeoutMs = 15000;
    engine::Ref<CrossPromoScreen> crossPromoScreen;

    bool IsReady() const { return isReady; }
    bool IsShowed() const;
    const std::optional<CrossPromoManifest>& Manifest() const { return manifest; }
    const std::optional<CrossPromoManifest>& GetManifest() const { return manifest; }

    engine::Event<> OnCrossPromoReady;

    // Whether promotion may show now; with showOnStart set, a true answer also opens the screen.
    bool CheckPromoConditions();
    // The items to show today: undated ones, with active dated ones replacing those of their game.
    std::vector<CrossPromoItem> GetActiveItems() const;
    static std::vector<CrossPromoItem> SelectActiveItems(const std::vector<CrossPromoItem>& items,
                                                         const CrossPromoTime::Date& today);
    // The texture of an image address, from memory or the disk cache; null when there is none.
    TexturePtr GetTexture(const std::string& url);
    void ShowCrossPromo();

    static std::filesystem::path GetLocalFilePath(const std::string& url);
    // 32 lowercase hexadecimal digits of the MD5 of the text's bytes.
    static std::string GetMd5String(const std::string& input);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    static inline engine::Ref<CrossPromoManager> instance;
    static constexpr const char* CACHE_FOLDER_NAME = "CrossPromo";

    engine::Routine InitializeRoutine();
    void RecordFirstLaunch() const;
    void TakeManifest(const std::string& body);
    void CreateCacheFolder() const;
    // The cached copy of an image, when it exists and decodes; logs why it could not be used.
    TexturePtr LoadCachedImage(const std::string& gameId, const std::string& url) const;

    bool isDuplicate = false;
    bool isReady = false;
    std::optional<CrossPromoManifest> manifest;
    std::map<std::string, TexturePtr> cachedTextures;
};

}  // namespace CrossPromo
