/*
 * Turns untrusted JSON text into a manifest, or throws one kind of error that says what was wrong.
 * Parse checks size, then depth during parsing, then the shape of the top level, and only then
 * reads fields through small helpers that check type and range. Nothing partial escapes: a single
 * malformed item refuses the whole manifest, while an unsuitable address only loses its own value.
 */
#include "CrossPromoPlugin/CrossPromo/CrossPromoManifest.h"

#include <cstdint>
#include <limits>
#include <stdexcept>

#include <nlohmann/json.hpp>
#include <spdlog/spdlog.h>

#include "Engine/net/WebAddress.h"

namespace CrossPromo {

namespace {

using nlohmann::json;

[[noreturn]] void Refuse(const std::string& what) { throw std::runtime_error("manifest: " + what); }

// Each read* leaves the target alone when the key is missing or null.
void ReadText(const json& object, const char* key, const std::string& where, std::string& target) {
    const auto found = object.find(key);
    if (found == object.end() || found->is_null()) return;
    if (!found->is_string()) Refuse(where + key + " must be a string");
    const auto& text = found->get_ref<const std::string&>();
    // The size counts UTF-8 bytes, not characters; exactly 2048 still passes.
    if (text.size() > CrossPromoManifest::MAX_TEXT_LENGTH) Refuse(where + key + " is too long");
    target = text;
}

void ReadAddress(const json& object, const char* key, const std::string& where, std::string& target) {
    // Type and length are checked first, so a number in place of an address still refuses the
    // manifest. The warning below names the key, not the rejected value.
    ReadText(object, key, where, target);
    if (!target.empty() && !engine::net::IsWebAddress(target)) {
        spdlog::warn("[CrossPromo] Ignored an address that is not http or https: {}{}", where, key);
        target.clear();
    }
}

void ReadBool(const json& object, const char* key, const std::string& where, bool& target) {
    const auto found = object.find(key);
    if (found == object.end() || found->is_null()) return;
    if (!found->is_boolean()) Refuse(where + key + " must be true or false");
    target = found->get<bool>();
}

void ReadInt32(const json& object, const char* key, int& target) {
    const auto found = object.find(key);
    if (found == object.end() || found->is_null()) return;
    // The library stores non-negative whole numbers as unsigned. They are compared before the
    // signed conversion, where a value above the 64-bit signed maximum would turn negative. A
    // number written as 2.0 is floating point and is refused as not whole.
    if (found->is_number_unsigned()) {
        if (found->get<std::uint64_t>() > static_cast<std::uint64_t>(std::numeric_limits<int>::max()))
            Refuse(std::string(key) + " is out of range");
    } else if (!found->is_number_integer()) {
        Refuse(std::string(key) + " must be a whole number");
    }
    const std::int64_t value = found->get<std::int64_t>();
    // Catches negative values that are too small, since large positive ones were refused above.
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
        Refuse(std::string(key) + " is out of range");
    target = static_cast<int>(value);
}

CrossPromoItem ReadItem(const json& object, std::size_t index) {
    // The trailing dot joins the key, giving messages such as "items[2].title must be a string".
    const std::string where = "items[" + std::to_string(index) + "].";
    // Needed because find on a value that is not an object simply finds nothing, and a bare number
    // would pass as an item with all defaults.
    if (!object.is_object()) Refuse("items[" + std::to_string(index) + "] must be an object");
    CrossPromoItem item;
    ReadText(object, "gameId", where, item.gameId);
    ReadText(object, "title", where, item.title);
    ReadText(object, "genre", where, item.genre);
    ReadAddress(object, "imageUrl", where, item.imageUrl);
    ReadAddress(object, "smallImageUrl", where, item.smallImageUrl);
    ReadAddress(object, "androidUrl", where, item.androidUrl);
    ReadAddress(object, "iosUrl", where, item.iosUrl);
    ReadText(object, "buttonText", where, item.buttonText);
    ReadText(object, "discount", where, item.discount);
    ReadBool(object, "isPreorder", where, item.isPreorder);
    ReadText(object, "startDate", where, item.startDate);
    ReadText(object, "endDate", where, item.endDate);
    return item;
}

}  // namespace

CrossPromoManifest CrossPromoManifest::Parse(std::string_view text) {
    if (text.size() > MAX_BYTES) Refuse("larger than " + std::to_string(MAX_BYTES) + " bytes");
    // Refusing depth while parsing keeps a hostile nesting from ever being built.
    const json::parser_callback_t limitDepth = [](int depth, json::parse_event_t event, json&) {
        // The outermost container reports depth 0, so depths 0 to 7 pass and a ninth nested level
        // is refused.
        if (event == json::parse_event_t::object_start || event == json::parse_event_t::array_start)
            if (depth >= MAX_DEPTH) Refuse("nested deeper than " + std::to_string(MAX_DEPTH) + " levels");
        return true;
    };
    json root;
    try {
        root = json::parse(text.begin(), text.end(), limitDepth);
    } catch (const json::exception& e) {
        Refuse(std::string("not valid JSON (") + e.what() + ")");
    }
    if (!root.is_object()) Refuse("the top level must be an object");

    CrossPromoManifest manifest;
    ReadInt32(root, "daysSinceFirstLaunch", manifest.daysSinceFirstLaunch);
    ReadAddress(root, "discordUrl", "", manifest.discordUrl);
    ReadAddress(root, "twitterUrl", "", manifest.twitterUrl);
    ReadAddress(root, "youtubeUrl", "", manifest.youtubeUrl);
    const auto items = root.find("items");
    if (items != root.end() && !items->is_null()) {
        if (!items->is_array()) Refuse("items must be an array");
        if (items->size() > MAX_ITEMS) Refuse("more than " + std::to_string(MAX_ITEMS) + " items");
        // An empty array yields a present but empty list, unlike a missing or null key, which
        // leaves items absent.
        std::vector<CrossPromoItem> list;
        list.reserve(items->size());
        for (std::size_t i = 0; i < items->size(); ++i) list.push_back(ReadItem((*items)[i], i));
        manifest.items = std::move(list);
    }
    return manifest;
}

}  // namespace CrossPromo
