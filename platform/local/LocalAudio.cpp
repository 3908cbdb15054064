// A WAV file is a RIFF container: "RIFF" size "WAVE", then chunks of (id, size, bytes, a pad byte
// when the size is odd). The length needs only the "fmt " chunk's byte rate and the "data"
// chunk's size; a data size past the end of the file (a file cut short) counts what is there.
// The file is read through the guarded reader, like every sound.
#include "platform/local/LocalAudio.h"

#include <algorithm>
#include <cstdint>

#include "platform/engine/FileReader.h"
#include "platform/engine/Log.h"

namespace Platform {

namespace {
std::uint32_t Le32(const unsigned char* p) {
    return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
           static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}
}  // namespace

bool LocalAudio::WavLength(const std::string& bytes, float& seconds, std::string& error) {
    auto at = [&bytes](size_t offset) {
        return reinterpret_cast<const unsigned char*>(bytes.data()) + offset;
    };
    if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0) {
        error = "not a RIFF WAVE file";
        return false;
    }
    std::uint32_t byteRate = 0;
    size_t offset = 12;
    while (offset + 8 <= bytes.size()) {
        std::string id = bytes.substr(offset, 4);
        std::uint32_t size = Le32(at(offset + 4));
        size_t body = offset + 8;
        if (id == "fmt ") {
            if (size < 12 || body + 12 > bytes.size()) break;
            byteRate = Le32(at(body + 8));
        } else if (id == "data") {
            if (byteRate == 0) {
                error = "no format before the audio data";
                return false;
            }
            size_t available = std::min<size_t>(size, bytes.size() - body);
            seconds = static_cast<float>(static_cast<double>(available) / byteRate);
            return true;
        }
        offset = body + size + (size & 1);
    }
    error = "no audio data";
    return false;
}

bool LocalAudio::LoadClip(const std::string& path, Clip& out) {
    std::optional<std::string> bytes =
        FileReader::ReadOrWarn(path, EFileKind::Sound, "it stays silent");
    if (!bytes) return false;
    std::string error;
    if (!WavLength(*bytes, out.seconds, error)) {
        Log::Warning("audio: cannot read " + path + " (" + error + ")");
        return false;
    }
    return true;
}

}  // namespace Platform
