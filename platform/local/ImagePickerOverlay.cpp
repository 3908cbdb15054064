// The folder picker's screen, laid out in 1080x1920 reference units.
#include "platform/local/ImagePickerOverlay.h"

#include <utility>

#include "platform/ImageLoader.h"
#include "platform/Input.h"
#include "platform/engine/Log.h"
#include "platform/engine/MainThread.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/screen/Mask.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/UiRects.h"
#include "platform/local/LocalOverlay.h"

namespace Platform {

namespace {

// Shows a folder's pictures in a scrolling grid and gives one answer to the caller. Open fills in
// the state and builds the card, then Start connects the list to this data source and asks for
// every thumbnail. Rows are reused while scrolling, so each cell holds the index of the picture it
// shows now, and decoded thumbnails are kept by index for both RowView and ShowThumbnail to draw
// from. Choose and Cancel both end in Answer, which destroys the overlay; OnDestroy covers the
// case where no answer was given.
constexpr Vector2 kCardSize{960, 1560};
constexpr float kListTop = 250;     // from the card's top: the title and the folder above
constexpr float kListBottom = 210;  // from the card's bottom: the cancel button below
constexpr float kListSide = 40;
constexpr float kCellGap = 12;
const Color kDim{0.20f, 0.12f, 0.22f, 0.6f};
const Color kCard{1.0f, 0.99f, 0.97f, 1};
const Color kCellBack{0.95f, 0.92f, 0.96f, 1};
const Color kInk{0.33f, 0.22f, 0.38f, 1};
const Color kQuiet{0.55f, 0.48f, 0.58f, 1};
const Color kCancelColor{1.00f, 0.80f, 0.86f, 1};

// Holds the overlay opened last. Nothing here clears it on closing: Current() relies on the
// reference coming up empty once the overlay is gone.
Ref<ImagePickerOverlay>& OpenOverlay() {
    static Ref<ImagePickerOverlay> open;
    return open;
}

// A picture not decoded yet draws nothing (an image without one would be a plain rectangle).
void ShowSprite(Image& image, SpritePtr sprite) {
    image.SetEnabled(sprite != nullptr);
    image.SetSprite(std::move(sprite));
}

}  // namespace

// One thumbnail of the grid: the picture it shows now (-1 for none) and its image.
class ImagePickerOverlay::Cell : public Component {
public:
    // RowView rewrites this each time the row is reused, so it must be read when needed and not
    // remembered.
    int index = -1;
    Ref<Image> thumbnail;
    Ref<SceneObject> content;
};

// An empty picture name gives a plain rectangle, so slicing and its border scale are set only when
// there is a picture.
Image& ImagePickerOverlay::Paint(SceneObject& object, Color color, const std::string& sliced,
                                 bool takesHits) {
    Image& image = UiRects::AddImage(object, sliced, color, !sliced.empty(), takesHits);
    if (!sliced.empty()) image.SetPixelsPerUnitMultiplier(1.5f);
    return image;
}

ImagePickerOverlay& ImagePickerOverlay::Open(const std::string& folder,
                                             std::vector<std::string> pictures, ImagePicked done,
                                             const ImagePickerLook& look) {
    // The picker closes with the scene it opened over (and answers none then).
    SceneObject& root = LocalOverlay::ScreenCanvas(kObjectName, kSortingOrder, false);
    auto& overlay = root.AddComponent<ImagePickerOverlay>();
    // All of this must be in place before Start runs: RowView reads _thumbnails at the same
    // indices as _pictures without a check of its own, so both must have the same length.
    overlay._pictures = std::move(pictures);
    overlay._thumbnails.resize(overlay._pictures.size());
    overlay._done = std::move(done);
    overlay._look = look;
    overlay.Build(folder, look);
    OpenOverlay() = &overlay;
    return overlay;
}

ImagePickerOverlay* ImagePickerOverlay::Current() {
    return OpenOverlay().Get();
}

void ImagePickerOverlay::Build(const std::string& folder, const ImagePickerLook& look) {
    Node* root = &GetNode();
    // The dim layer takes every touch, so nothing under the picker reacts while it is up.
    Paint(UiRects::Fill("Dim", root, {-200, -200}), kDim, "");
    SceneObject& card = UiRects::Centered("Card", root, {0.5f, 0.5f}, {0, 0}, kCardSize);
    Paint(card, kCard, look.card);
    Node* c = &card.GetNode();
    LocalOverlay::Write(UiRects::Make("Title", c, {0, 1}, {1, 1}, {0.5f, 1}, {0, -50}, {-80, 90}),
                        "Choose a photo", 64, kInk, look.font);
    LocalOverlay::Write(UiRects::Make("Folder", c, {0, 1}, {1, 1}, {0.5f, 1}, {0, -150}, {-80, 60}),
                        folder, 30, kQuiet, look.font);

    // The centre shifts by half the difference of the margins. On the 960x1560 card the list is
    // 880x1100 and sits (210 - 250) / 2 = -20 from the centre, which leaves 250 above it and 210
    // below.
    SceneObject& list =
        UiRects::Make("List", c, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, (kListBottom - kListTop) * 0.5f},
                      {-2 * kListSide, -(kListTop + kListBottom)});
    // Zero alpha shows nothing, but the rectangle still takes touches over the whole list, gaps
    // between cells included.
    Paint(list, {1, 1, 1, 0}, "");
    list.AddComponent<Mask>().SetShowMaskGraphic(false);
    _list = &list.AddComponent<ScrollList>();
    if (_pictures.empty())
        LocalOverlay::Write(UiRects::Fill("Empty", &list.GetNode()),
                            "No pictures here yet.\nPut PNG or JPEG pictures\nin the folder above.",
                            44, kQuiet, look.font);

