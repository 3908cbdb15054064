// Swatches and colour rows, built for the panels.
#include "tools/color/ColorRowBuilder.h"

#include <algorithm>
#include <string>

#include "data/ColorDataSO.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/screen/Image.h"
#include "platform/engine/ui/Button.h"
#include "tools/ToolsLayout.h"
#include "tools/color/ColorUI.h"
#include "tools/color/IGColorItemUI.h"

namespace Game {

namespace {

using Platform::Node;
using Platform::SceneObject;
using Platform::Vector2;

// Lays out round buttons on a grid and wires their presses. Colour swatches and the eraser share
// one slot shape, and BuildColorRow adds the ColorUI that drives them. Positions are worked out
// from the total number of slots, not just the swatches, so the eraser can take the last place in
// the same centred grid.
const Platform::Color kRingColor{0.35f, 0.29f, 0.48f, 1};
const Platform::Color kRimColor{0.85f, 0.8f, 0.88f, 1};

// Centres each row on its own number of slots, so a short last row sits in the middle. For index 9
// of 12 with 8 to a row: row 1, column 1, 4 slots in that row, giving x = (1 - 1.5) * 120 = -60
// and y = -1.5 * 120 = -180. perRow must be at least 1, as it is a divisor.
Vector2 SlotPosition(int index, int count, int perRow) {
    int row = index / perRow, column = index % perRow;
    int inRow = std::min(perRow, count - row * perRow);
    float x = (static_cast<float>(column) - static_cast<float>(inRow - 1) * 0.5f) * kSwatchPitch;
    float y = -(static_cast<float>(row) + 0.5f) * kSwatchPitch;
    return {x, y};
}

// A round button at slot `index`: the ring that marks it (hidden), a soft rim so white reads on
// the cream panel, and the disc.
SceneObject& BuildRoundSlot(Node* holder, const std::string& name, Vector2 at, SceneObject*& ring,
                            Platform::Image*& disc) {
    SceneObject& slot = MakeRect(name, holder, {0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, at,
                                 {kSwatchPitch, kSwatchPitch});
    AddImage(slot, "", {1, 1, 1, 0});  // the whole slot takes the press
    // The circles nest by size: ring 110, rim 94, disc 86. That leaves a band 8 wide for the ring
    // and 4 for the rim.
    ring = &MakeRect("Selected", &slot.GetNode(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0},
                     {kSwatchSize + 24, kSwatchSize + 24});
    AddImage(*ring, "art/ui/circle.png", kRingColor, false, false);
    ring->SetActive(false);
    SceneObject& rim = MakeRect("Rim", &slot.GetNode(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f},
                                {0, 0}, {kSwatchSize + 8, kSwatchSize + 8});
    AddImage(rim, "art/ui/circle.png", kRimColor, false, false);
    SceneObject& icon = MakeRect("Icon", &slot.GetNode(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f},
                                 {0, 0}, {kSwatchSize, kSwatchSize});
    disc = &AddImage(icon, "art/ui/circle.png", {1, 1, 1, 1}, false, false);
    auto& button = slot.AddComponent<Platform::Button>();
    button.SetPressedScale(0.9f);
    return slot;
}

// Swatches for the first `count` of `slots` slots.
std::vector<IGColorItemUI*> BuildSwatchesInSlots(Node* holder, int count, int slots, int perRow) {
    std::vector<IGColorItemUI*> swatches;
    // SlotPosition divides by perRow, so zero or a negative value becomes a single column.
    if (perRow < 1) perRow = 1;
    for (int i = 0; i < count; ++i) {
        SceneObject* ring = nullptr;
        Platform::Image* disc = nullptr;
        // Placed by slots rather than count, which leaves room for an eraser when the last row is
        // centred.
        SceneObject& slot = BuildRoundSlot(holder, "Color" + std::to_string(i),
                                           SlotPosition(i, slots, perRow), ring, disc);
        auto& swatch = slot.AddComponent<IGColorItemUI>();
        swatch.icon = disc;
        swatch.selected = ring;
        SceneObject& ads = MakeRect("Ads", &slot.GetNode(), {0.5f, 0.5f}, {0.5f, 0.5f},
                                    {0.5f, 0.5f}, {34, 34}, {48, 48});
        AddImage(ads, "art/ui/ad_badge.png", {1, 1, 1, 1}, false, false);
        ads.SetActive(false);
        swatch.ads = &ads;
        // The press handler copies this pointer, not the loop's local reference. Button and swatch
        // are components of the same slot object.
        IGColorItemUI* target = &swatch;
        slot.GetComponent<Platform::Button>()->onClick.Connect([target] { target->OnClick(); });
        swatches.push_back(&swatch);
    }
    return swatches;
}

}  // namespace

// Rounds up to whole rows: 17 swatches at 8 to a row give (17 + 7) / 8 = 3 rows, a height of 360.
// A perRow below 1 gives 0.
float SwatchBlockHeight(int count, int perRow) {
    int rows = perRow > 0 ? (count + perRow - 1) / perRow : 0;
    return static_cast<float>(rows) * kSwatchPitch;
}

std::vector<IGColorItemUI*> BuildColorSwatches(Node* holder, int count, int perRow) {
    return BuildSwatchesInSlots(holder, count, count, perRow);
}

ColorUI& BuildColorRow(SceneObject& holder, EIngameState state, bool eraser) {
    auto& row = holder.AddComponent<ColorUI>();
    row.pushState = state;
    row.colorDataSO = Platform::Resources::Load<ColorDataSO>(ColorDataSO::DefaultPath);
    if (!row.colorDataSO) Platform::Log::Warning("Tools: the colour catalogue could not be loaded");
    int colours = row.colorDataSO ? static_cast<int>(row.colorDataSO->ColorDataList().size()) : 0;
    // The eraser counts as one more slot. With 15 colours and an eraser, 16 slots give 8 to a row
    // and two full rows; 20 slots would ask for 10, are held to 9, and take three rows. The lower
    // bound of 1 covers a row with no slots at all.
    int slots = colours + (eraser ? 1 : 0);
    // Two rows when they fit in the panel's width, more otherwise.
    int perRow = std::clamp((slots + 1) / 2, 1, kMaxSwatchesPerRow);
    // Kept in catalogue order, since ColorUI matches swatch i with colour i.
    for (IGColorItemUI* swatch : BuildSwatchesInSlots(&holder.GetNode(), colours, slots, perRow))
        row.igColorItemUIs.emplace_back(swatch);
    if (eraser) {
        SceneObject* ring = nullptr;
        Platform::Image* disc = nullptr;
        // Index colours is the first slot after the swatches, which is also the last of the grid.
        SceneObject& slot = BuildRoundSlot(&holder.GetNode(), "Eraser",
                                           SlotPosition(colours, slots, perRow), ring, disc);
        AddIcon(&slot.GetNode(), "art/ui/icon_eraser.png", {72, 72});
        row.selectedEraser = ring;
        ColorUI* target = &row;
        slot.GetComponent<Platform::Button>()->onClick.Connect([target] { target->ClickEraser(); });
    }
    return row;
}

}  // namespace Game
