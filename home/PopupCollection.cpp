// The collection's loading, list and actions.
#include "home/PopupCollection.h"

#include <algorithm>
#include <cmath>

#include "ads/AdsReferences.h"
#include "analytics/HandleFireBase.h"
#include "data/Consts.h"
#include "data/DataMain.h"
#include "data/GameStatic.h"
#include "data/TemplateFactorySO.h"
#include "framework/PopupHelper.h"
#include "home/CollectionCellView.h"
#include "home/PopupDelete.h"
#include "home/PopupShare.h"
#include "platform/Gallery.h"
#include "platform/ImageLoader.h"
#include "platform/engine/Files.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Templates.h"
#include "platform/engine/screen/Canvas.h"
#include "platform/engine/screen/CanvasGroup.h"
#include "platform/engine/tween/TweenShortcuts.h"
#include "scene/PAudioManager.h"
#include "tutorial/UINotificationText.h"

namespace Game {

// Fills a scrolling list with the captured pictures and runs each cell's share, save and delete.
// Start hides the content and schedules LoadData, which runs the Load routine: it requests the
// pictures, waits for the answers and appends them to _data. Setting built and reloading the
// scroller then makes the list ask NumberOfRows and RowView for rows. Cell callbacks come back
// with an index into _data, so that vector is the shared state behind both the rows and the
// actions.
std::string PopupCollection::FullPath(const std::string& path) {
    return Platform::Files::DataPath(path);
}

// Wraps the loader's pixels in a sprite with a centred pivot. The callback is moved into the
// lambda, so it lives as long as the request does.
int PopupCollection::LoadSprite(const std::string& path, int width, int height,
                                std::function<void(Platform::SpritePtr)> done) {
    return Platform::ImageLoader::Load(
        FullPath(path), width, height,
        [done = std::move(done)](std::shared_ptr<const Platform::PixelImage> pixels) {
            // An empty callback is allowed; calling an empty std::function would throw.
            if (!done) return;
            // A failed load still reports, with a null sprite, so a caller that waits for an
            // answer is not left waiting.
            done(pixels ? Platform::Sprites::FromPixels(pixels, {0.5f, 0.5f}, kPixelsPerUnit)
                        : nullptr);
        });
}

// Without an ads manager the answer is no, and the list then starts directly with pictures.
bool PopupCollection::NativeAdsOn() const {
    IAdsManager* ads = AdsReferences::Ads();
    return ads && ads->GetNativeAdOnOff();
}

void PopupCollection::Start() {
    PopupBase::Start();
    // The list may ask for rows from here on; NumberOfRows answers 0 until Load has set built.
    if (scroller) scroller->SetDataSource(this);
    if (canvasContent) canvasContent->SetAlpha(0);
    if (canvasLoaing) canvasLoaing->SetAlpha(1);
    Invoke([this] { LoadData(); }, kLoadDelay);
    HandleFireBase::LogEventWithString(Consts::view_collection);
}

void PopupCollection::LoadData() {
    StartRoutine(Load());
}

Platform::Routine PopupCollection::Load() {
    // A repeated LoadData drops the requests of the previous run before it starts filling _data
    // again.
    CancelLoads();
    loaded = false;
    _data.clear();
    nativeOn = NativeAdsOn();
    // Two null entries take the first two positions, which is one full row at the default of two
    // cells per row. Code that reads _data has to allow for null entries.
    if (nativeOn) _data.insert(_data.end(), 2, nullptr);
    // Each picture at the size its cell shows it, in screen pixels.
    auto* canvas = GetObject().GetComponentInParent<Platform::Canvas>();
    float scale = canvas ? canvas->ScaleFactor() : 1.0f;
    // Rounded up so the picture is not smaller than its cell: 400x250 units at scale 1.5 gives
    // 600x375 pixels. The minimum of 1 matters because 0 x 0 asks LoadSprite for the full size.
    int w = std::max(1, static_cast<int>(std::ceil(cellPictureSize.x * scale)));
    int h = std::max(1, static_cast<int>(std::ceil(cellPictureSize.y * scale)));
    // All requests go out at once; the loader answers in list order, and each answer is added
    // as it comes, so the list keeps the order of the screenshot list.
    std::vector<std::string> paths = DataMain::ScreenshotList();
    // One slot per path. The bool records that the answer came, since a null sprite is also an
    // answer. The callbacks share ownership of the vector, so a late one still writes to live
    // memory.
    auto results =
        std::make_shared<std::vector<std::pair<bool, Platform::SpritePtr>>>(paths.size());
    for (size_t i = 0; i < paths.size(); ++i)
        requests.push_back(LoadSprite(paths[i], w, h, [results, i](Platform::SpritePtr sprite) {
            (*results)[i] = {true, std::move(sprite)};
        }));
    // Waits slot by slot, one frame at a time, without blocking the main thread. If slot 2 is
    // ready before slot 1, it is appended only after slot 1, so order holds.
    for (size_t i = 0; i < paths.size(); ++i) {
        while (!(*results)[i].first) co_await Platform::NextFrame();
        // A picture that failed to load still gets an entry, with a null sprite and its path.
        _data.push_back(std::make_shared<CollectionSCData>(
            static_cast<int>(i), std::move((*results)[i].second), paths[i]));
    }
    // Every request has been answered by now, so CancelLoads has nothing left to cancel.
    requests.clear();
    // Must be set before Reload, because NumberOfRows reports an empty list while it is false.
    built = true;
    if (scroller) scroller->Reload();
    if (canvasContent) Platform::DOFade(*canvasContent, 1.0f, kFadeTime);
    if (canvasLoaing) Platform::DOFade(*canvasLoaing, 0.0f, kFadeTime);
    // Set as the two fades begin, not after kFadeTime has passed.
    loaded = true;
}

void PopupCollection::CancelLoads() {
    for (int id : requests) Platform::ImageLoader::Cancel(id);
    requests.clear();
}

int PopupCollection::NumberOfRows(Platform::ScrollList&) {
    // The second test also keeps the division below from dividing by zero.
    if (!built || numberOfCellsPerRow <= 0) return 0;
    int n = static_cast<int>(_data.size());
    // Division rounded up, so a partly filled last row counts: 5 entries at 2 per row give (5 + 1)
    // / 2 = 3 rows, and 4 entries give 2.
    return (n + numberOfCellsPerRow - 1) / numberOfCellsPerRow;
}

Platform::SceneObject* PopupCollection::RowView(Platform::ScrollList& list, int row) {
    // Takes a row the list can hand back for reuse and instantiates the template only when there
    // is none. A reused row carries its old name and data, so both are set again below.
    Platform::SceneObject* view = list.DequeueRow();
    if (!view) view = Platform::Templates::Instantiate(rowViewTemplate, list.Content());
    if (!view) return nullptr;
    view->SetName("Cell " + std::to_string(row));
    // The cells' callbacks hold a Ref instead of a bare this, and do nothing once the popup is
    // gone.
    Platform::Ref<PopupCollection> self(this);
    auto share = [self](int i) {
        if (self) self->OnShare(i);
    };
    auto save = [self](int i) {
        if (self) self->OnSave(i);
    };
    auto del = [self](int i) {
        if (self) self->OnDelete(i);
    };
    if (auto* cells = view->GetComponent<CollectionCellView>())
        cells->SetData(_data, row * numberOfCellsPerRow, nativeOn, share, save, del);
    return view;
}

void PopupCollection::OnShare(int dataIndex) {
    // Indexes come from cells that were filled earlier, so they are checked against the current
    // size before use.
    if (dataIndex < 0 || dataIndex >= static_cast<int>(_data.size())) return;
    if (GameStatic::ShowRate())
        if (IAdsManager* ads = AdsReferences::Ads()) ads->ShowInterstitial("on_share", true, false);
    PAudioManager::playSound(PAudioManager::buttonclick);
    auto* share =
        PFramework::PopupHelper::Create<PopupShare>(TemplateFactorySO::PopupShare().Name());
    if (!share) return;
    Platform::Ref<PopupCollection> self(this);
    share->Construct(_data[static_cast<size_t>(dataIndex)],
                     std::to_string(dataIndex + 1) + "/" + std::to_string(_data.size()), [self] {
                         // Lets the share popup close the collection too, provided the collection
                         // still exists.
                         if (self) self->Colse();
                     });
}

void PopupCollection::OnSave(int dataIndex) {
    if (dataIndex < 0 || dataIndex >= static_cast<int>(_data.size())) return;
    if (GameStatic::ShowRate())
        if (IAdsManager* ads = AdsReferences::Ads()) ads->ShowInterstitial("on_save", true, false);
    HandleFireBase::LogEventWithString(Consts::download);
    PAudioManager::playSound(PAudioManager::buttonclick);
    const auto& entry = _data[static_cast<size_t>(dataIndex)];
    // An entry without a path (an ad slot) hands nothing over and fails like a missing file.
    Platform::Gallery::SaveImage(
        entry ? FullPath(entry->Path()) : std::string(), [](bool success, const std::string&) {
            // The callback captures nothing from the popup, so the message can still appear after
            // the collection has closed.
            UINotificationText::Push(success ? "Downloaded" : "Error when download");
        });
}

void PopupCollection::OnDelete(int dataIndex) {
    if (dataIndex < 0 || dataIndex >= static_cast<int>(_data.size())) return;
    if (GameStatic::ShowRate())
        if (IAdsManager* ads = AdsReferences::Ads())
            ads->ShowInterstitial("on_delete", true, false);
    PAudioManager::playSound(PAudioManager::buttonclick);
    auto* popup =
        PFramework::PopupHelper::Create<PopupDelete>(TemplateFactorySO::PopupDelete().Name());
    if (!popup) return;
    Platform::Ref<PopupCollection> self(this);
    // Held weakly, so the open question does not keep the entry alive. For a null entry lock()
    // gives nothing and the position alone decides.
    std::weak_ptr<CollectionSCData> target = _data[static_cast<size_t>(dataIndex)];
    popup->Construct([self, dataIndex, target] {
        PopupCollection* me = self.Get();
        // The answer arrives later, when the popup may be gone or the list shorter, so both are
        // checked before the iterator is formed.
        if (!me || dataIndex >= static_cast<int>(me->_data.size())) return;
        // The entry the player asked about, even if the list changed meanwhile.
        auto at = me->_data.begin() + dataIndex;
        if (auto entry = target.lock()) {
            // Finds the entry by identity: if it has moved from position 5 to 4, position 4 is
            // erased. If it is no longer in the list, nothing is removed and no message appears.
            at = std::find(me->_data.begin(), me->_data.end(), entry);
            if (at == me->_data.end()) return;
            auto& list = DataMain::ScreenshotList();
            // The stored list is searched first, so removal is requested only for a path it still
            // holds.
            if (std::find(list.begin(), list.end(), entry->Path()) != list.end())
                DataMain::RemoveToScreenshotList(entry->Path());
        }
        me->_data.erase(at);
        // The erase shifts later entries down by one, so the rows have to be rebuilt for their
        // indexes to match _data again.
        if (me->scroller) me->scroller->Reload(true);
        UINotificationText::Push("Deleted");
        HandleFireBase::LogEventWithString(Consts::delete_);
    });
}

void PopupCollection::Colse() {
    PAudioManager::playSound(PAudioManager::buttonclick);
    if (popupBehaviour) popupBehaviour->ForceClose();
}

// Pending requests are cancelled before the base class detaches its close listener.
void PopupCollection::OnDestroy() {
    CancelLoads();
    PopupBase::OnDestroy();
}

}  // namespace Game
