// The bytes of a block file while a save encodes it: room for the checksum header first, then
// the archive's payload appended in place (no stream copy, no sealed copy), sealed where it
// lies. Each thread keeps one between saves, so a large block reuses its memory instead of
// taking (and faulting in) fresh pages on every pause and scene change.
#pragma once

#include <cstddef>
#include <streambuf>
#include <string>

namespace PFramework {

class BlockBuffer : public std::streambuf {
public:
    // This thread's buffer, emptied down to the header's room.
    static BlockBuffer& Begin();
    // The file's bytes: the header (filled in by the caller) and the payload written so far.
    std::string& Bytes() { return bytes; }
    // Lets go of a buffer grown beyond what saves normally need, once its save is done.
    void End();

protected:
    std::streamsize xsputn(const char* s, std::streamsize n) override;
    int_type overflow(int_type c) override;

private:
    std::string bytes;
};

}  // namespace PFramework
