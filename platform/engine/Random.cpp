// xoshiro256** behind Random (small, fast, good statistics); getrandom(2) behind CryptoRandom.
#include "platform/engine/Random.h"

#include <sys/random.h>

#include <atomic>
#include <cerrno>
#include <random>

#include "platform/engine/Log.h"

namespace Platform {

namespace {

// Produces the game's pseudo-random numbers from one process-wide state of four words, and reads
// cryptographic bytes from the system. Seeding rewrites the four words, and every float or integer
// draw goes through Next, which advances them, so a run replays only if the draws come in the same
// order. The two sources lean on each other: seeding from the system takes its bytes from Fill,
// and Fill falls back to Next when the system gives none.
struct State {
    std::uint64_t s[4] = {0x9E3779B97F4A7C15ull, 0xBF58476D1CE4E5B9ull, 0x94D049BB133111EBull,
                          0x2545F4914F6CDD1Dull};
};
State g_state;

// Advances the caller's x on each call, so Seed gets four different words from one seed. The
// mixing maps distinct inputs to distinct outputs, so at most one word is zero; an all-zero state
// would make Next return 0 for ever.
std::uint64_t SplitMix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// k must be 1 to 63, since a shift by 64 is undefined.
std::uint64_t Rotl(std::uint64_t x, int k) {
    return (x << k) | (x >> (64 - k));
}

}  // namespace

void Random::Seed(std::uint64_t seed) {
    for (auto& word : g_state.s) word = SplitMix(seed);
}

void Random::SeedFromSystem() {
    std::uint64_t seed = 0;
    CryptoRandom::Fill(reinterpret_cast<std::uint8_t*>(&seed), sizeof seed);
    Seed(seed);
}

std::uint64_t Random::Next() {
    std::uint64_t* s = g_state.s;
    // The result and t both need s[1] as it was before the steps below change it.
    std::uint64_t result = Rotl(s[1] * 5, 7) * 9;
    std::uint64_t t = s[1] << 17;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = Rotl(s[3], 45);
    return result;
}

float Random::Value() {
    // 24 random bits over 2^24 - 1 steps, so both 0 and 1 can come out.
    return static_cast<float>(Next() >> 40) / static_cast<float>((1u << 24) - 1);
}

float Random::Range(float min, float max) {
    return min + (max - min) * Value();
}

int Random::Range(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    // Widened to 64 bits first, because a span such as INT_MIN to INT_MAX overflows int.
    std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - min);
    // Rejection keeps every value equally likely whatever the span.
    std::uint64_t limit = UINT64_MAX - UINT64_MAX % span;
    // The limit is a multiple of span. For span 10 it ends in ...610 while the largest draw ends
    // in ...615, so the last six values are drawn again.
    std::uint64_t draw;
    do draw = Next();
    while (draw >= limit);
    return static_cast<int>(min + static_cast<std::int64_t>(draw % span));
}

void CryptoRandom::Fill(std::uint8_t* out, std::size_t count) {
    std::size_t done = 0;
    while (done < count) {
        ssize_t got = getrandom(out + done, count - done, 0);
        if (got > 0) {
            done += static_cast<std::size_t>(got);
            continue;
        }
        if (got < 0 && errno == EINTR) continue;
        static std::atomic<bool> logged{false};
        if (!logged.exchange(true))
            Log::Error(
                "Random: the system's cryptographic source cannot be read; using the "
                "game's generator");
        // Bytes already read are kept and only the rest are filled, which also ends the outer
        // loop.
        for (; done < count; ++done) out[done] = static_cast<std::uint8_t>(Random::Next());
    }
}

std::uint8_t CryptoRandom::Byte() {
    std::uint8_t b = 0;
    Fill(&b, 1);
    return b;
}

}  // namespace Platform
