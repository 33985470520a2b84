/*
 * Turns the cloud file's JSON text into two typed maps and back. Parse bounds the nesting, then
 * ReadGroup copies entries of the expected kind, so unknown groups and mismatched values do not
 * reach ToJson. CapCarried limits undeclared entries with one byte budget that both maps draw on.
 */
#include "Engine/platform/CloudFile.h"

#include <stdexcept>
#include <utility>

#include <nlohmann/json.hpp>
#include <spdlog/spdlog.h>

namespace engine {

namespace {

constexpr const char* STRINGS_KEY = "strings";
constexpr const char* BOOLS_KEY = "bools";

template <typename Value, typename Take>
void ReadGroup(const nlohmann::json& root, const char* key, std::map<std::string, Value>& into, Take take)
{
    // A missing group is no error; its map just stays empty.
    const auto group = root.find(key);
    if (group == root.end()) return;
    if (!group->is_object()) {
        spdlog::warn("The cloud file's {} are not an object; they are ignored", key);
        return;
    }
    for (const auto& [name, value] : group->items()) {
        // The kind is checked before get, which would throw on a mismatch and lose the whole file
        // over one entry.
        if (take(value))
            into.emplace(name, value.template get<Value>());
        else
            spdlog::warn("The cloud variable {} holds a value of the wrong kind; it is ignored", name);
    }
}

// The bytes an entry counts against the budget, not its size as JSON: a bool named "music" counts
// 5 + 1 = 6.
template <typename Value>
std::size_t EntrySize(const std::string& name, const Value& value)
{
    if constexpr (std::is_same_v<Value, std::string>)
        return name.size() + value.size();
    else
        return name.size() + 1;
}

// Walks the entries in name order and erases undeclared ones that no longer fit, lowering budget
// for the caller. One that is too large does not end the walk: with a budget of 10 and sizes 6, 5
// and 4, the first and last stay and the middle one goes.
template <typename Value>
std::size_t DropBeyond(std::map<std::string, Value>& entries, const std::set<std::string>& declared,
                       std::size_t& budget)
{
    std::size_t dropped = 0;
    for (auto it = entries.begin(); it != entries.end();) {
        if (declared.contains(it->first)) {
            ++it;
            continue;
        }
        const std::size_t size = EntrySize(it->first, it->second);
        if (size <= budget) {
            budget -= size;
            ++it;
        } else {
            ++dropped;
            it = entries.erase(it);
        }
    }
    return dropped;
}

}  // namespace

CloudFile CloudFile::Parse(std::string_view text)
{
    // The parser itself does not recurse, but everything that walks the tree later would: refuse
    // deep nesting before any of it is built.
    const nlohmann::json::parser_callback_t boundDepth = [](int depth, nlohmann::json::parse_event_t,
                                                            nlohmann::json&) {
        // Not a JSON library exception, so it passes the catch below and reaches the caller with
        // this message.
        if (depth > static_cast<int>(MAX_DEPTH))
            throw std::runtime_error("the cloud file nests deeper than " + std::to_string(MAX_DEPTH));
        return true;
    };
    nlohmann::json root;
    try {
        root = nlohmann::json::parse(text.begin(), text.end(), boundDepth);
    } catch (const nlohmann::json::exception& error) {
        throw std::runtime_error(error.what());
    }
    if (!root.is_object()) throw std::runtime_error("the cloud file does not hold an object");
    CloudFile file;
    ReadGroup(root, STRINGS_KEY, file.strings, [](const nlohmann::json& value) { return value.is_string(); });
    ReadGroup(root, BOOLS_KEY, file.bools, [](const nlohmann::json& value) { return value.is_boolean(); });
    return file;
}

std::string CloudFile::ToJson() const
{
    // Both groups are written even when empty.
    nlohmann::json root = {{STRINGS_KEY, nlohmann::json::object()}, {BOOLS_KEY, nlohmann::json::object()}};
    for (const auto& [name, value] : strings) root[STRINGS_KEY][name] = value;
    for (const auto& [name, value] : bools) root[BOOLS_KEY][name] = value;
    // By default dump throws on a string that is not valid UTF-8; CloudSaveService::WriteUpload
    // turns that into a failed upload.
    return root.dump();
}

void CloudFile::CapCarried(const std::set<std::string>& declared)
{
    std::size_t budget = MAX_CARRIED_BYTES;
    // Either order of the two calls would stay within the limit, but both must share the same
    // budget variable.
    const std::size_t dropped = DropBeyond(strings, declared, budget) + DropBeyond(bools, declared, budget);
    if (dropped > 0)
        spdlog::warn("{} unknown cloud variables exceed the {} bytes carried along; they are dropped", dropped,
                     MAX_CARRIED_BYTES);
}

}  // namespace engine
