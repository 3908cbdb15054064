// Builds colour swatches and colour rows for the panels: round swatches in rows of a fixed
// number, each with its selection ring and ad badge, laid out from the top of a holder.
#pragma once

#include <vector>

#include "platform/Math.h"
#include "scene/EIngameState.h"

namespace Platform {
class Node;
class SceneObject;
}  // namespace Platform

namespace Game {

class ColorUI;
class IGColorItemUI;

inline constexpr float kSwatchPitch = 120;  // between swatch centres; also the touch size
inline constexpr float kSwatchSize = 86;    // the visible disc
inline constexpr int kSwatchesPerRow = 8;
inline constexpr int kMaxSwatchesPerRow = 9;  // what a panel's width holds

// `count` swatches under `holder`, `perRow` to a row, centred across it from its top edge. Each
// press calls the swatch's own callback.
std::vector<IGColorItemUI*> BuildColorSwatches(Platform::Node* holder, int count,
                                               int perRow = kSwatchesPerRow);
// A colour row serving `state` on a holder: one swatch per catalogue colour and, when `eraser`,
// an eraser button after them.
ColorUI& BuildColorRow(Platform::SceneObject& holder, EIngameState state, bool eraser);
// The height a block of `count` swatches takes.
float SwatchBlockHeight(int count, int perRow = kSwatchesPerRow);

}  // namespace Game
