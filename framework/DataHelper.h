// Whole-file saving and loading of persisted records in the app's data folder, through cereal's
// portable binary archive. Saves replace the file atomically (a crash leaves the old file or the
// new one, never a mix); loads treat a missing, short or damaged file as "nothing saved".
#pragma once

#include <exception>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <cereal/archives/portable_binary.hpp>
#include <cereal/types/map.hpp>
#include <cereal/types/string.hpp>
#include <cereal/types/vector.hpp>

#include "framework/CheckedBinaryInputArchive.h"

namespace PFramework {

class DataHelper {
public:
    // Serialises `data` and writes it to `filePath` under the data folder (an absolute path is
    // used as given). False, with a log line, when the write fails; the old file then stays.
    template <class T>
    static bool Save(const T& data, const std::string& filePath) {
        std::ostringstream out(std::ios::binary);
        {
            cereal::PortableBinaryOutputArchive archive(out);
            archive(data);
        }
        return WriteFile(filePath, out.str());
    }

    // The record saved in `filePath`, or nullptr when the file is missing or cannot be read or
    // decoded in any way (logged; the file is left in place for the next save to replace).
    template <class T>
    static std::unique_ptr<T> Load(const std::string& filePath) {
        std::optional<std::string> bytes = ReadFile(filePath);
        if (!bytes) return nullptr;
        std::string error;
        auto data =
            Decode<T>(reinterpret_cast<const unsigned char*>(bytes->data()), bytes->size(), &error);
        if (!data) LogDamaged(filePath, error);
        return data;
    }

    // Decodes a record from bytes; nullptr (and the reason in `error`) when they do not hold one.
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

    // The full path of a file name under the data folder.
    static std::string PathOf(const std::string& filePath);

private:
    static bool WriteFile(const std::string& filePath, const std::string& bytes);
    static std::optional<std::string> ReadFile(const std::string& filePath);
    static void LogDamaged(const std::string& filePath, const std::string& error);
};

}  // namespace PFramework
