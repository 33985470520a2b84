#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

// The suit or value list of a card: immutable, and shared by reference between the cards built
// from one another. Copying a CardList shares the list; it is never null and never changes, so a
// card may reuse the list of the card it came from and still be unaffected by anything done later.
template <typename T>
class CardList {
public:
    // A new empty list, an object of its own.
    CardList() : items(std::make_shared<const std::vector<T>>()) {}
    CardList(std::initializer_list<T> values)
        : items(std::make_shared<const std::vector<T>>(values)), bits(BitsOf(*items)) {}
    explicit CardList(std::vector<T> values)
        : items(std::make_shared<const std::vector<T>>(std::move(values))), bits(BitsOf(*items)) {}

    // Copies share the list. There is deliberately no move, which would leave a null list behind.
    CardList(const CardList&) = default;
    CardList& operator=(const CardList&) = default;

    const std::vector<T>& Items() const { return *items; }
    auto begin() const { return items->begin(); }
    auto end() const { return items->end(); }
    std::size_t size() const { return items->size(); }
    bool empty() const { return items->empty(); }
    const T& operator[](std::size_t index) const { return (*items)[index]; }

    // Bit n is set when the list holds the item numbered n (numbers 0 to 31; others leave no
    // bit). Kept beside the shared list, so hand evaluation reads a card's items without
    // following the list.
    std::uint32_t Bits() const { return bits; }

    // Whether both are the very same list object (not merely equal contents).
    bool IsSameList(const CardList& other) const { return items == other.items; }
    // The list object's identity, for hashing.
    const void* Identity() const { return items.get(); }

    // Equal contents, in the same order.
    friend bool operator==(const CardList& a, const CardList& b)
    {
        return a.items == b.items || *a.items == *b.items;
    }

private:
    static std::uint32_t BitsOf(const std::vector<T>& list)
    {
        std::uint32_t set = 0;
        for (const T& item : list) {
            const auto number = static_cast<std::uint32_t>(item);
            set |= number < 32 ? std::uint32_t{1} << number : 0u;
        }
        return set;
    }

    std::shared_ptr<const std::vector<T>> items;
    std::uint32_t bits = 0;
};
