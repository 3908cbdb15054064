// A second, scrolling presentation of the cake catalogue: rows of cakes whose cells only display
// (each pulses gently once filled). Choosing a cake goes through the grid; whether the home
// screen shows this list is scene data.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/CakeData.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/tween/TweenRef.h"
#include "platform/engine/ui/ScrollList.h"

namespace Platform {
class Image;
class Node;
}  // namespace Platform

namespace Game {

class CakeDataSO;

// One cell: shows a cake's home picture, or nothing.
class CakeRowCellView : public Platform::Component {
public:
    Platform::Ref<Platform::Image> icon;
    Platform::Node* body = nullptr;
    Platform::Node* container = nullptr;
    const CakeData* cakeData = nullptr;
    Platform::TweenRef<> tween;

    void SetData(const CakeData* cake);
    void OnClick() {}

protected:
    void OnDestroy() override { tween.Kill(); }
};

// One row of cells.
class CakeCellView : public Platform::Component {
public:
    std::vector<Platform::Ref<CakeRowCellView>> rowCellViews;
    void SetData(const std::vector<CakeData>& data, int startingIndex);
};

class CakeScrollManager : public Platform::Component, public Platform::IScrollListDataSource {
public:
    static constexpr float kRowHeight = 500;
    static constexpr const char* kRowTemplate = "CakeCellView";

    std::shared_ptr<const CakeDataSO> cakeDataSO;
    Platform::Ref<Platform::ScrollList> scroller;
    // Builds one row view (a CakeCellView with its cells) under the given parent.
    std::string rowViewTemplate = kRowTemplate;
    int numberOfCellsPerRow = 3;

    void LoadData();
    const std::vector<CakeData>& Data() const { return _data; }

    int NumberOfRows(Platform::ScrollList& list) override;
    float RowSize(Platform::ScrollList& list, int row) override { return kRowHeight; }
    Platform::SceneObject* RowView(Platform::ScrollList& list, int row) override;

protected:
    void Start() override;

private:
    std::vector<CakeData> _data;
    bool built = false;
};

}  // namespace Game
