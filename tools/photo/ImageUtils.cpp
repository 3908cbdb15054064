// Picking, decoding, scaling and announcing the photo.
#include "tools/photo/ImageUtils.h"

#include <algorithm>
#include <cmath>

#include "framework/Messenger.h"
#include "platform/ImageLoader.h"
#include "platform/Share.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "tools/photo/ConvertToSpriteExtensiton.h"

namespace Game {

namespace {
// The decode is asked for at most twice the target width (the loader averages down on the
// way, so a large photo is never held whole), and no taller than the loader reads at all.
constexpr int kDecodeWidthFactor = 2;
constexpr int kDecodeMaxHeight = 8192;
}  // namespace

// Opens the picker and returns at once. The answer comes later through the callback, which holds a
// Ref to this component instead of a bare pointer, so an answer that arrives after the component
// is gone is ignored.
void ImageUtils::PickImage() {
    Platform::EPermission state = Platform::ImagePicker::PickImage(
        "", "image/*",
        [self = Platform::Ref<ImageUtils>(this)](const std::optional<std::string>& path) {
            // An empty path (nothing picked) is passed on too; CreateSpriteRender filters it out.
            if (self) self->CreateSpriteRender(path);
        });
    Platform::Log::Info(std::string("Permission result: ") + Platform::ToString(state));
}

// Starts the decode and returns; the result arrives in OnLoaded. At most one decode is tracked, by
// its id in _pending.
void ImageUtils::CreateSpriteRender(const std::optional<std::string>& path) {
    if (!path) return;
    // Without a positive width there is nothing to scale to, and the decode width below, a
    // multiple of it, would be zero or negative.
    if (maxSize.x <= 0) {
        Platform::Log::Warning("ImageUtils: no photo width is set; the photo is not imported");
        return;
    }
    // The newest pick wins: the decode still running is cancelled before its id is overwritten, as
    // the id is what cancelling needs.
    if (_pending) Platform::ImageLoader::Cancel(_pending);
    // Remembered now and compared in OnLoaded, because the component outlives scene changes while
    // the decode runs.
    _scene = Platform::Engine::Current().Scenes().GetActiveScene().handle;
    std::string file = *path;
    // With maxSize.x at 512 the loader is asked for at most 1024 pixels of width; the exact size
    // is made afterwards by ScaleTexture.
    _pending =
        Platform::ImageLoader::Load(file, maxSize.x * kDecodeWidthFactor, kDecodeMaxHeight,
                                    [self = Platform::Ref<ImageUtils>(this),
                                     file](std::shared_ptr<const Platform::PixelImage> texture) {
                                        if (self) self->OnLoaded(file, std::move(texture));
                                    });
}

void ImageUtils::OnLoaded(const std::string& path,
                          std::shared_ptr<const Platform::PixelImage> texture) {
    // The decode is over whatever its result, so the id is cleared before the early returns below;
    // otherwise a later pick or OnDestroy would cancel a finished load.
    _pending = 0;
    if (Platform::Engine::Current().Scenes().GetActiveScene().handle != _scene) {
        Platform::Log::Info("ImageUtils: the scene changed while " + path +
                            " was loading; it is dropped");
        return;
    }
    // A failed decode arrives as null or as an image without a size. Both end here, so
    // TargetHeight and ScaleTexture get positive source sides.
    if (!texture || texture->width <= 0 || texture->height <= 0) {
        Platform::Log::Warning("Couldn't load texture from " + path);
        return;
    }
    int width = maxSize.x;
    int height = TargetHeight(width, texture->width, texture->height);
    auto scaled = ScaleTexture(*texture, width, height);
    if (!scaled) {
        Platform::Log::Warning("Couldn't load texture from " + path);
        return;
    }
    // The scaled pixels are handed over, not copied; `scaled` is empty after this call.
    Messenger::Broadcast<Platform::SpritePtr>(
        GameEvent::SpawnImage, ConvertToSpriteExtensiton::ConvertToSprite(std::move(scaled)));
}

// Keeps the proportions at the new width: 1024x768 at width 512 gives 512 / 1024 * 768 = 384. A
// size that is zero or negative gives 1, so the result is a usable height in every case.
int ImageUtils::TargetHeight(int targetWidth, int width, int height) {
    if (targetWidth <= 0 || width <= 0 || height <= 0) return 1;
    // Divided as a double: in integers 512 / 1024 would already be 0.
    double exact = static_cast<double>(targetWidth) / width * height;
    // Tested before the cast to int, so a huge value never reaches it. A 100x2000 photo at width
    // 512 would be 10240 tall and becomes 4096, which changes its proportions.
    if (exact > kMaxScaledSide) {
        Platform::Log::Warning("ImageUtils: a " + std::to_string(width) + "x" +
                               std::to_string(height) + " photo would be " +
                               std::to_string(static_cast<long long>(exact)) +
                               " pixels tall; it is squeezed to " + std::to_string(kMaxScaledSide));
        return kMaxScaledSide;
    }
    // The fraction is cut off, and a very flat photo still keeps one row: 5000x4 at width 512
    // comes to about 0.41, which would be 0 without the max.
    return std::max(1, static_cast<int>(exact));
}

// Each target pixel is mapped back into the source and blended from the four texels around that
// point, first along x and then along y. The source is left untouched.
std::shared_ptr<Platform::PixelImage> ImageUtils::ScaleTexture(const Platform::PixelImage& source,
                                                               int targetWidth, int targetHeight) {
    const int sw = source.width, sh = source.height;
    // The byte count is checked against the stated size, four bytes to a pixel, since the sampling
    // below indexes the buffer without further checks. It is computed in size_t so large sides do
    // not overflow int.
    if (sw <= 0 || sh <= 0 || targetWidth <= 0 || targetHeight <= 0 ||
        source.rgba.size() < static_cast<size_t>(sw) * static_cast<size_t>(sh) * 4)
        return nullptr;
    auto out = std::make_shared<Platform::PixelImage>();
    out->width = targetWidth;
    out->height = targetHeight;
    out->rgba.resize(static_cast<size_t>(targetWidth) * static_cast<size_t>(targetHeight) * 4);
    // Rows are counted from the bottom, as the sampling coordinates are; the pixels are stored
    // from the top.
    auto texel = [&](int x, int yFromBottom) {
        // Points half a texel outside the image take the nearest edge texel, which also keeps the
        // index inside the buffer.
        x = std::clamp(x, 0, sw - 1);
        // Flips the row for storage: with sh = 4, bottom row 0 is stored row 3.
        int y = sh - 1 - std::clamp(yFromBottom, 0, sh - 1);
        return &source.rgba[(static_cast<size_t>(y) * sw + static_cast<size_t>(x)) * 4];
    };
    const long long count = static_cast<long long>(targetWidth) * targetHeight;
    for (long long i = 0; i < count; ++i) {
        int column = static_cast<int>(i % targetWidth);
        int row = static_cast<int>(i / targetWidth);
        // The target pixel's lower-left corner in the source, texel centres at half steps.
        double x = static_cast<double>(column) / targetWidth * sw - 0.5;
        // Halving 1024 rows to 512, row 1 gives 1 / 512 * 1024 - 0.5 = 1.5, an even mix of source
        // rows 1 and 2. Row 0 gives -0.5.
        double y = static_cast<double>(row) / targetHeight * sh - 0.5;
        // Floor is needed for the negative case: -0.5 gives -1 with a fraction of 0.5, while a
        // plain cast would give 0 and a fraction of -0.5. The fractions therefore stay from 0 up
        // to 1.
        int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
        double fx = x - x0, fy = y - y0;
        const std::uint8_t* a = texel(x0, y0);
        const std::uint8_t* b = texel(x0 + 1, y0);
        const std::uint8_t* c = texel(x0, y0 + 1);
        const std::uint8_t* d = texel(x0 + 1, y0 + 1);
        // The target is stored from the top as well, so its row is flipped in the same way as the
        // source's.
        std::uint8_t* dst = &out->rgba[(static_cast<size_t>(targetHeight - 1 - row) * targetWidth +
                                        static_cast<size_t>(column)) *
                                       4];
        for (int k = 0; k < 4; ++k) {
            double bottom = a[k] + (b[k] - a[k]) * fx;
            double top = c[k] + (d[k] - c[k]) * fx;
            // A blend with fractions between 0 and 1 cannot leave the range of its four bytes, so
            // the rounded value fits in a byte.
            dst[k] = static_cast<std::uint8_t>(std::lround(bottom + (top - bottom) * fy));
        }
    }
    out->version = 1;
    return out;
}

// Asks about reading images, and anything other than Granted counts as no.
bool ImageUtils::HavePermission() {
    return Platform::ImagePicker::CheckPermission(Platform::EPermissionType::Read,
                                                  Platform::EMediaType::Image) ==
           Platform::EPermission::Granted;
}

// The result is logged and not kept; HavePermission asks the picker again.
void ImageUtils::RequestPermissionAsynchronously(Platform::EPermissionType permissionType,
                                                 Platform::EMediaType mediaTypes) {
    Platform::ImagePicker::RequestPermission(
        permissionType, mediaTypes, [](Platform::EPermission result) {
            Platform::Log::Info(std::string("Permission result: ") + Platform::ToString(result));
        });
}

void ImageUtils::Share(const std::string& filePath) {
    // The share sheet does not say which app was chosen.
    Platform::Share::ShareFile(filePath, "Subject goes here", "Hello world!", [](bool shared) {
        Platform::Log::Info(std::string("Share result: ") + (shared ? "Shared" : "NotShared") +
                            ", selected app: ");
    });
}

// The component may go while a decode is running; cancelling it here leaves no load working for a
// photo nobody will take.
void ImageUtils::OnDestroy() {
    PFramework::HardSingleton<ImageUtils>::OnDestroy();
    if (_pending) Platform::ImageLoader::Cancel(_pending);
    _pending = 0;
}

}  // namespace Game