    SceneObject& cancel =
        UiRects::Make("Cancel", c, {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 50}, {420, 130});
    Paint(cancel, kCancelColor, look.button);
    LocalOverlay::Write(UiRects::Fill("Label", &cancel.GetNode()), "Cancel", 52, kInk, look.font);
    auto& button = cancel.AddComponent<Button>();
    button.onClick.Connect([this] { Cancel(); });
    _cancel = &cancel;
}

void ImagePickerOverlay::Start() {
    if (_list) {
        // The source comes before the reload, so the list has something to ask for its rows.
        _list->SetDataSource(this);
        _list->Reload(false);
    }
    RequestThumbnails();
}

// Every picture is requested at once, not just those in view. The ids stay in _requests until
// OnDestroy cancels them, and the callback holds a Ref instead of a bare pointer, so a result
// arriving after the overlay is gone is ignored.
void ImagePickerOverlay::RequestThumbnails() {
    Ref<ImagePickerOverlay> self(this);
    for (size_t i = 0; i < _pictures.size(); ++i) {
        int index = static_cast<int>(i);
        _requests.push_back(ImageLoader::Load(
            _pictures[i], kThumbnailPixels, kThumbnailPixels,
            [self, index](std::shared_ptr<const PixelImage> pixels) {
                if (!self || !pixels) return;
                self->ShowThumbnail(index, Sprites::FromPixels(std::move(pixels)));
            }));
    }
}

void ImagePickerOverlay::ShowThumbnail(int index, SpritePtr sprite) {
    if (index < 0 || static_cast<size_t>(index) >= _thumbnails.size()) return;
    // Stored even when no cell shows this picture at the moment; RowView picks it up when its row
    // scrolls in.
    _thumbnails[static_cast<size_t>(index)] = sprite;
    for (auto& cell : _cells)
        if (cell && cell->index == index && cell->thumbnail) ShowSprite(*cell->thumbnail, sprite);
}

SpritePtr ImagePickerOverlay::Thumbnail(int index) const {
    if (index < 0 || static_cast<size_t>(index) >= _thumbnails.size()) return nullptr;
    return _thumbnails[static_cast<size_t>(index)];
}

// Rounds up so that a part-filled last row counts: 7 pictures in 3 columns give (7 + 2) / 3 = 3
// rows, and none give 0.
int ImagePickerOverlay::NumberOfRows(ScrollList&) {
    return static_cast<int>((_pictures.size() + kColumns - 1) / kColumns);
}

