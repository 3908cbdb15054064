// The platform's random sources. Random is a fast pseudo-random generator for game choices
// (which element, which colour); every engine seeds it afresh from the system, and tests seed it
// with a fixed value to replay a run. CryptoRandom reads the operating system's cryptographic
// source (getrandom), for draws that must not be predictable from earlier ones.
#pragma once

#include <cstddef>
#include <cstdint>

namespace Platform {

class Random {
public:
    // Restarts the sequence: the same seed gives the same draws.
    static void Seed(std::uint64_t seed);
    // Seeds from the system's entropy (each engine does this when it starts).
    static void SeedFromSystem();

    // A uniform float in [0, 1], both ends included.
    static float Value();
    // A uniform float in [min, max] (either order).
    static float Range(float min, float max);
    // A uniform integer in [min, maxExclusive); min when the range is empty.
    static int Range(int min, int maxExclusive);
    // A uniform 64-bit value.
    static std::uint64_t Next();
};

class CryptoRandom {
public:
    // Fills `out` with bytes from the system's cryptographic source, retrying interrupted
    // reads. On the rare system where it cannot be read at all, logs once and falls back to the
    // seeded generator rather than leaving the bytes unset.
    static void Fill(std::uint8_t* out, std::size_t count);
    static std::uint8_t Byte();
};

}  // namespace Platform
