// contactsheet OUT.png [ASSET_DIR]: lays every PNG under ASSET_DIR/art out in one labelled grid on
// a light background, so the whole art set can be reviewed in one picture. A development tool:
// it works on plain SDL surfaces and needs no window or display.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Collects the PNG paths, sorts them, and draws each into its own cell of one large surface that
// is finally saved as a PNG. For each file main paints a checkerboard, loads and converts the
// picture, has BlitFitted shrink and blend it over the squares, and has DrawText add the path and
// pixel size. The checkerboard must be painted before the picture, because blending reads the
// pixels already on the sheet. A picture that fails to load gets a note in its cell and does not
// stop the run.
constexpr int kBox = 200;    // each picture is fitted into a kBox square
constexpr int kCellW = 230;  // cell width, room for the label
constexpr int kCellH = 250;
// The sheet's width is fixed by this; only its height grows with the number of files.
constexpr int kColumns = 12;
constexpr int kMargin = 16;

// Area-averaging downscale (premultiplied), so thin outlines survive the thumbnail; SDL's own
// scaled blit is nearest-neighbour and would make the review misleading.
void BlitFitted(SDL_Surface* src, SDL_Surface* dst, int x0, int y0) {
    // The cap of 1.0 keeps small pictures at their own size. An 800 by 400 picture gets 0.25 and
    // becomes 200 by 100, centred with 50 pixels free above and below.
    double scale = std::min(1.0, std::min(double(kBox) / src->w, double(kBox) / src->h));
    // At least one pixel each way: 4000 by 10 scales by 0.05, which would otherwise truncate the
    // height to 0.
    int w = std::max(1, int(src->w * scale)), h = std::max(1, int(src->h * scale));
    int ox = x0 + (kBox - w) / 2, oy = y0 + (kBox - h) / 2;
    auto* sp = static_cast<Uint8*>(src->pixels);
    auto* dp = static_cast<Uint8*>(dst->pixels);
    for (int y = 0; y < h; ++y) {
        // The source rows averaged into row y. At scale 0.25, row 3 takes source rows 12 to 15.
        // The lower limit of sy0 + 1 guarantees one row, so n is never 0 below.
        int sy0 = int(y / scale), sy1 = std::max(sy0 + 1, std::min(src->h, int((y + 1) / scale)));
        for (int x = 0; x < w; ++x) {
            int sx0 = int(x / scale),
                sx1 = std::max(sx0 + 1, std::min(src->w, int((x + 1) / scale)));
            double r = 0, g = 0, b = 0, a = 0;
            int n = 0;
            for (int sy = sy0; sy < sy1; ++sy) {
                for (int sx = sx0; sx < sx1; ++sx) {
                    Uint8 cr, cg, cb, ca;
                    // The step of 4 bytes per pixel relies on main having converted the picture to
                    // ARGB8888.
                    Uint32 px = *reinterpret_cast<Uint32*>(sp + sy * src->pitch + sx * 4);
                    SDL_GetRGBA(px, src->format, &cr, &cg, &cb, &ca);
                    // Colours are weighted by alpha so that the hidden colour of transparent
                    // pixels does not bleed into the edges.
                    r += cr * ca;
                    g += cg * ca;
                    b += cb * ca;
                    a += ca;
                    ++n;
                }
            }
            auto* d = reinterpret_cast<Uint32*>(dp + (oy + y) * dst->pitch + (ox + x) * 4);
            Uint8 dr, dg, db;
            SDL_GetRGB(*d, dst->format, &dr, &dg, &db);
            // Mean coverage of the block: two opaque and two clear pixels give 0.5.
            double alpha = a / (255.0 * n);
            auto mix = [&](double sum, Uint8 under) {
                // Dividing by the alpha sum undoes the weighting, and a fully clear block would
                // divide by zero. A colour of 200 at alpha 0.5 over 100 gives 150.
                double c = a > 0 ? sum / a : 0;
                return Uint8(std::clamp(c * alpha + under * (1 - alpha), 0.0, 255.0));
            };
            *d = SDL_MapRGB(dst->format, mix(r, dr), mix(g, dg), mix(b, db));
        }
    }
}

// Centres the text on cx with its top at y. A label that cannot be rendered is left out without
// stopping the sheet.
void DrawText(TTF_Font* font, SDL_Surface* dst, const std::string& text, int cx, int y) {
    SDL_Surface* label = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{60, 50, 70, 255});
    if (!label) return;
    SDL_Rect at{cx - label->w / 2, y, label->w, label->h};
    SDL_BlitSurface(label, nullptr, dst, &at);
    SDL_FreeSurface(label);
}

}  // namespace

