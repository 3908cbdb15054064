// File side of DataHelper: paths under the data folder, the checksum header, atomic writes,
// damaged files set aside, and logging.
#include "framework/DataHelper.h"

#include <zlib.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <set>

#include "platform/engine/BackgroundWrites.h"
#include "platform/engine/FileReader.h"
#include "platform/engine/Files.h"
#include "platform/engine/Log.h"

namespace PFramework {

namespace {
constexpr char kMagic[4] = {'C', 'D', 'B', '1'};
static_assert(sizeof kMagic + 4 == DataHelper::kHeaderSize);

std::uint32_t Crc32(const char* data, size_t size) {
    uLong crc = ::crc32(0L, Z_NULL, 0);
    // zlib takes the length as uInt; feed large payloads in pieces.
    while (size > 0) {
        uInt piece = static_cast<uInt>(std::min<size_t>(size, 1u << 30));
        crc = ::crc32(crc, reinterpret_cast<const Bytef*>(data), piece);
        data += piece;
        size -= piece;
    }
    return static_cast<std::uint32_t>(crc);
}

// Paths whose last save failed: the failure is logged once until a save succeeds again. The
// background writer's worker notes its outcomes too, so the set has a lock.
std::mutex& FailingLock() {
    static std::mutex lock;
    return lock;
}
std::set<std::string>& FailingWrites() {
    static std::set<std::string> failing;
    return failing;
}

std::atomic<bool>& SavingInBackground() {
    static std::atomic<bool> on{false};
    return on;
}
}  // namespace

void DataHelper::SetSaveInBackground(bool on) {
    SavingInBackground() = on;
}

std::string DataHelper::PathOf(const std::string& filePath) {
    return Platform::Files::DataPath(filePath);
}

std::string DataHelper::DamagedName(const std::string& filePath) {
    return filePath + ".damaged";
}

std::string DataHelper::Seal(const std::string& payload) {
    std::string file(kHeaderSize, '\0');
    file += payload;
    SealInPlace(file);
    return file;
}

void DataHelper::SealInPlace(std::string& file) {
    std::memcpy(file.data(), kMagic, sizeof kMagic);
    std::uint32_t crc = Crc32(file.data() + kHeaderSize, file.size() - kHeaderSize);
    for (int i = 0; i < 4; ++i)
        file[sizeof kMagic + i] = static_cast<char>((crc >> (8 * i)) & 0xFF);
}

bool DataHelper::Unseal(const std::string& file, std::string_view& payload, bool& checked,
                        std::string& error) {
    checked = file.size() >= kHeaderSize && std::memcmp(file.data(), kMagic, sizeof kMagic) == 0;
    if (!checked) {
        // A file from before the checksum is cereal's alone: it starts with its endianness byte.
        if (!file.empty() && static_cast<unsigned char>(file[0]) > 1) {
            error = "not a block file";
            return false;
        }
        payload = file;
        return true;
    }
    std::uint32_t stored = 0;
    for (int i = 0; i < 4; ++i)
        stored |= static_cast<std::uint32_t>(static_cast<unsigned char>(file[4 + i])) << (8 * i);
    payload = std::string_view(file).substr(kHeaderSize);
    if (Crc32(payload.data(), payload.size()) != stored) {
        error = "checksum mismatch";
        return false;
    }
    return true;
}

void DataHelper::NoteWrite(const std::string& path, bool written, const std::string& error) {
    // A save that keeps failing (a folder in the file's place, a full disk) is reported once,
    // not at every pause and scene change.
    std::lock_guard lock(FailingLock());
    if (written) {
        FailingWrites().erase(path);
        return;
    }
    if (FailingWrites().insert(path).second)
        Platform::Log::Error(error + " (saves of it are failing; the block stays in memory)");
}

bool DataHelper::WriteFile(const std::string& filePath, const std::string& bytes) {
    std::string path = PathOf(filePath);
    if (SavingInBackground()) {
        Platform::BackgroundWrites::Write(
            path, bytes,
            [path](bool written, const std::string& error) { NoteWrite(path, written, error); });
        return true;
    }
    std::string error;
    const bool written = Platform::Files::WriteAtomic(path, bytes.data(), bytes.size(), &error);
    NoteWrite(path, written, error);
    return written;
}

std::optional<std::string> DataHelper::ReadFile(const std::string& filePath) {
    // A queued save of the file is its newest content.
    Platform::BackgroundWrites::Finish();
    const std::string path = PathOf(filePath);
    Platform::FileRead read = Platform::FileReader::Read(path, Platform::EFileKind::SavedBlock);
    if (read) return std::move(read.bytes);
    if (read.refusal == Platform::EFileRefusal::Missing) return std::nullopt;
    // A file the next save would overwrite is kept; a link or a non-file is not the player's data
    // (the save replaces a link, never its target).
    bool keep = read.refusal == Platform::EFileRefusal::TooLarge ||
                read.refusal == Platform::EFileRefusal::Unreadable;
    std::string consequence = "using defaults";
    if (keep) {
        std::string kept = PathOf(DamagedName(filePath));
        consequence = std::rename(path.c_str(), kept.c_str()) == 0
                          ? "kept as " + kept + ", using defaults"
                          : "using defaults (it could not be kept aside: " +
                                std::string(std::strerror(errno)) + ")";
    }
    if (read.refusal == Platform::EFileRefusal::NotAFile && read.reason == "it is a folder") {
        // No save can replace a folder: this line says so, and the failing saves stay quiet.
        consequence += "; nothing is saved while the folder is there";
        std::lock_guard lock(FailingLock());
        FailingWrites().insert(path);
    }
    Platform::Log::Warning(
        Platform::FileReader::Describe(read, path, Platform::EFileKind::SavedBlock, consequence));
    return std::nullopt;
}

void DataHelper::SetAsideDamaged(const std::string& filePath, const std::string& error) {
    std::string path = PathOf(filePath);
    std::string kept = PathOf(DamagedName(filePath));
    std::string where =
        std::rename(path.c_str(), kept.c_str()) == 0
            ? "kept as " + kept
            : "it could not be kept aside (" + std::string(std::strerror(errno)) + ")";
    Platform::Log::Warning("saved data " + path + " is damaged (" + error + "); " + where +
                           ", using defaults");
}

void DataHelper::LogUnchecked(const std::string& filePath) {
    Platform::Log::Info("saved data " + PathOf(filePath) +
                        " has no checksum (an older file); the next save adds one");
}

void DataHelper::Delete(const std::string& filePath) {
    // A queued save must not bring the file back after it is gone.
    Platform::BackgroundWrites::Finish();
    std::string path = PathOf(filePath);
    if (Platform::Files::Exists(path) && !Platform::Files::Remove(path))
        Platform::Log::Warning("cannot delete saved data " + path);
}

}  // namespace PFramework
