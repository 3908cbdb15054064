// Putting a photo from the device's gallery on the cake: asks the photo picker for one picture,
// has it decoded off the main thread, scales it to a fixed width keeping its proportions and
// announces it (SpawnImage) for the cake to show. One instance, kept across scenes. It also
// carries the gallery's permission calls and a plain share, which no screen uses.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "framework/Singleton.h"
#include "platform/ImagePicker.h"
#include "platform/engine/screen/Texture.h"

namespace Game {

class ImageUtils : public PFramework::HardSingleton<ImageUtils> {
public:
    // The largest side a scaled photo may have, pixels: a photo of extreme proportions is
    // squeezed to it rather than made into an image of gigabytes.
    static constexpr int kMaxScaledSide = 4096;

    struct Size {
        int x = 512;  // the width a photo is scaled to
        int y = 512;  // not used
    };

    // Bound to the upload button: opens the picker for one picture ("image/*").
    void PickImage();
    // The picker's answer: nothing for none (cancelled); otherwise the picture is decoded and,
    // when it can be, scaled and announced. A file that cannot be loaded is logged and dropped,
    // and so is a photo that arrives after its scene was left.
    void CreateSpriteRender(const std::optional<std::string>& path);
    // A new w×h image sampled bilinearly from `source` at each target pixel's lower-left corner
    // (edges clamped); null for an empty source or size.
    static std::shared_ptr<Platform::PixelImage> ScaleTexture(const Platform::PixelImage& source,
                                                              int targetWidth, int targetHeight);
    // The height a photo of that size is scaled to at `targetWidth` (at least 1, at most
    // kMaxScaledSide).
    static int TargetHeight(int targetWidth, int width, int height);

    bool HavePermission();
    void RequestPermissionAsynchronously(Platform::EPermissionType permissionType,
                                         Platform::EMediaType mediaTypes);
    void Share(const std::string& filePath);
    // Does nothing: pictures reach the gallery from the collection.
    void AddToGallary(const std::string&) {}

    // Scene data.
    Size maxSize;
    std::string localmageTemplate;

protected:
    void OnDestroy() override;

private:
    void OnLoaded(const std::string& path, std::shared_ptr<const Platform::PixelImage> texture);

    int _pending = 0;  // the decode in progress (a newer pick replaces it)
    int _scene = 0;    // the scene that asked for it: a photo never reaches another visit
};

}  // namespace Game
