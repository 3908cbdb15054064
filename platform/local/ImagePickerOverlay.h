// The folder picker's own screen, drawn over whatever the game shows: a card with the gallery
// folder's pictures as thumbnails in a scrolling grid (decoded off the main thread at thumbnail
// size) and a cancel button. A tap on a thumbnail answers with its path, cancel or the back key
// with none; an overlay destroyed with its scene before an answer answers none.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/ImagePicker.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/screen/Image.h"
#include "platform/engine/screen/Sprite.h"
#include "platform/engine/ui/ScrollList.h"

namespace Platform {

// The pictures and font the picker's screen is drawn with (asset paths). Without pictures the card
// and buttons are plain rectangles; sliced pictures give them the host's own rounded look.
struct ImagePickerLook {
    std::string font = "fonts/Quicksand-Bold.ttf";  // the font the assets ship
    std::string card;                               // nine-slice picture of the card
    std::string button;                             // nine-slice picture of buttons and cells
};

class ImagePickerOverlay : public Component, public IScrollListDataSource {
public:
    static constexpr int kSortingOrder = 2000;  // above the game's popups and scene cover
    static constexpr int kColumns = 3;
    static constexpr float kRowHeight = 300;
    static constexpr int kThumbnailPixels = 256;
    static constexpr const char* kObjectName = "ImagePicker";

    // Builds the overlay in the active scene over `pictures` (absolute paths) of `folder`;
    // `done` hears the answer once.
    static ImagePickerOverlay& Open(const std::string& folder, std::vector<std::string> pictures,
                                    ImagePicked done, const ImagePickerLook& look = {});
    // The open overlay, or nullptr.
    static ImagePickerOverlay* Current();

    // A thumbnail's press: answers with that picture (an index outside the list is ignored).
    void Choose(int index);
    void Cancel();

    const std::vector<std::string>& Pictures() const { return _pictures; }
    // The thumbnail of picture `index` once decoded (null before, or when it cannot be read).
    SpritePtr Thumbnail(int index) const;
    Ref<ScrollList> List() const { return _list; }
    Ref<SceneObject> CancelButton() const { return _cancel; }

    int NumberOfRows(ScrollList& list) override;
    float RowSize(ScrollList& list, int row) override { return kRowHeight; }
    SceneObject* RowView(ScrollList& list, int row) override;

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    class Cell;
    void Build(const std::string& folder, const ImagePickerLook& look);
    SceneObject& BuildRow(Node* parent);
    Image& Paint(SceneObject& object, Color color, const std::string& sliced,
                 bool takesHits = true);
    void RequestThumbnails();
    void ShowThumbnail(int index, SpritePtr sprite);
    void Answer(std::optional<std::string> path);

    std::vector<std::string> _pictures;
    std::vector<SpritePtr> _thumbnails;
    std::vector<int> _requests;
    std::vector<Ref<Cell>> _cells;
    ImagePicked _done;
    ImagePickerLook _look;
    bool _answered = false;
    Ref<ScrollList> _list;
    Ref<SceneObject> _cancel;
};

}  // namespace Platform
