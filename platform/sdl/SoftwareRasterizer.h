// Draws a draw list into memory on the CPU, for captures on a worker thread: the same rules as
// the screen's renderer (list order, vertex tint, straight-alpha blending, clip rectangles,
// bilinear filtering with clamped edges, pixel-centre sampling) without the screen's graphics
// context. One instance belongs to one thread; it loads picture files itself and never logs.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/engine/screen/DrawList.h"
#include "platform/sdl/FrameGate.h"
#include "platform/sdl/ThreadPriority.h"

namespace Platform::Sdl {

class SoftwareRasterizer {
public:
    // `placeholder` is drawn for pictures that cannot be loaded (not changed while in use).
    explicit SoftwareRasterizer(std::shared_ptr<const PixelImage> placeholder);

    // Draws `list` on opaque black at its target size into `out` (RGBA, rows top-first),
    // loading picture files named in it from `assetDir`. In-memory pictures the list names
    // must not change while this runs. False with `error` set when the list has no size.
    bool Render(const DrawList& list, const std::string& assetDir, PixelImage& out,
                std::string& error);
    // Lines about pictures that could not be loaded since the last call, once per file.
    std::vector<std::string> TakeProblems();
    // How many threads draw a picture (the calling one included; at least 1), and the
    // priority the helper threads run at (the default: as the caller).
    void SetThreads(int threads, ThreadPriority priority) {
        this->threads = threads < 1 ? 1 : threads;
        this->priority = priority;
    }
    // Every drawing thread passes `gate` before each row it fills or clears and each picture
    // row it loads (null: none), so drawing pauses while the gate is closed, within `limit`
    // (see FrameGate).
    void SetGate(FrameGate* gate, HoldLimit limit = {}) {
        this->gate = gate;
        this->limit = limit;
    }

private:
    // Whole target pixels [x0, x1) × [y0, y1), rows top-first, and of those only the rows in
    // every `stripes`-th stripe of kStripeRows rows from stripe `stripe` (threads share a
    // picture so, whatever part of it is busy).
    static constexpr int kStripeRows = 8;
    struct Area {
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        int stripe = 0, stripes = 1;
        bool HasRow(int y) const { return (y / kStripeRows) % stripes == stripe; }
    };
    // A vertex in target pixels with rows top-first and its colour in 0-1.
    struct Point {
        float x, y, u, v, r, g, b, a;
    };
    // The picture to sample, or null for plain white.
    const PixelImage* PictureFor(const TextureRef& ref, const std::string& assetDir,
                                 FrameGate::Passage& passage);
    const PixelImage* FilePicture(const std::string& full, FrameGate::Passage& passage);
    // Clears the band's rows to opaque black, then draws every command, limited to the
    // pixels of `band`.
    static void DrawBand(const DrawList& list, const std::vector<const PixelImage*>& pictures,
                         Area band, PixelImage& out, FrameGate::Passage& passage);
    static void FillTriangle(Point p0, Point p1, Point p2, const PixelImage* picture, Area area,
                             PixelImage& out, FrameGate::Passage& passage);

    std::shared_ptr<const PixelImage> placeholder;
    int threads = 1;
    ThreadPriority priority;
    FrameGate* gate = nullptr;
    HoldLimit limit;
    std::map<std::string, std::shared_ptr<const PixelImage>> files;  // by full path
    std::map<std::uint32_t, const PixelImage*> byFile;  // by TextureFiles id, for this assetDir
    std::string byFileDir;
    std::set<std::string> failedPaths;
    std::vector<std::string> problems;
};

}  // namespace Platform::Sdl
