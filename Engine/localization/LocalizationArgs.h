#pragma once

#include <concepts>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// One argument object of a localized text: named members whose values fill the {name} placeholders.
//
//     LocalizationArgs{{"amount", "1.5k"}, {"count", 3}, {"percent", 12.5}}
//
// Values are kept as text: strings as given, numbers written the same way on every machine
// (integers in plain digits, floating point in the shortest form that reads back to the same value,
// '.' as the decimal point), whatever the C or system locale says.
class LocalizationArgs {
public:
    // One member's value, already turned into the text a placeholder shows.
    class Value {
    public:
        Value(std::string text) : text(std::move(text)) {}
        Value(std::string_view text) : text(text) {}
        Value(const char* text) : text(text) {}
        template <std::integral T>
            requires(!std::same_as<T, bool> && !std::same_as<T, char>)
        Value(T number) : text(std::to_string(number)) {}
        Value(double number);
        Value(float number);

        const std::string& Text() const { return text; }

        bool operator==(const Value&) const = default;

    private:
        std::string text;
    };

    struct Member {
        std::string name;
        Value value;

        bool operator==(const Member&) const = default;
    };

    LocalizationArgs() = default;
    LocalizationArgs(std::initializer_list<Member> members) : members(members) {}

    // Adds a member, or replaces the value of the member of that name.
    LocalizationArgs& Set(std::string name, Value value);

    // The text of the member named exactly name (case included), or nullptr.
    const std::string* Find(std::string_view name) const;

    const std::vector<Member>& Members() const { return members; }
    bool IsEmpty() const { return members.empty(); }

    bool operator==(const LocalizationArgs&) const = default;

private:
    std::vector<Member> members;
};

}  // namespace engine
