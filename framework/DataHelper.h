// Whole-file saving and loading of persisted records in the app's data folder, through cereal's
// portable binary archive. Saves replace the file atomically (a crash leaves the old file or the
// new one, never a mix); loads treat a missing, short or damaged file as "nothing saved".
//
// A block file is "CDB1", the CRC-32 of the payload (4 bytes, little-endian) and the payload
// (cereal's bytes), so a flipped byte reads as damage. A file written before the checksum is the
// payload alone; it is read unchecked, and the next save adds the checksum. A damaged file is
// moved aside to "<name>.damaged" (one copy, the latest) before defaults replace it.
#pragma once

#include <exception>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <cereal/archives/portable_binary.hpp>
#include <cereal/types/map.hpp>
#include <cereal/types/string.hpp>
#include <cereal/types/vector.hpp>

#include "framework/BlockBuffer.h"
#include "framework/CheckedBinaryInputArchive.h"

namespace PFramework {

class DataHelper {
public:
    // Serialises `data` and writes it to `filePath` under the data folder (an absolute path is
    // used as given). False, with a log line, when the write fails; the old file then stays.
    template <class T>
    static bool Save(const T& data, const std::string& filePath) {
        BlockBuffer& buffer = BlockBuffer::Begin();
        {
            std::ostream out(&buffer);
            cereal::PortableBinaryOutputArchive archive(out);
            archive(data);
        }
        SealInPlace(buffer.Bytes());
        bool saved = WriteFile(filePath, buffer.Bytes());
        buffer.End();
        return saved;
    }

    // The record saved in `filePath`, or nullptr when the file is missing or cannot be read or
    // decoded in any way (logged; the file is left in place for the next save to replace).
    template <class T>
    static std::unique_ptr<T> Load(const std::string& filePath) {
        std::optional<std::string> bytes = ReadFile(filePath);
        if (!bytes) return nullptr;
        std::string error;
        std::string_view payload;
        bool checked = false;
        std::unique_ptr<T> data;
        if (Unseal(*bytes, payload, checked, error))
            data = Decode<T>(reinterpret_cast<const unsigned char*>(payload.data()), payload.size(),
                             &error);
        if (!data)
            SetAsideDamaged(filePath, error);
        else if (!checked)
            LogUnchecked(filePath);
        return data;
    }

    // Decodes a record from a payload (cereal's bytes, no checksum); nullptr (and the reason in
    // `error`) when they do not hold one.
    template <class T>
    static std::unique_ptr<T> Decode(const unsigned char* bytes, size_t size,
                                     std::string* error = nullptr) {
        try {
            MemoryReadBuffer buffer(bytes, size);
            CheckedBinaryInputArchive archive(buffer);
            auto data = std::make_unique<T>();
            archive(*data);
            return data;
        } catch (const std::exception& e) {
            if (error) *error = e.what();
        } catch (...) {
            if (error) *error = "unknown error";
        }
        return nullptr;
    }

    // Deletes the file if it exists.
    static void Delete(const std::string& filePath);

    // Saves written on the background writer (Platform::BackgroundWrites) instead of on the
    // saving thread: Save then returns true once the bytes are queued, and a failed write is
    // logged from the worker as a failing save on the spot is. Loads and deletes wait for the
    // queued writes first, so they always see the newest save. Off unless turned on (the game
    // does, cmd/main, which also waits for the writes before it exits).
    static void SetSaveInBackground(bool on);

    // The full path of a file name under the data folder.
    static std::string PathOf(const std::string& filePath);

    // The file bytes for a payload: the checksum header, then the payload.
    static std::string Seal(const std::string& payload);
    // The header's size in a block file: the magic, then the checksum.
    static constexpr size_t kHeaderSize = 8;
    // Fills in the header of file bytes that start with kHeaderSize bytes of room for it and
    // hold the payload after them.
    static void SealInPlace(std::string& file);
    // The payload inside file bytes: checked when they carry a checksum (`checked`), taken whole
    // when they are a file from before it. False, with the reason, when the checksum does not
    // match or the bytes are neither.
    static bool Unseal(const std::string& file, std::string_view& payload, bool& checked,
                       std::string& error);
    // The file's name with ".damaged".
    static std::string DamagedName(const std::string& filePath);

private:
    // Writes atomically (or queues the write); a failure is logged once until a save of that
    // file succeeds again.
    static bool WriteFile(const std::string& filePath, const std::string& bytes);
    // Notes a write's outcome for the logged-once rule (any thread).
    static void NoteWrite(const std::string& path, bool written, const std::string& error);
    // The file's bytes; nullopt when missing or refused (logged once, and a file the next save
    // would replace is moved aside first).
    static std::optional<std::string> ReadFile(const std::string& filePath);
    // Logs one line and moves the file to DamagedName before defaults replace it.
    static void SetAsideDamaged(const std::string& filePath, const std::string& error);
    static void LogUnchecked(const std::string& filePath);
};

}  // namespace PFramework
