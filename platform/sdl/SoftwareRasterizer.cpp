// CPU drawing for captures. It follows what the screen's renderer asks of the GPU rather than
// SDL's software renderer, whose triangle blitter samples without filtering and fails on
// large textured triangles. Positions arrive with the origin at the bottom-left and are flipped
// here, as the screen's renderer does.
#include "platform/sdl/SoftwareRasterizer.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <thread>

#include <SDL.h>

#include "platform/engine/FileReader.h"
#include "platform/sdl/PictureDecoder.h"
#include "platform/sdl/PngCodec.h"

namespace Platform::Sdl {

namespace {
// Vertex colours reach the GPU as bytes; the same rounding keeps tints identical.
float Quantized(float v) {
    return static_cast<float>(static_cast<int>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f)) / 255.0f;
}

std::uint8_t ToByte(float v) {
    return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}

// Blends two packed RGBA texels with a weight of 0-256 for `b`, two channels per multiply.
std::uint32_t Mix(std::uint32_t a, std::uint32_t b, std::uint32_t w) {
    std::uint32_t rb = (((a & 0x00FF00FFu) * (256 - w) + (b & 0x00FF00FFu) * w) >> 8) & 0x00FF00FFu;
    std::uint32_t ga =
        ((((a >> 8) & 0x00FF00FFu) * (256 - w) + ((b >> 8) & 0x00FF00FFu) * w)) & 0xFF00FF00u;
    return rb | ga;
}

// Bilinear sample (texel centres at half pixels, edges clamped) as packed RGBA bytes, with
// 8-bit weights as graphics hardware uses.
std::uint32_t Sample(const PixelImage& p, float u, float v) {
    // u and v are within 0..1, so the offset keeps the truncation a floor.
    float fx = u * p.width + 0.5f, fy = v * p.height + 0.5f;
    int ix = static_cast<int>(fx), iy = static_cast<int>(fy);
    auto tx = static_cast<std::uint32_t>((fx - ix) * 256.0f);
    auto ty = static_cast<std::uint32_t>((fy - iy) * 256.0f);
    int xa = std::clamp(ix - 1, 0, p.width - 1), xb = std::min(ix, p.width - 1);
    int ya = std::clamp(iy - 1, 0, p.height - 1), yb = std::min(iy, p.height - 1);
    const auto* texels = reinterpret_cast<const std::uint8_t*>(p.rgba.data());
    auto at = [&](int x, int y) {
        std::uint32_t t;
        std::memcpy(&t, texels + (static_cast<size_t>(y) * p.width + x) * 4, 4);
        return t;
    };
    return Mix(Mix(at(xa, ya), at(xb, ya), tx), Mix(at(xa, yb), at(xb, yb), tx), ty);
}

// GPU coverage: a pixel centre exactly on an edge belongs to the triangle only when the edge
// is a top or a left one, so two triangles sharing an edge draw each pixel once.
bool TopLeft(float dx, float dy) {
    return (dy == 0 && dx > 0) || dy < 0;
}
}  // namespace

SoftwareRasterizer::SoftwareRasterizer(std::shared_ptr<const PixelImage> p)
    : placeholder(std::move(p)) {}

std::vector<std::string> SoftwareRasterizer::TakeProblems() {
    std::vector<std::string> out;
    out.swap(problems);
    return out;
}

