// Fuzzes the promotion manifest reader: no text may crash, hang or exhaust memory, and whatever it
// accepts stays within the reader's bounds with every address a web address.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <string_view>

#include <spdlog/spdlog.h>

#include "CrossPromoPlugin/CrossPromo/CrossPromoManifest.h"
#include "Engine/net/WebAddress.h"

namespace {

// An empty address passes, since the reader leaves an address it refuses empty instead of failing
// the whole manifest. The abort is what libFuzzer reports as a finding, keeping the input that led
// to it.
void CheckAddress(const std::string& url) {
    if (!url.empty() && !engine::net::IsWebAddress(url)) std::abort();
}

// The size is in bytes, not characters, and a text of exactly the limit is still allowed.
void CheckText(const std::string& text) {
    if (text.size() > CrossPromo::CrossPromoManifest::MAX_TEXT_LENGTH) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/)
{
    spdlog::set_level(spdlog::level::off);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using CrossPromo::CrossPromoManifest;
    CrossPromoManifest manifest;
    try {
        manifest = CrossPromoManifest::Parse(std::string_view(reinterpret_cast<const char*>(data), size));
    } catch (const std::runtime_error&) {
        // Only a std::runtime_error counts as a refusal. Another exception type would escape and
        // be reported as a crash.
        return 0;
    }
    for (const std::string* url : {&manifest.discordUrl, &manifest.twitterUrl, &manifest.youtubeUrl}) CheckAddress(*url);
    // A manifest without an items array is accepted and holds no list, so this test must come
    // before the list is dereferenced.
    if (!manifest.items) return 0;
    if (manifest.items->size() > CrossPromoManifest::MAX_ITEMS) std::abort();
    for (const auto& item : *manifest.items) {
        for (const std::string* url : {&item.imageUrl, &item.smallImageUrl, &item.androidUrl, &item.iosUrl})
            CheckAddress(*url);
        for (const std::string* text : {&item.gameId, &item.title, &item.genre, &item.buttonText, &item.discount,
                                        &item.startDate, &item.endDate})
            CheckText(*text);
    }
    return 0;
}
