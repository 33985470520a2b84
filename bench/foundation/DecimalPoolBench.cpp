// Amount arithmetic on a pool of random operands, the workload of record: 17 significant digits
// (an amount read from a double) and 50 (a quotient), exponent gaps from 0 to 40, comparisons of
// amounts far apart and of amounts of about the same size, and a fresh sum ordered at once. Each
// iteration takes the next pair of the pool, so no branch predictor or cache learns one pair.
// Peers on the same operands:
// - cpp_dec_float_50, Boost's fixed 50-digit decimal float, the peer to beat;
// - mpf_class at 170 bits, GMP's own binary float: the floor of what a GMP-based exact decimal
//   can reach for 17-digit products and quotients.
// Run with --benchmark_enable_random_interleaving=true so the peers share the machine's noise, and
// with many short repetitions (--benchmark_repetitions=30 --benchmark_min_time=0.05): on a machine
// whose speed swings, the "_min" rows hold steady from run to run where medians do not.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include <boost/multiprecision/cpp_dec_float.hpp>
#include <gmpxx.h>

#include "Source/lib/BigDecimal.h"

namespace {

using DecFloat = boost::multiprecision::cpp_dec_float_50;

constexpr std::size_t POOL_SIZE = 1024;
constexpr int MAX_GAP = 40;
constexpr mp_bitcnt_t MPF_BITS = 170;

// An operand as text: its significant digits and its power of ten.
struct Text {
    std::string digits;
    int exponent;
};

enum class Workload { Arithmetic, CompareFar, CompareClose };

std::string RandomDigits(std::mt19937_64& random, int count) {
    std::string digits(static_cast<std::size_t>(count), '0');
    digits.front() = static_cast<char>('1' + random() % 9);
    for (std::size_t i = 1; i < digits.size(); ++i)
        digits[i] = static_cast<char>('0' + random() % 10);
    // Amounts are normalised: the last digit is never zero.
    if (digits.back() == '0')
        digits.back() = static_cast<char>('1' + random() % 9);
    return digits;
}

// The decimal sum of two digit strings aligned at their ends (both non-negative).
std::string AddDigits(const std::string& a, const std::string& b) {
    std::string sum;
    int carry = 0;
    for (std::size_t i = 0; i < a.size() || i < b.size() || carry != 0; ++i) {
        const int x = i < a.size() ? a[a.size() - 1 - i] - '0' : 0;
        const int y = i < b.size() ? b[b.size() - 1 - i] - '0' : 0;
        sum.insert(sum.begin(), static_cast<char>('0' + (x + y + carry) % 10));
        carry = (x + y + carry) / 10;
    }
    return sum;
}

// Pairs of the given size and workload, seeded by both so every peer sees the same pool.
std::vector<std::pair<Text, Text>> Pool(int digits, Workload workload) {
    std::mt19937_64 random(static_cast<std::uint64_t>(digits) * 31 + static_cast<std::uint64_t>(workload));
    std::vector<std::pair<Text, Text>> pool;
    pool.reserve(POOL_SIZE);
    while (pool.size() < POOL_SIZE) {
        const int gap = static_cast<int>(random() % (MAX_GAP + 1));
        const int base = static_cast<int>(random() % 61) - 30;
        Text a{RandomDigits(random, digits), base};
        Text b;
        if (workload == Workload::CompareClose && pool.size() % 4 == 0) {
            // a plus a small amount below a's last digit: alike in every digit of a, so only the
            // whole aligned mantissas tell them apart.
            const int below = gap / 2 + 1;
            const std::string delta = RandomDigits(random, 1 + static_cast<int>(random() % 3));
            b = Text{AddDigits(a.digits + std::string(static_cast<std::size_t>(below), '0'), delta), base - below};
        } else if (workload == Workload::CompareClose) {
            // The same order of magnitude with up to 19 digits more or fewer, so the exponents
            // differ by as much.
            const int shift = static_cast<int>(random() % 39) - 19;
            const int length = std::max(1, digits + shift);
            b = Text{RandomDigits(random, length), base + digits - length};
        } else if (workload == Workload::CompareFar) {
            // 20 to 40 orders of magnitude apart.
            b = Text{RandomDigits(random, digits), base - 20 - gap / 2};
        } else {
            b = Text{RandomDigits(random, digits), base - gap};
        }
        if (random() % 2 == 0)
            std::swap(a, b);
        pool.emplace_back(std::move(a), std::move(b));
    }
    return pool;
}

template <class Number>
Number Make(const Text& text) {
    const std::string scientific = text.digits + "e" + std::to_string(text.exponent);
    if constexpr (std::is_same_v<Number, BigDecimal>)
        return BigDecimal(BigInteger::Parse(text.digits), text.exponent);
    else if constexpr (std::is_same_v<Number, mpf_class>)
        return mpf_class(scientific, MPF_BITS, 10);
    else
        return Number(scientific);
}

template <class Number, class Op>
void Run(benchmark::State& state, int digits, Workload workload, Op op) {
    std::vector<Number> left;
    std::vector<Number> right;
    for (const auto& [a, b] : Pool(digits, workload)) {
        left.push_back(Make<Number>(a));
        right.push_back(Make<Number>(b));
    }
    std::size_t next = 0;
    for (auto _ : state) {
        auto result = op(left[next], right[next]);
        benchmark::DoNotOptimize(result);
        next = (next + 1) % POOL_SIZE;
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()));
}

