// Writes small PCM WAV files for audio tests: a folder of sounds and playlists of known lengths,
// made per test so the cases do not depend on the built game assets.
#pragma once

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace Testing {

// A mono 16-bit 8 kHz tone of `seconds`.
inline void WriteWav(const std::filesystem::path& path, double seconds) {
    std::filesystem::create_directories(path.parent_path());
    const uint32_t rate = 8000;
    const uint32_t frames = static_cast<uint32_t>(seconds * rate);
    const uint32_t dataBytes = frames * 2;
    std::ofstream out(path, std::ios::binary);
    auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    u32(36 + dataBytes);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);  // PCM
    u16(1);  // mono
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(dataBytes);
    for (uint32_t i = 0; i < frames; ++i)
        u16(static_cast<uint16_t>(static_cast<int16_t>(3000 * std::sin(i * 0.3))));
}

// A temporary asset folder, removed with the object.
class TempAssets {
public:
    TempAssets() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "cakeday-audio-XXXXXX").string();
        if (char* made = ::mkdtemp(pattern.data())) _dir = made;
    }
    ~TempAssets() {
        std::error_code ec;
        std::filesystem::remove_all(_dir, ec);
    }
    const std::filesystem::path& Dir() const { return _dir; }
    void Sound(const std::string& file, double seconds) {
        WriteWav(_dir / "sounds" / file, seconds);
    }
    void Track(const std::string& playlist, const std::string& file, double seconds) {
        WriteWav(_dir / "music" / playlist / file, seconds);
    }
    void Raw(const std::string& relative, const std::string& bytes) {
        std::filesystem::create_directories((_dir / relative).parent_path());
        std::ofstream(_dir / relative, std::ios::binary) << bytes;
    }

private:
    std::filesystem::path _dir;
};

}  // namespace Testing
