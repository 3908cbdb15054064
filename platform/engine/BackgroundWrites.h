// Whole-file atomic writes (Files::WriteAtomic, durable before the rename) done in order on one
// worker thread, for saves the main thread should not wait for: a durable write waits for the
// disk, and while other programs write a lot that can take tens of milliseconds. Writes run in
// the order they were queued; a queued write of a path that has not begun yet is replaced by a
// newer write of the same path (only the newest bytes matter). Whoever reads or removes a file
// that may have a write queued calls Finish first, and the process calls it before it exits.
#pragma once

#include <functional>
#include <string>

namespace Platform {

class BackgroundWrites {
public:
    // Called on the worker once the write is done: true when it was written, else false with
    // the reason ("cannot write P: ..."). Not called for a write a newer one replaced.
    using Done = std::function<void(bool written, const std::string& error)>;

    // Queues the write (the worker starts with the first one).
    static void Write(std::string path, std::string bytes, Done done);
    // Blocks until every write queued before the call is done.
    static void Finish();
    // Writes queued or under way.
    static int Pending();
};

}  // namespace Platform