SceneObject& ImagePickerOverlay::BuildRow(Node* parent) {
    SceneObject& row =
        UiRects::Make("Row", parent, {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, kRowHeight});
    row.AddComponent<ScrollListRow>().reuseId = "PickerRow";
    for (int j = 0; j < kColumns; ++j) {
        // Each cell spans its share of the row's width, a third with 3 columns. The size delta
        // below then takes half of kCellGap off each side, so neighbours stand 12 apart and a
        // 300-high row has cells 288 high.
        float x0 = static_cast<float>(j) / kColumns, x1 = static_cast<float>(j + 1) / kColumns;
        SceneObject& cellObject =
            UiRects::Make("Cell" + std::to_string(j), &row.GetNode(), {x0, 0}, {x1, 1},
                          {0.5f, 0.5f}, {0, 0}, {-kCellGap, -kCellGap});
        auto& cell = cellObject.AddComponent<Cell>();
        SceneObject& content = UiRects::Fill("Content", &cellObject.GetNode());
        Paint(content, kCellBack, _look.button);
        SceneObject& picture = UiRects::Fill("Picture", &content.GetNode(), {10, 10});
        // Takes no hits, so a press on the thumbnail is not caught by the picture itself.
        Image& image = Paint(picture, {1, 1, 1, 1}, "", false);
        image.SetPreserveAspect(true);
        image.SetEnabled(false);
        cell.thumbnail = &image;
        cell.content = &content;
        auto& button = cellObject.AddComponent<Button>();
        button.SetPressedScale(0.94f);
        // The handler reads the index at the press, since the row may show other pictures by then
        // than when it was built.
        Cell* cellPtr = &cell;
        button.onClick.Connect([this, cellPtr] { Choose(cellPtr->index); });
        _cells.emplace_back(&cell);
    }
    return row;
}

// Refills a reused row, or a new one when none is free. Everything a cell shows is set again here,
// or a reused row would keep its former pictures.
SceneObject* ImagePickerOverlay::RowView(ScrollList& list, int row) {
    SceneObject* view = list.DequeueRow("PickerRow");
    if (!view) view = &BuildRow(list.Content());
    int column = 0;
    for (Node* child : view->GetNode().Children()) {
        auto* cell = child->Object().GetComponent<Cell>();
        if (!cell) continue;
        // Row 2, column 1 is picture 7. With 10 pictures, row 3 holds picture 9 and its other two
        // cells get index -1 and hidden content. The column advances only on children that have a
        // Cell, so cells must stay in the order BuildRow made them.
        size_t at = static_cast<size_t>(row * kColumns + column++);
        bool has = at < _pictures.size();
        cell->index = has ? static_cast<int>(at) : -1;
        if (cell->content) cell->content->SetActive(has);
        if (cell->thumbnail) ShowSprite(*cell->thumbnail, has ? _thumbnails[at] : nullptr);
    }
    return view;
}

void ImagePickerOverlay::Update() {
    if (!_answered && Input::BackKeyPressed()) Cancel();
}

void ImagePickerOverlay::Choose(int index) {
    // Index -1, left on cells without a picture, is turned away here, as is a second press after
    // an answer.
    if (_answered || index < 0 || static_cast<size_t>(index) >= _pictures.size()) return;
    Answer(_pictures[static_cast<size_t>(index)]);
}

void ImagePickerOverlay::Cancel() {
    if (!_answered) Answer(std::nullopt);
}

void ImagePickerOverlay::Answer(std::optional<std::string> path) {
    // Set before the callback runs, so a Choose or Cancel made from inside it does nothing, and
    // OnDestroy does not answer again.
    _answered = true;
    Log::Info("image picker: " + (path ? "picked " + *path : std::string("cancelled")));
    if (_done) {
        // Moved to a local so the function called does not live in the overlay while it runs.
        ImagePicked done = std::move(_done);
        done(path);
    }
    SceneObject::Destroy(&GetObject());
}

void ImagePickerOverlay::OnDestroy() {
    // Finished requests are in this list too, since ids are not removed as thumbnails arrive.
    for (int id : _requests) ImageLoader::Cancel(id);
    _requests.clear();
    if (!_answered && _done) {
        // Gone with its scene: the pick is over without a picture, told after the teardown.
        _answered = true;
        MainThread::Post([done = std::move(_done)] { done(std::nullopt); });
    }
}

}  // namespace Platform
