// Decodes the pictures the first frame of a start will upload while the window and its GL
// context are still being made. The renderer records which picture files the first frame
// loads; the list is kept in the data folder per start scene, and the next start decodes those
// files on worker threads from the moment it begins, so the first frame only uploads them. A
// missing, damaged or stale list only costs that overlap: the renderer decodes whatever it is
// not handed.
#pragma once

#include <string>

struct SDL_Surface;

namespace Platform::Sdl {

class PictureWarmup {
public:
    // Starts decoding the pictures named in `listFile` (asset-relative paths, one a line) on a
    // few threads, and records the files loaded from now until EndRecording. Where `listFile`
    // does not exist yet (a first launch), `shippedList` (a list of the same form that comes
    // with the game) names them instead. Only one warmup runs at a time; a second Begin is
    // ignored.
    static void Begin(const std::string& listFile, const std::string& shippedList = "");
    // Main thread: the decoded RGBA32 picture of `assetPath` when the list named it (waiting
    // for its decoding to finish), else null. The caller owns the surface. Also records the
    // path as loaded by the first frame.
    static SDL_Surface* Take(const std::string& assetPath);
    // Writes the recorded paths to the list file when they differ from what it held (or it did
    // not exist), and frees what was decoded but never taken. Call once the first frame is
    // presented; later calls do nothing.
    static void EndRecording();
};

}  // namespace Platform::Sdl
