// Listing the catalogue's candles and placing a tapped candle on the cake.
#include "tools/candle/CandleScrollManager.h"

#include <algorithm>

#include "ads/AdsReferences.h"
#include "analytics/HandleFireBase.h"
#include "data/Consts.h"
#include "data/DataMain.h"
#include "data/GameStatic.h"
#include "framework/Messenger.h"
#include "platform/engine/Log.h"
#include "platform/engine/Templates.h"
#include "scene/CandleItem.h"
#include "scene/GameManager.h"
#include "scene/PAudioManager.h"
#include "tools/CellRows.h"
#include "tools/candle/CandleCellView.h"

namespace Game {

// Turns the candle catalogue into list rows and a tapped cell into a candle on the cake. Start
// registers this object as the list's data source and then loads; the reload makes the list draw
// on NumberOfRows and RowView, which read the entries in data. RowView hands each row OnItemClick
// as its tap callback, and the id that comes back is used as an index into the same data.
void CandleScrollManager::Start() {
    if (scroller)
        scroller->SetDataSource(this);
    else
        Platform::Log::Warning("CandleScrollManager: no list view; candles cannot be shown");
    LoadData();
}

void CandleScrollManager::LoadData() {
    data.clear();
    if (dataSO) {
        for (const CandleData& candle : dataSO->CandleDataList())
            data.emplace_back(candle.ID(), Platform::Sprites::Load(candle.Icon().Path()),
                              candle.BuyType(), DataMain::GetCandleData(candle.ID()),
                              candle.LocalFlamePosition());
    } else {
        Platform::Log::Warning("CandleScrollManager: no candle catalogue; the list is empty");
    }
    // Set before the reload, because NumberOfRows answers 0 while it is false.
    built = true;
    if (scroller) scroller->Reload(false);
}

int CandleScrollManager::NumberOfRows(Platform::ScrollList&) {
    return built ? CellRowCount(data.size(), numberOfCellsPerRow) : 0;
}

Platform::SceneObject* CandleScrollManager::RowView(Platform::ScrollList& list, int row) {
    Platform::SceneObject* view =
        CellRowView(list, kRowReuseId, rowViewTemplate, row, numberOfCellsPerRow);
    if (!view) return nullptr;
    // With 5 cells to a row, row 2 starts at entry 10. A cell count below 1 is treated as 1, so
    // rows still advance through the list.
    int start = row * std::max(1, numberOfCellsPerRow);
    if (auto* cells = view->GetComponent<CandleCellView>())
        cells->SetData(data, start, Callback<int>(this, &CandleScrollManager::OnItemClick));
    else
        Platform::Log::Warning("CandleScrollManager: row template '" + rowViewTemplate +
                               "' has no CandleCellView");
    return view;
}

void CandleScrollManager::OnItemClick(int id) {
    GameManager* gm = GameManager::Instance();
    if (!gm) {
        Platform::Log::Error("CandleScrollManager: no GameManager in the scene; nothing placed");
        return;
    }
    // The sign is tested before the cast, which would turn a negative id into a huge index.
    if (id < 0 || static_cast<size_t>(id) >= data.size()) {
        // The id is the list position; one out of the list is a catalogue whose ids are not
        // 0, 1, 2 ... in order.
        Platform::Log::Warning("CandleScrollManager: no candle at list position " +
                               std::to_string(id));
        return;
    }
    const CandleSCData& candle = data[static_cast<size_t>(id)];
    PAudioManager::playSound(PAudioManager::objectclick);
    HandleFireBase::LogEventWithParameter(Consts::select_candle,
                                          {FirebaseParam(HandleFireBase::PARAM_ID, id)});
    Messenger::Broadcast<int>(GameEvent::SelectTopping, candle.ID());

    ItemPlacement how;
    how.templateName = candleTemplate;
    how.scale = kItemScale;
    how.sparkleTemplate = spawnTemplate;
    // Copied out because candle refers into data, which LoadData clears and refills.
    Platform::Vector3 flameAt = candle.LocalFlamePosition();
    Platform::SpritePtr icon = candle.Icon();
    // The lambda captures these locals by reference, so it may only run during this call and must
    // not be stored.
    CandleItem* placed = gm->PlaceItemWith<CandleItem>(how, [&](CandleItem& item, int order) {
        item.Construct(icon, order);
        item.SetFlamePosition(flameAt);
    });
    // With nothing placed no interstitial is requested, though the sound, the event and the
    // SelectTopping broadcast have already gone out.
    if (!placed) return;
    if (GameStatic::ShowRate())
        if (IAdsManager* ads = AdsReferences::Ads())
            ads->ShowInterstitial("spawn_candle", true, false);
}

}  // namespace Game