// Returns 2 for wrong usage, 1 for a setup, load or save failure, and 0 only when every picture
// was drawn and the sheet was written.
int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: contactsheet OUT.png [ASSET_DIR]\n");
        return 2;
    }
    fs::path assets = argc > 2 ? fs::path(argv[2]) : fs::path(CAKEDAY_ASSET_DIR);
    std::vector<fs::path> files;
    std::error_code ec;
    // The error_code forms report a missing or unreadable folder through ec instead of throwing,
    // and the loop ends on it.
    for (auto it = fs::recursive_directory_iterator(assets / "art", ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        if (it->is_regular_file() && it->path().extension() == ".png") files.push_back(it->path());
    }
    if (ec || files.empty()) {
        std::fprintf(stderr, "contactsheet: no pictures under %s/art\n", assets.c_str());
        return 1;
    }
    // Directory order is unspecified; sorting keeps the sheet's layout the same between runs.
    std::sort(files.begin(), files.end());

    if (SDL_Init(0) != 0 || TTF_Init() != 0 || IMG_Init(IMG_INIT_PNG) == 0) {
        std::fprintf(stderr, "contactsheet: SDL init failed: %s\n", SDL_GetError());
        return 1;
    }
    TTF_Font* font = TTF_OpenFont((assets / "fonts" / "Quicksand-Bold.ttf").c_str(), 13);
    if (!font) {
        std::fprintf(stderr, "contactsheet: no font in %s/fonts: %s\n", assets.c_str(),
                     TTF_GetError());
        return 1;
    }
    // Rounds up, so a partly filled last row gets its space: 24 files need 2 rows, 25 need 3.
    int rows = int((files.size() + kColumns - 1) / kColumns);
    SDL_Surface* sheet =
        SDL_CreateRGBSurfaceWithFormat(0, kMargin * 2 + kColumns * kCellW,
                                       kMargin * 2 + rows * kCellH, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(sheet, nullptr, SDL_MapRGB(sheet->format, 250, 247, 242));
    int failures = 0;
    for (size_t i = 0; i < files.size(); ++i) {
        // Cells fill left to right, then down. Index 13 is column 1, row 1, at x 246 and y 266.
        int x = kMargin + int(i % kColumns) * kCellW, y = kMargin + int(i / kColumns) * kCellH;
        int bx = x + (kCellW - kBox) / 2;
        // A soft checkerboard behind each picture, so white and transparent parts both show.
        for (int cy = 0; cy < kBox; cy += 20) {
            for (int cx = 0; cx < kBox; cx += 20) {
                bool dark = ((cx + cy) / 20) % 2;
                SDL_Rect r{bx + cx, y + cy, 20, 20};
                SDL_FillRect(sheet, &r,
                             dark ? SDL_MapRGB(sheet->format, 226, 224, 230)
                                  : SDL_MapRGB(sheet->format, 240, 239, 244));
            }
        }
        std::string rel = fs::relative(files[i], assets).generic_string();
        SDL_Surface* raw = IMG_Load(files[i].c_str());
        SDL_Surface* pic =
            raw ? SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
        if (!pic) {
            std::fprintf(stderr, "contactsheet: cannot load %s: %s\n", rel.c_str(), IMG_GetError());
            ++failures;
            DrawText(font, sheet, "(cannot load)", x + kCellW / 2, y + kBox / 2);
        } else {
            BlitFitted(pic, sheet, bx, y);
            DrawText(font, sheet, std::to_string(pic->w) + " x " + std::to_string(pic->h),
                     x + kCellW / 2, y + kBox + 18);
        }
        DrawText(font, sheet, rel, x + kCellW / 2, y + kBox + 2);
        // SDL_FreeSurface accepts null, so this also serves the failed loads.
        SDL_FreeSurface(pic);
        SDL_FreeSurface(raw);
    }
    int rc = IMG_SavePNG(sheet, argv[1]) == 0 ? 0 : 1;
    if (rc)
        std::fprintf(stderr, "contactsheet: cannot write %s: %s\n", argv[1], IMG_GetError());
    else
        std::printf("%s: %zu pictures\n", argv[1], files.size());
    SDL_FreeSurface(sheet);
    TTF_CloseFont(font);
    TTF_Quit();
    IMG_Quit();
    SDL_Quit();
    // A load failure still gives a non-zero exit code although the sheet has been saved, so
    // scripts notice it.
    return rc != 0 || failures > 0 ? 1 : 0;
}
