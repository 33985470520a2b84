/*
 * Runs promotion from launch to display: it stamps the first launch, loads the manifest, tests the
 * conditions, then gathers the artwork and announces readiness. Start launches one coroutine that
 * takes these steps in order, and a missing manifest, missing items or unmet conditions end it
 * early with isReady still false. Downloaded pictures are decoded by a worker that touches no
 * member; the coroutine itself stores the results in cachedTextures. The screen later draws on the
 * same state through GetActiveItems and GetTexture.
 */
#include "CrossPromoPlugin/CrossPromo/CrossPromoManager.h"

#include <array>
#include <chrono>
#include <cstdio>
#include <exception>
#include <system_error>
#include <unordered_map>
#include <utility>

#include <openssl/evp.h>
#include <spdlog/spdlog.h>

#include "CrossPromoPlugin/CrossPromo/CrossPromoImageCodec.h"
#include "CrossPromoPlugin/CrossPromo/CrossPromoScreen.h"
#include "CrossPromoPlugin/CrossPromo/CrossPromoTime.h"
#include "Engine/core/Application.h"
#include "Engine/core/GameObject.h"
#include "Engine/io/AtomicFile.h"
#include "Engine/io/Files.h"
#include "Engine/io/PersistentData.h"
#include "Engine/io/PlayerPrefs.h"
#include "Engine/net/HttpClient.h"

