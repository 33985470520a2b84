#pragma once

#include <cstddef>
#include <map>
#include <set>
#include <string>
#include <string_view>

namespace engine {

// The cloud file's contents: string and bool variables by name, as JSON {"strings": {...},
// "bools": {...}}. Read without trusting the file: nesting and the size of what is carried along are
// bounded, and only entries of the right kind are taken, so nothing refused is ever written back.
class CloudFile {
public:
    // The file itself nests two deep; anything deeper is refused while parsing.
    static constexpr std::size_t MAX_DEPTH = 8;
    // Entries that no variable of this run declares are carried along to the next upload up to
    // this many bytes in all (names and values); the rest is dropped with a warning.
    static constexpr std::size_t MAX_CARRIED_BYTES = 1024u * 1024u;

    std::map<std::string, std::string> strings;
    std::map<std::string, bool> bools;

    // Throws std::runtime_error for text that is not a cloud file (malformed JSON, invalid UTF-8,
    // nesting beyond MAX_DEPTH, a root that is not an object). Entries of the wrong kind are skipped.
    static CloudFile Parse(std::string_view text);
    std::string ToJson() const;

    // Keeps every declared entry and undeclared ones up to MAX_CARRIED_BYTES.
    void CapCarried(const std::set<std::string>& declared);
};

}  // namespace engine
