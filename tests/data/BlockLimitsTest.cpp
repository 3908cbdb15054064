// Decoding a saved block allocates in proportion to the file, whatever lengths it claims: every
// allocation is watched (this program replaces operator new), and a crafted file may not make
// any single one much larger than the file itself.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>

#include "data/DataMain.h"
#include "framework/DataHelper.h"

namespace {
std::atomic<size_t> g_largest{0};
std::atomic<bool> g_watching{false};

void* Allocate(size_t size) {
    if (g_watching && size > g_largest) g_largest = size;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
}  // namespace

void* operator new(size_t size) {
    return Allocate(size);
}
void* operator new[](size_t size) {
    return Allocate(size);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, size_t) noexcept {
    std::free(p);
}

namespace {

// cereal's bytes of a DataMain whose picture list claims `count` entries, followed by `padding`
// bytes of zeros (as many as a long file would carry).
std::string CraftedMain(std::uint64_t count, size_t padding) {
    std::string b;
    b.push_back(1);     // little-endian
    b.append(4, '\0');  // layout version 0
    b.append(8, '\0');  // toppingUnlockList: empty
    b.append(8, '\0');  // candleUnlockList: empty
    for (int i = 0; i < 8; ++i) b.push_back(static_cast<char>((count >> (8 * i)) & 0xFF));
    b.append(padding, '\0');  // each zero-length string takes 8 of these
    return b;
}

size_t LargestAllocationDecoding(const std::string& bytes) {
    g_largest = 0;
    g_watching = true;
    auto block = PFramework::DataHelper::Decode<Game::DataMain>(
        reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    g_watching = false;
    (void)block;
    return g_largest;
}

TEST(BlockLimits, AClaimedListLengthNeverAllocatesBeyondWhatTheFileCanHold) {
    const size_t padding = 1 << 20;
    struct Case {
        const char* name;
        std::uint64_t count;
    } cases[] = {
        {"one per byte left", padding},  // passes a one-byte-per-element check
        {"one per string header", padding / 8 + 1},
        {"the largest count", ~std::uint64_t{0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string bytes = CraftedMain(c.count, padding);
        size_t largest = LargestAllocationDecoding(bytes);
        // A list of strings holds each in a few times its 8-byte encoding.
        EXPECT_LE(largest, 4 * bytes.size()) << "allocated " << largest << " bytes";
    }
    // A list the bytes do hold still decodes.
    std::string fits = CraftedMain(padding / 8, padding);
    fits.append(4, '\0');  // bgID
    fits.append(8, '\0');  // tutorialData: empty
    fits.push_back(0);     // showRate
    auto block = PFramework::DataHelper::Decode<Game::DataMain>(
        reinterpret_cast<const unsigned char*>(fits.data()), fits.size());
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(block->screenshotList.size(), padding / 8);
}

}  // namespace
