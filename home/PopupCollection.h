// The collection: every captured picture, oldest first, two to a row, each with share, save and
// delete; with native ads on, the first row is the ad row. Opening shows the loading indicator,
// starts loading after 1 s and fades the list in once the last picture is there. Pictures are
// decoded off the main thread at the size their cell shows them, in list order; each opening
// decodes them again.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "home/CollectionSCData.h"
#include "home/PopupBase.h"
#include "platform/Math.h"
#include "platform/engine/Ref.h"
#include "platform/engine/ui/ScrollList.h"

namespace Platform {
class CanvasGroup;
}

namespace Game {

class PopupCollection : public PopupBase, public Platform::IScrollListDataSource {
public:
    static constexpr float kRowHeight = 410;
    static constexpr float kLoadDelay = 1.0f;
    static constexpr float kFadeTime = 0.1f;
    static constexpr float kPixelsPerUnit = 16;

    // The list's content; an entry may be none (the ad row's slots).
    std::vector<std::shared_ptr<CollectionSCData>> _data;
    Platform::Ref<Platform::ScrollList> scroller;
    std::string rowViewTemplate;
    Platform::Ref<Platform::CanvasGroup> canvasContent;
    Platform::Ref<Platform::CanvasGroup> canvasLoaing;
    int numberOfCellsPerRow = 2;
    // The size a cell shows its picture at, in layout units (scene data).
    Platform::Vector2 cellPictureSize{400, 250};

    // Loads the picture at `path` (joined with the data folder unless absolute) fitted inside
    // width×height pixels (0 × 0: full size), decoded off the main thread; `done` gets none when
    // the file is missing or unreadable. Returns the request (for ImageLoader::Cancel), 0 when
    // there is no file.
    static int LoadSprite(const std::string& path, int width, int height,
                          std::function<void(Platform::SpritePtr)> done);
    static std::string FullPath(const std::string& path);

    void LoadData();
    void OnShare(int dataIndex);
    void OnSave(int dataIndex);
    void OnDelete(int dataIndex);
    void Colse();
    // The list has been filled and faded in.
    bool Loaded() const { return loaded; }

    int NumberOfRows(Platform::ScrollList& list) override;
    float RowSize(Platform::ScrollList& list, int row) override { return kRowHeight; }
    Platform::SceneObject* RowView(Platform::ScrollList& list, int row) override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    Platform::Routine Load();
    bool NativeAdsOn() const;
    void CancelLoads();
    bool built = false;
    bool loaded = false;
    bool nativeOn = false;
    std::vector<int> requests;
};

}  // namespace Game