const PixelImage* SoftwareRasterizer::FilePicture(const std::string& full,
                                                  FrameGate::Passage& passage) {
    if (auto it = files.find(full); it != files.end()) return it->second.get();
    passage.Pass();
    FileRead read = FileReader::Read(full, EFileKind::Picture);
    std::string why = read.reason;
    auto picture = std::make_shared<PixelImage>();
    bool loaded = false;
    if (read && PngCodec::IsPng(read.bytes.data(), read.bytes.size())) {
        // A PNG (every picture the game ships) is decoded straight into the picture, a row at
        // a time between passes of the gate.
        loaded = PngCodec::Decode(
            read.bytes.data(), read.bytes.size(),
            [&picture](int width, int height) {
                picture->width = width;
                picture->height = height;
                picture->rgba.resize(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
                return picture->rgba.data();
            },
            why, &passage);
    } else if (read) {
        // Anything else is decoded to a surface (any thread may use one), then copied.
        if (SDL_Surface* rgba = PictureDecoder::Decode(read.bytes, why)) {
            picture->width = rgba->w;
            picture->height = rgba->h;
            picture->rgba.resize(static_cast<size_t>(rgba->w) * rgba->h * 4);
            for (int y = 0; y < rgba->h; ++y)
                std::copy_n(static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch,
                            rgba->w * 4,
                            picture->rgba.data() + static_cast<size_t>(y) * rgba->w * 4);
            SDL_FreeSurface(rgba);
            loaded = true;
        }
    }
    if (!loaded) {
        if (failedPaths.insert(full).second)
            problems.push_back("cannot load picture " + full + " for a capture: " + why +
                               "; drawing a placeholder");
        return PictureFor(TextureRef::Pixels(placeholder), {}, passage);
    }
    files[full] = picture;
    return picture.get();
}

const PixelImage* SoftwareRasterizer::PictureFor(const TextureRef& ref, const std::string& assetDir,
                                                 FrameGate::Passage& passage) {
    if (ref.file != 0) {
        if (byFileDir != assetDir) {
            byFile.clear();
            byFileDir = assetDir;
        }
        if (auto it = byFile.find(ref.file); it != byFile.end()) return it->second;
        const std::string path = ref.Path();
        const PixelImage* picture =
            FilePicture(path[0] == '/' ? path : assetDir + "/" + path, passage);
        byFile[ref.file] = picture;
        return picture;
    }
    const PixelImage* p = ref.pixels.get();
    // Missing or damaged pixels draw white, as on the screen.
    if (!p || p->width <= 0 || p->height <= 0 ||
        p->rgba.size() < static_cast<size_t>(p->width) * p->height * 4)
        return nullptr;
    return p;
}

void SoftwareRasterizer::FillTriangle(Point p0, Point p1, Point p2, const PixelImage* picture,
                                      Area area, PixelImage& out, FrameGate::Passage& passage) {
    float twice = (p1.x - p0.x) * (p2.y - p0.y) - (p1.y - p0.y) * (p2.x - p0.x);
    if (twice == 0 || !std::isfinite(twice)) return;
    if (twice < 0) {
        std::swap(p1, p2);
        twice = -twice;
    }
    float minX = std::min({p0.x, p1.x, p2.x}), maxX = std::max({p0.x, p1.x, p2.x});
    float minY = std::min({p0.y, p1.y, p2.y}), maxY = std::max({p0.y, p1.y, p2.y});
    // Pixels whose centres can lie inside, within the allowed area.
    int x0 = std::max(area.x0, static_cast<int>(std::floor(std::max(minX - 0.5f, -1.0f))));
    int x1 = std::min(area.x1, static_cast<int>(std::ceil(std::min(maxX + 0.5f, 1e6f))));
    int y0 = std::max(area.y0, static_cast<int>(std::floor(std::max(minY - 0.5f, -1.0f))));
    int y1 = std::min(area.y1, static_cast<int>(std::ceil(std::min(maxY + 0.5f, 1e6f))));
    if (x0 >= x1 || y0 >= y1) return;

    // Edge e is opposite vertex e; its function is positive inside and is that vertex's weight
    // times twice the area.
    const Point* v[3] = {&p0, &p1, &p2};
    float ex[3], ey[3];
    bool topLeft[3];
    for (int e = 0; e < 3; ++e) {
        const Point& a = *v[(e + 1) % 3];
        const Point& b = *v[(e + 2) % 3];
        ex[e] = b.x - a.x;
        ey[e] = b.y - a.y;
        topLeft[e] = TopLeft(ex[e], ey[e]);
    }
    float inv = 1.0f / twice;
    constexpr float kByte = 1.0f / 255.0f;
    for (int y = y0; y < y1; ++y) {
        if (!area.HasRow(y)) continue;
        passage.Pass();
        float py = y + 0.5f;
        // The row's span from the edges' lines, a pixel wider each side: the exact test per
        // pixel below decides the ends.
        float lo = static_cast<float>(x0), hi = static_cast<float>(x1);
        bool empty = false;
        for (int e = 0; e < 3; ++e) {
            const Point& a = *v[(e + 1) % 3];
            float c = ex[e] * (py - a.y) + ey[e] * a.x;  // the edge is c - ey * px
            if (ey[e] > 0)
                hi = std::min(hi, c / ey[e] + 1.0f);
            else if (ey[e] < 0)
                lo = std::max(lo, c / ey[e] - 1.0f);
            else
                empty = empty || c < 0;
        }
        if (empty || !(lo < hi)) continue;
        int xs = std::max(x0, static_cast<int>(std::floor(lo))),
            xe = std::min(x1, static_cast<int>(std::ceil(hi)));
        std::uint8_t* row = out.rgba.data() + static_cast<size_t>(y) * out.width * 4;
        for (int x = xs; x < xe; ++x) {
            float px = x + 0.5f;
            float w[3];
            bool inside = true;
            for (int e = 0; e < 3 && inside; ++e) {
                const Point& a = *v[(e + 1) % 3];
                w[e] = ex[e] * (py - a.y) - ey[e] * (px - a.x);
                inside = w[e] > 0 || (w[e] == 0 && topLeft[e]);
            }
            if (!inside) continue;
            float b0 = w[0] * inv, b1 = w[1] * inv, b2 = 1.0f - b0 - b1;
            float alpha = b0 * p0.a + b1 * p1.a + b2 * p2.a;
            float src[3] = {1, 1, 1};
            if (picture) {
                std::uint32_t texel = Sample(*picture, b0 * p0.u + b1 * p1.u + b2 * p2.u,
                                             b0 * p0.v + b1 * p1.v + b2 * p2.v);
                std::uint8_t c[4];  // the bytes in memory order, whatever the machine's
                std::memcpy(c, &texel, 4);
                // Most of a sprite's box is clear: it costs nothing more.
                if (c[3] == 0) continue;
                alpha *= c[3] * kByte;
                for (int i = 0; i < 3; ++i) src[i] = c[i] * kByte;
            }
            src[0] *= b0 * p0.r + b1 * p1.r + b2 * p2.r;
            src[1] *= b0 * p0.g + b1 * p1.g + b2 * p2.g;
            src[2] *= b0 * p0.b + b1 * p1.b + b2 * p2.b;
            alpha = std::clamp(alpha, 0.0f, 1.0f);
            if (alpha <= 0) continue;
            std::uint8_t* d = row + x * 4;
            // Straight alpha over the target: colour by source alpha, alpha as "over".
            float keep = 1 - alpha;
            for (int i = 0; i < 3; ++i) d[i] = ToByte(src[i] * alpha + d[i] * kByte * keep);
            d[3] = ToByte(alpha + d[3] * kByte * keep);
        }
    }
}

bool SoftwareRasterizer::Render(const DrawList& list, const std::string& assetDir, PixelImage& out,
                                std::string& error) {
    int w = static_cast<int>(list.targetSize.x), h = static_cast<int>(list.targetSize.y);
    if (w <= 0 || h <= 0) {
        error = "the picture has no size";
        return false;
    }
    out.width = w;
    out.height = h;
    // The bands clear their own rows; a buffer of the same size is reused as it is.
    out.rgba.resize(static_cast<size_t>(w) * h * 4);
    // Pictures are looked up (and loaded) here, so the bands below only read.
    std::vector<const PixelImage*> pictures(list.commands.size(), nullptr);
    {
        FrameGate::Passage passage(gate, limit);
        for (size_t i = 0; i < list.commands.size(); ++i) {
            const DrawCommand& cmd = list.commands[i];
            if (cmd.kind == DrawCommand::EKind::Triangles && !cmd.texture.Empty())
                pictures[i] = PictureFor(cmd.texture, assetDir, passage);
        }
    }
    // Stripes of rows on the asked-for threads: each pixel still sees every command in list
    // order, so the picture is the same as drawn in one pass.
    int bands = std::min(threads, 8);
    if (h < 8 * kStripeRows * bands) bands = 1;
    std::vector<std::thread> helpers;
    for (int b = 1; b < bands; ++b)
        helpers.emplace_back([&, b] {
            SetThreadPriority(priority);
            FrameGate::Passage passage(gate, limit);
            DrawBand(list, pictures, {0, 0, w, h, b, bands}, out, passage);
        });
    FrameGate::Passage passage(gate, limit);
    DrawBand(list, pictures, {0, 0, w, h, 0, bands}, out, passage);
    for (std::thread& t : helpers) t.join();
    ++out.version;
    return true;
}

void SoftwareRasterizer::DrawBand(const DrawList& list,
                                  const std::vector<const PixelImage*>& pictures, Area band,
                                  PixelImage& out, FrameGate::Passage& passage) {
    float height = list.targetSize.y;
    static constexpr std::uint8_t kBlack[4] = {0, 0, 0, 255};
    for (int y = band.y0; y < band.y1; ++y) {
        if (!band.HasRow(y)) continue;
        passage.Pass();
        std::uint8_t* row = out.rgba.data() + (static_cast<size_t>(y) * out.width + band.x0) * 4;
        for (int x = band.x0; x < band.x1; ++x, row += 4) std::copy_n(kBlack, 4, row);
    }
    auto within = [&](Area a) {
        return Area{std::max(a.x0, band.x0),
                    std::max(a.y0, band.y0),
                    std::min(a.x1, band.x1),
                    std::min(a.y1, band.y1),
                    band.stripe,
                    band.stripes};
    };
    for (size_t c = 0; c < list.commands.size(); ++c) {
        const DrawCommand& cmd = list.commands[c];
        if (cmd.kind == DrawCommand::EKind::Clear) {
            // Pixels whose centres lie in the area take the colour, unblended.
            const Color& col = cmd.clearColor;
            float top = height - cmd.clip.YMax();
            Area a = within({static_cast<int>(std::ceil(cmd.clip.x - 0.5f)),
                             static_cast<int>(std::ceil(top - 0.5f)),
                             static_cast<int>(std::ceil(cmd.clip.XMax() - 0.5f)),
                             static_cast<int>(std::ceil(top + cmd.clip.height - 0.5f))});
            std::uint8_t fill[4] = {ToByte(col.r), ToByte(col.g), ToByte(col.b), ToByte(col.a)};
            for (int y = a.y0; y < a.y1; ++y) {
                if (a.HasRow(y)) passage.Pass();
                for (int x = a.x0; x < a.x1 && a.HasRow(y); ++x)
                    std::copy_n(fill, 4,
                                out.rgba.data() + (static_cast<size_t>(y) * out.width + x) * 4);
            }
            continue;
        }
        Area area = band;
        if (cmd.clipped) {
            // Whole pixels that the mask touches, rounded outwards as on the screen.
            area = within({static_cast<int>(std::floor(cmd.clip.x)),
                           static_cast<int>(std::floor(height - cmd.clip.YMax())),
                           static_cast<int>(std::ceil(cmd.clip.XMax())),
                           static_cast<int>(std::ceil(height - cmd.clip.y))});
        }
        if (area.x0 >= area.x1 || area.y0 >= area.y1) continue;
        auto point = [&](int index) {
            const Vertex& v = list.vertices[cmd.firstVertex + index];
            return Point{v.position.x,
                         height - v.position.y,
                         std::clamp(v.uv.x, 0.0f, 1.0f),
                         std::clamp(v.uv.y, 0.0f, 1.0f),
                         Quantized(v.color.r),
                         Quantized(v.color.g),
                         Quantized(v.color.b),
                         Quantized(v.color.a)};
        };
        for (int i = 0; i + 2 < cmd.indexCount; i += 3) {
            const int* idx = list.indices.data() + cmd.firstIndex + i;
            if (idx[0] < 0 || idx[1] < 0 || idx[2] < 0 || idx[0] >= cmd.vertexCount ||
                idx[1] >= cmd.vertexCount || idx[2] >= cmd.vertexCount)
                continue;
            FillTriangle(point(idx[0]), point(idx[1]), point(idx[2]), pictures[c], area, out,
                         passage);
        }
    }
}

}  // namespace Platform::Sdl
