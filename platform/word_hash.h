// A quick 64-bit hash of bytes for the files the game keeps beside the save (the art cache, the
// kept text widths): FNV-1a taken eight bytes a step, so that megabytes of pixels or fonts hash in
// well under a millisecond. It tells whether a kept file still fits; it is no defence against
// anyone.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace summer {

inline constexpr std::uint64_t word_hash_start = 14695981039346656037ull;

// Goes on from `hash` (word_hash_start for a fresh one), so that several pieces hash as one key.
inline std::uint64_t word_hash(const void* data, std::size_t size, std::uint64_t hash = word_hash_start) {
    constexpr std::uint64_t prime = 1099511628211ull;
    const auto* bytes = static_cast<const unsigned char*>(data);
    std::size_t i = 0;
    for (; i + 8 <= size; i += 8) {
        std::uint64_t word = 0;
        std::memcpy(&word, bytes + i, 8);
        hash = (hash ^ word) * prime;
    }
    // Every byte given is set (whole ints and strings, no padding): the analyzer only loses track
    // of a single byte read out of an int.
    // NOLINTNEXTLINE(clang-analyzer-core.UndefinedBinaryOperatorResult)
    for (; i < size; ++i) hash = (hash ^ bytes[i]) * prime;
    return hash;
}

}  // namespace summer
