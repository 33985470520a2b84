#pragma once

#include <algorithm>
#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <span>
#include <type_traits>
#include <utility>
#include <vector>

#include "Source/Suit.h"
#include "Source/Value.h"

// The suit or value list of a card: immutable, with an identity that copies share. A copy is the
// same list (IsSameList), while every list built from items is a list of its own even when the
// items are equal, so a card may reuse the list of the card it came from and still be unaffected
// by anything done later. Lists of distinct items are held inside the object, so a card and its
// lists are one heap block; longer lists keep their items in a shared block.
template <typename T>
class CardList {
public:
    // Every distinct item of the enumeration fits inside the object.
    static constexpr std::size_t INLINE_CAPACITY = std::is_same_v<T, ::Suit> ? SUIT_MAX + 1 : VALUE_MAX + 1;

    // A new empty list, an object of its own.
    CardList() : identity(NextIdentity()) {}
    CardList(std::initializer_list<T> values) : CardList(std::span<const T>(values.begin(), values.size())) {}
    explicit CardList(std::span<const T> values)
        : identity(NextIdentity()), count(static_cast<std::uint32_t>(values.size()))
    {
        if (values.size() <= INLINE_CAPACITY)
            std::copy(values.begin(), values.end(), inlineItems.begin());
        else
            spilled = std::make_shared<const std::vector<T>>(values.begin(), values.end());
        bits = BitsOf(values);
    }
    // A long list keeps the vector's own storage.
    explicit CardList(std::vector<T> values)
        : identity(NextIdentity()), count(static_cast<std::uint32_t>(values.size()))
    {
        if (values.size() <= INLINE_CAPACITY)
            std::copy(values.begin(), values.end(), inlineItems.begin());
        else
            spilled = std::make_shared<const std::vector<T>>(std::move(values));
        bits = BitsOf(std::span<const T>(begin(), end()));
    }

    // Copies are the same list. There is deliberately no move, which would empty a long list.
    CardList(const CardList&) = default;
    CardList& operator=(const CardList&) = default;

    // The items as a vector of their own.
    std::vector<T> Items() const { return std::vector<T>(begin(), end()); }
    const T* begin() const { return spilled ? spilled->data() : inlineItems.data(); }
    const T* end() const { return begin() + count; }
    std::size_t size() const { return count; }
    bool empty() const { return count == 0; }
    const T& operator[](std::size_t index) const { return begin()[index]; }
    const T& back() const { return begin()[count - 1]; }

    // Bit n is set when the list holds the item numbered n (numbers 0 to 31; others leave no
    // bit), so hand evaluation reads a card's items without walking them.
    std::uint32_t Bits() const { return bits; }

    // Whether both are copies of one list (not merely equal contents).
    bool IsSameList(const CardList& other) const { return identity == other.identity; }
    // The list's identity, for hashing: never 0, shared by copies only.
    std::uint64_t Identity() const { return identity; }

    // Equal contents, in the same order.
    friend bool operator==(const CardList& a, const CardList& b)
    {
        return a.identity == b.identity || std::equal(a.begin(), a.end(), b.begin(), b.end());
    }

private:
    // Identities come from one shared counter in blocks per thread, so a new list costs no atomic
    // operation.
    static std::uint64_t NextIdentity()
    {
        constexpr std::uint64_t BLOCK = 1024;
        thread_local std::uint64_t next = 0;
        thread_local std::uint64_t blockEnd = 0;
        if (next == blockEnd) {
            next = nextBlock.fetch_add(BLOCK, std::memory_order_relaxed);
            blockEnd = next + BLOCK;
        }
        return next++;
    }

    static std::uint32_t BitsOf(std::span<const T> list)
    {
        std::uint32_t set = 0;
        for (const T item : list) {
            const auto number = static_cast<std::uint32_t>(item);
            set |= number < 32 ? std::uint32_t{1} << number : 0u;
        }
        return set;
    }

    static inline std::atomic<std::uint64_t> nextBlock{1};

    std::uint64_t identity;
    std::uint32_t bits = 0;
    std::uint32_t count = 0;
    std::array<T, INLINE_CAPACITY> inlineItems{};
    // The items of a list longer than INLINE_CAPACITY; null otherwise.
    std::shared_ptr<const std::vector<T>> spilled;
};