// Registers one workload, with the lowest of its repetitions among the aggregates.
template <class Body>
void RegisterWorkload(const std::string& name, Body body) {
    benchmark::RegisterBenchmark(name.c_str(), body)->ComputeStatistics("min", [](const std::vector<double>& times) {
        return *std::min_element(times.begin(), times.end());
    });
}

template <class Number>
void Register(const char* peer) {
    for (int digits : {17, 50}) {
        const auto name = [&](const char* op) {
            return std::string("Pool/") + op + "/" + std::to_string(digits) + "/" + peer;
        };
        const auto add = [](const Number& a, const Number& b) { return Number(a + b); };
        const auto subtract = [](const Number& a, const Number& b) { return Number(a - b); };
        const auto multiply = [](const Number& a, const Number& b) { return Number(a * b); };
        const auto divide = [](const Number& a, const Number& b) { return Number(a / b); };
        const auto less = [](const Number& a, const Number& b) { return a < b; };
        // A fresh sum ordered at once: the ordering pays for the sum's magnitude key.
        const auto addThenLess = [](const Number& a, const Number& b) { return Number(a + b) < a; };
        RegisterWorkload(name("Add"), [=](benchmark::State& s) {
            Run<Number>(s, digits, Workload::Arithmetic, add);
        });
        RegisterWorkload(name("Subtract"), [=](benchmark::State& s) {
            Run<Number>(s, digits, Workload::Arithmetic, subtract);
        });
        RegisterWorkload(name("Multiply"), [=](benchmark::State& s) {
            Run<Number>(s, digits, Workload::Arithmetic, multiply);
        });
        RegisterWorkload(name("Divide"), [=](benchmark::State& s) {
            Run<Number>(s, digits, Workload::Arithmetic, divide);
        });
        RegisterWorkload(name("AddThenCompare"), [=](benchmark::State& s) {
            Run<Number>(s, digits, Workload::Arithmetic, addThenLess);
        });
        RegisterWorkload(name("CompareFar"), [=](benchmark::State& s) {
            Run<Number>(s, digits, Workload::CompareFar, less);
        });
        RegisterWorkload(name("CompareClose"), [=](benchmark::State& s) {
            Run<Number>(s, digits, Workload::CompareClose, less);
        });
    }
}

const bool registered = [] {
    Register<BigDecimal>("BigDecimal");
    Register<DecFloat>("cpp_dec_float_50");
    Register<mpf_class>("mpf_class_170");
    return true;
}();

}  // namespace