namespace CrossPromo {

namespace {

// What the worker makes of a downloaded image: the texture, or why there is none, and why the disk
// copy could not be written.
struct ProcessedImage {
    // Null exactly when decoding failed, with the reason in decodeError; writeError can be set
    // beside a usable texture.
    TexturePtr texture;
    std::string decodeError;
    std::string writeError;
};

// Exceptions become strings here, so the coroutine can tell a useless picture from one that merely
// was not saved. A decoding failure returns before the write, and the cache file is left
// untouched.
ProcessedImage ProcessDownload(const std::string& body, const std::filesystem::path& cacheFile) {
    ProcessedImage processed;
    try {
        processed.texture = CrossPromoImageCodec::Decode(
            std::span(reinterpret_cast<const std::uint8_t*>(body.data()), body.size()));
    } catch (const std::exception& e) {
        processed.decodeError = e.what();
        return processed;
    }
    // A failed write keeps the texture for this run; the picture is then downloaded again at a
    // later start.
    try {
        engine::AtomicFile::Write(cacheFile, CrossPromoImageCodec::EncodePng(*processed.texture));
    } catch (const std::exception& e) {
        processed.writeError = e.what();
    }
    return processed;
}

// One missing date is enough: an item with a start but no end counts as undated, and its start is
// not checked.
bool IsUndated(const CrossPromoItem& item) { return item.startDate.empty() || item.endDate.empty(); }

// Both ends are inclusive, so equal start and end dates give one active day. A date that does not
// parse makes the item inactive, not undated.
bool IsActiveOn(const CrossPromoItem& item, const CrossPromoTime::Date& today) {
    const auto start = CrossPromoTime::ParseDate(item.startDate);
    const auto end = CrossPromoTime::ParseDate(item.endDate);
    return start && end && *start <= today && today <= *end;
}

}  // namespace

bool CrossPromoManager::IsShowed() const {
    const CrossPromoScreen* screen = crossPromoScreen.Get();
    return screen && screen->IsShowed;
}

void CrossPromoManager::Awake() {
    // The first manager wins, and a later one destroys its whole game object. The flag keeps Start
    // from launching a second initialization should it still run on the duplicate.
    if (CrossPromoManager* existing = Instance(); existing && existing != this) {
        isDuplicate = true;
        GetGameObject()->Destroy();
        return;
    }
    instance = this;
    if (!GetGameObject()->GetParent())
        engine::Application::Current().GetSceneManager().DontDestroyOnLoad(GetGameObject());
}

void CrossPromoManager::Start() {
    if (!isDuplicate) StartRoutine(InitializeRoutine());
}

void CrossPromoManager::OnDestroy() {
    // A duplicate being destroyed must not clear the reference to the surviving manager.
    if (instance.Get() == this) instance.Reset();
}

engine::Routine CrossPromoManager::InitializeRoutine() {
    // Comes before the download so that the day count begins even when the network fails.
    RecordFirstLaunch();

    // The manifest, asked for afresh at every start: the query defeats caches on the way.
    engine::net::HttpRequest request = engine::net::HttpRequest::Get(
        manifestUrl + "?t=" + std::to_string(CrossPromoTime::Ticks(CrossPromoTime::now())));
    request.timeoutMs = manifestTimeoutMs;
    request.maxBodyBytes = CrossPromoManifest::MAX_BYTES;
    // Every awaited task is a named local: temporaries inside a co_await expression are not safe
    // with every compiler this game is built with.
    const engine::Task<engine::net::HttpResponse> manifestDownload = engine::net::HttpClient::Get().Send(std::move(request));
    const engine::net::HttpResponse answer = co_await manifestDownload;
    if (!answer.ok)
        spdlog::error("[CrossPromo] Manifest Error: " + answer.error);
    else
        TakeManifest(answer.body);

    // The tests run left to right, so the conditions are checked only once there is an item list.
    // Artwork is not downloaded for a player who does not meet them yet.
    if (!manifest || !manifest->items || !CheckPromoConditions()) co_return;

    // The artwork of every item, active or not, one download at a time.
    CreateCacheFolder();
    // The copy lives in the coroutine's frame, so the references taken in the loop stay valid
    // across every co_await, whatever happens to the manifest member.
    const std::vector<CrossPromoItem> items = *manifest->items;
    for (const CrossPromoItem& item : items) {
        const std::array<const std::string*, 2> addresses{&item.imageUrl, &item.smallImageUrl};
        for (const std::string* address : addresses) {
            const std::string& url = *address;
            if (url.empty()) continue;
            // The disk comes first: a picture saved by an earlier launch needs no request.
            if (TexturePtr cached = LoadCachedImage(item.gameId, url)) {
                cachedTextures[url] = std::move(cached);
                continue;
            }
            // Matters when memory holds a picture the disk lacks, for example when two items share
            // an address and the first download could not be saved.
            if (cachedTextures.count(url)) continue;

            engine::net::HttpRequest imageRequest = engine::net::HttpRequest::Get(url);
            imageRequest.timeoutMs = imageTimeoutMs;
            imageRequest.maxBodyBytes = CrossPromoImageCodec::MAX_FILE_BYTES;
            const engine::Task<engine::net::HttpResponse> imageDownload =
                engine::net::HttpClient::Get().Send(std::move(imageRequest));
            engine::net::HttpResponse image = co_await imageDownload;
            // One failed picture is skipped; the others still load and readiness is still
            // announced.
            if (!image.ok) {
                spdlog::error("[CrossPromo] Image Error (" + item.gameId + "): " + image.error + " URL: " + url);
                continue;
            }
            // Decoding and re-encoding a large picture would cost frames: the workers do it.
            std::filesystem::path cacheFile = GetLocalFilePath(url);
            // The body and the path are moved into the lambda, so the worker owns its input and
            // shares nothing with the suspended coroutine.
            const engine::Task<ProcessedImage> processing = engine::RunOnWorker(
                [body = std::move(image.body), file = std::move(cacheFile)] { return ProcessDownload(body, file); });
            const ProcessedImage processed = co_await processing;
            if (!processed.texture) {
                spdlog::error("[CrossPromo] Image Error (" + item.gameId + "): " + processed.decodeError + " URL: " + url);
                continue;
            }
            cachedTextures[url] = processed.texture;
            if (!processed.writeError.empty())
                spdlog::warn("[CrossPromo] Failed to save image to disk for " + item.gameId + ": " + processed.writeError);
        }
    }

    // Set before the event fires, because the screen's Populate handler asks IsReady and would
    // return without building cards.
    isReady = true;
    OnCrossPromoReady.Invoke();
    spdlog::info("[CrossPromo] Ready to show.");
}

void CrossPromoManager::RecordFirstLaunch() const {
    // An existing stamp is kept; overwriting it would restart the day count at every launch.
    if (engine::PlayerPrefs::HasKey(FirstLaunchKey)) return;
    engine::PlayerPrefs::SetString(FirstLaunchKey, CrossPromoTime::FormatRoundTrip(CrossPromoTime::now()));
    engine::PlayerPrefs::Save();
}

// Parsing errors end here. The manifest member is assigned only on success, so after a failure the
// coroutine finds it empty and stops.
void CrossPromoManager::TakeManifest(const std::string& body) {
    try {
        manifest = CrossPromoManifest::Parse(body);
    } catch (const std::exception& e) {
        spdlog::error(std::string("[CrossPromo] Parse Error: ") + e.what());
    }
}

void CrossPromoManager::CreateCacheFolder() const {
    const std::filesystem::path folder = engine::PersistentData::Path() / CACHE_FOLDER_NAME;
    std::error_code error;
    if (std::filesystem::is_directory(folder, error)) return;
    // On success this clears the error code, so a "not found" left by is_directory is not
    // reported. After a failure the pictures can still be used from memory.
    std::filesystem::create_directories(folder, error);
    if (error) spdlog::error("[CrossPromo] Could not create cache dir: " + error.message());
}

TexturePtr CrossPromoManager::LoadCachedImage(const std::string& gameId, const std::string& url) const {
    const std::filesystem::path file = GetLocalFilePath(url);
    try {
        const auto bytes = engine::Files::ReadBytes(file, CrossPromoImageCodec::MAX_FILE_BYTES);
        // No stored file is the normal first-run case and is not logged.
        if (!bytes) return nullptr;
        return CrossPromoImageCodec::Decode(*bytes);
    } catch (const std::system_error& e) {
        spdlog::warn("[CrossPromo] Error reading cached image for " + gameId + ": " + e.what() +
                     ". Will attempt to re-download.");
        return nullptr;
    } catch (const std::exception&) {
        spdlog::warn("[CrossPromo] Failed to LoadImage from local file for " + gameId + ". Will attempt to re-download.");
    }
    // A damaged copy goes, so that a failed download does not leave it to be read again next time.
    std::error_code ignored;
    std::filesystem::remove(file, ignored);
    return nullptr;
}

bool CrossPromoManager::CheckPromoConditions() {
    // Without a manifest one day is required.
    const double threshold = manifest ? manifest->daysSinceFirstLaunch : 1.0;
    bool timeHolds = false;
    if (engine::PlayerPrefs::HasKey(FirstLaunchKey)) {
        if (const auto firstLaunch = CrossPromoTime::ParseDateTime(engine::PlayerPrefs::GetString(FirstLaunchKey))) {
            // The unit is a day of 86400 seconds and keeps its fraction: 129600 seconds give 1.5,
            // which meets a threshold of 1 but not of 2. A clock set back before the stamp gives a
            // negative number, which fails even a threshold of 0.
            const std::chrono::duration<double, std::ratio<86400>> since = CrossPromoTime::now() - *firstLaunch;
            timeHolds = since.count() >= threshold;
        }
    }
    const bool itemsHold = !GetActiveItems().empty();
    if (timeHolds && itemsHold && showOnStart) ShowCrossPromo();
    return timeHolds && itemsHold;
}

std::vector<CrossPromoItem> CrossPromoManager::GetActiveItems() const {
    if (!manifest || !manifest->items) return {};
    return SelectActiveItems(*manifest->items, CrossPromoTime::LocalToday());
}

// Undated items come first in manifest order. With undated A and B and active dated B and C, the
// result is undated A, dated B, dated C. An inactive dated item is dropped and leaves its game's
// undated one in place.
std::vector<CrossPromoItem> CrossPromoManager::SelectActiveItems(const std::vector<CrossPromoItem>& items,
                                                                 const CrossPromoTime::Date& today) {
    std::vector<CrossPromoItem> result;
    std::vector<const CrossPromoItem*> dated;
    for (const CrossPromoItem& item : items) {
        if (IsUndated(item))
            result.push_back(item);
        else if (IsActiveOn(item, today))
            dated.push_back(&item);
    }
    // A dated item takes the place of its game's undated one, or joins the end.
    std::unordered_map<std::string, std::size_t> position;
    // emplace keeps the first index, so of two undated items for one game both stay and only the
    // first can be replaced.
    for (std::size_t i = 0; i < result.size(); ++i) position.emplace(result[i].gameId, i);
    for (const CrossPromoItem* item : dated) {
        if (const auto found = position.find(item->gameId); found != position.end()) {
            result[found->second] = *item;
        } else {
            // Recorded so that a second active dated item of this game replaces the first instead
            // of adding another card.
            position[item->gameId] = result.size();
            result.push_back(*item);
        }
    }
    return result;
}

// A picture found on disk is remembered, so later calls skip the read and decoding. A null answer
// is not remembered, and the next call tries the disk again.
TexturePtr CrossPromoManager::GetTexture(const std::string& url) {
    if (const auto found = cachedTextures.find(url); found != cachedTextures.end()) return found->second;
    if (url.empty()) return nullptr;
    try {
        const auto bytes = engine::Files::ReadBytes(GetLocalFilePath(url), CrossPromoImageCodec::MAX_FILE_BYTES);
        if (!bytes) return nullptr;
        TexturePtr texture;
        try {
            texture = CrossPromoImageCodec::Decode(*bytes);
        } catch (const std::exception&) {
            return nullptr;
        }
        cachedTextures[url] = texture;
        return texture;
    } catch (const std::exception& e) {
        spdlog::warn(std::string("[CrossPromo] Failed to load texture from disk: ") + e.what());
        return nullptr;
    }
}

void CrossPromoManager::ShowCrossPromo() {
    // An early call is dropped, not queued; the caller has to ask again after readiness.
    if (!isReady) {
        spdlog::warn("[CrossPromo] Not ready yet.");
        return;
    }
    spdlog::info("[CrossPromo] Show triggered!");
    if (CrossPromoScreen* screen = crossPromoScreen.Get()) screen->Show();
}

// Hashing gives any address a short name free of slashes and query characters, and the same
// address finds its file again in later launches. Addresses that differ only in their query get
// separate files.
std::filesystem::path CrossPromoManager::GetLocalFilePath(const std::string& url) {
    return engine::PersistentData::Path() / CACHE_FOLDER_NAME / (GetMd5String(url) + ".png");
}

std::string CrossPromoManager::GetMd5String(const std::string& input) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(input.data(), input.size(), digest, &length, EVP_md5(), nullptr) != 1)
        throw std::runtime_error("MD5 is not available");
    std::string hex;
    hex.reserve(length * 2);
    // Two digits and the terminating zero. The padded format keeps the name's length fixed: a byte
    // of 10 becomes 0a, not a.
    char pair[3];
    for (unsigned int i = 0; i < length; ++i) {
        std::snprintf(pair, sizeof pair, "%02x", digest[i]);
        hex += pair;
    }
    return hex;
}

}  // namespace CrossPromo
