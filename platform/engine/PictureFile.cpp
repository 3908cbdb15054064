// Picture files by signature, read through the guarded reader (no links, no pipes).
#include "platform/engine/PictureFile.h"

#include <cstring>

#include "platform/engine/FileReader.h"

namespace Platform {

PictureFile::EKind PictureFile::Probe(const std::string& path) {
    FileRead read = FileReader::ReadHead(path, EFileKind::Picture, 8);
    if (!read) return EKind::None;
    const auto* head = reinterpret_cast<const unsigned char*>(read.bytes.data());
    const size_t got = read.bytes.size();
    static const unsigned char kPng[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (got == 8 && std::memcmp(head, kPng, 8) == 0) return EKind::Png;
    if (got >= 3 && head[0] == 0xFF && head[1] == 0xD8 && head[2] == 0xFF) return EKind::Jpeg;
    return EKind::None;
}

}  // namespace Platform
