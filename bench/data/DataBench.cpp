// Saving and loading DataMain holding 10,000 picture paths and 1,000 unlock flags: the whole
// block is written on every pause and scene change, so both must stay well inside a frame.
// Saving includes the atomic write (temporary file, fsync, rename); loading reads the file.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <sstream>
#include <vector>

#include "bench/BenchSupport.h"
#include "data/DataMain.h"
#include "framework/BlockBuffer.h"
#include "framework/DataHelper.h"
#include "platform/engine/Files.h"

namespace {

// Times saving and loading one large shared block, first in Google Benchmark's loops and then
// again in main, whose own medians feed the goal lines. Both passes use the block that BigBlock
// builds on its first call. main must point the data directory at a fresh temporary folder before
// anything saves, and a save must come before a load, which reads the file it left. main then
// times encoding, decoding and the file write apart, handing the bytes from one step to the next,
// and deletes the folder last.
Game::DataMain& BigBlock() {
    static Game::DataMain data = [] {
        Game::DataMain d;
        // Numbers run from 100000 to 109999, so each path has the same length.
        for (int i = 0; i < 10000; ++i)
            d.screenshotList.push_back("/home/player/.local/share/cakeday/pictures/cake_" +
                                       std::to_string(100000 + i) + ".png");
        for (int i = 0; i < 500; ++i) d.toppingUnlockList[i] = i % 2 == 0;
        for (int i = 0; i < 500; ++i) d.candleUnlockList[i] = i % 3 == 0;
        for (int i = 0; i < 14; ++i) d.tutorialData[static_cast<Game::ETutorialPosition>(i)] = true;
        d.showRate = true;
        return d;
    }();
    return data;
}

void BM_SaveDataMain(benchmark::State& state) {
    for (auto _ : state) {
        bool ok = PFramework::DataHelper::Save(BigBlock(), Game::DataMain::FullTypeName);
        benchmark::DoNotOptimize(ok);
    }
}

void BM_LoadDataMain(benchmark::State& state) {
    // Puts the file in place outside the timed loop, so loading works even when the save benchmark
    // was filtered out.
    PFramework::DataHelper::Save(BigBlock(), Game::DataMain::FullTypeName);
    for (auto _ : state) {
        auto loaded = PFramework::DataHelper::Load<Game::DataMain>(Game::DataMain::FullTypeName);
        benchmark::DoNotOptimize(loaded);
    }
}

BENCHMARK(BM_SaveDataMain)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadDataMain)->Unit(benchmark::kMillisecond);

// Median milliseconds of `runs` calls.
template <class F>
double MedianMs(int runs, F&& f) {
    std::vector<double> ms;
    for (int i = 0; i < runs; ++i) {
        auto start = std::chrono::steady_clock::now();
        f();
        ms.push_back(Bench::MsSince(start));
    }
    // Only the middle element needs its sorted place: with 51 runs that is index 25, with 25
    // values on either side. An even count gives the upper of the two middle values, and runs must
    // be at least 1.
    std::nth_element(ms.begin(), ms.begin() + runs / 2, ms.end());
    return ms[runs / 2];
}

}  // namespace

int main(int argc, char** argv) {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "cakeday-bench-XXXXXX").string();
    // mkdtemp replaces the X's in place, so from here on pattern holds the real folder name.
    if (!::mkdtemp(pattern.data())) return 1;
    Platform::Files::SetDataDir(pattern);

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    double save = MedianMs(
        51, [] { PFramework::DataHelper::Save(BigBlock(), Game::DataMain::FullTypeName); });
    double load = MedianMs(51, [] {
        auto loaded = PFramework::DataHelper::Load<Game::DataMain>(Game::DataMain::FullTypeName);
        // Stops the program on an empty or short result, so a failed load can't pass for a fast
        // one.
        if (!loaded || loaded->screenshotList.size() != 10000) std::abort();
    });
    // Where the time goes: the encoding and decoding alone, without the file.
    PFramework::BlockBuffer* sealed = nullptr;
    double encode = MedianMs(51, [&] {
        sealed = &PFramework::BlockBuffer::Begin();
        {
            // The inner scope ends the archive and its stream before the buffer is sealed.
            std::ostream out(sealed);
            cereal::PortableBinaryOutputArchive archive(out);
            archive(BigBlock());
        }
        PFramework::DataHelper::SealInPlace(sealed->Bytes());
    });
    // Decode takes the payload without its header, so the first kHeaderSize bytes are cut from the
    // last sealed block.
    std::string bytes = sealed->Bytes().substr(PFramework::DataHelper::kHeaderSize);
    double decode = MedianMs(51, [&] {
        auto d = PFramework::DataHelper::Decode<Game::DataMain>(
            reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
        if (!d) std::abort();
    });
    // The atomic file write alone (temporary file, write, fdatasync, rename): the disk's part.
    const std::string file = sealed->Bytes();
    // A separate name keeps this write off the DataMain file, whose size is read below.
    const std::string target = Platform::Files::DataPath("bench-write-only");
    double write = MedianMs(51, [&] {
        if (!Platform::Files::WriteAtomic(target, file.data(), file.size())) std::abort();
    });
    std::printf("part: atomic file write alone (write, fdatasync, rename) = %.3g ms\n", write);
    std::printf("part: encode and seal only = %.3g ms, decode only = %.3g ms\n", encode, decode);
    std::printf("file size: %zu bytes\n",
                static_cast<size_t>(std::filesystem::file_size(
                    Platform::Files::DataPath(Game::DataMain::FullTypeName))));
    std::error_code ec;
    std::filesystem::remove_all(pattern, ec);

    Bench::PrintGoal("DataMain save (10,000 paths, 1,000 flags)", save, "ms", "<", 5);
    Bench::PrintGoal("DataMain load (10,000 paths, 1,000 flags)", load, "ms", "<", 5);
    Bench::PrintPeakMemoryGoal();
    return 0;
}
