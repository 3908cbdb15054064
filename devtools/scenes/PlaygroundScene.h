// The Playground development scene: buttons, a slider, a text field, a recycled list of 200
// rows and two world items to move, turn and pinch, so input and controls can be tried by hand
// and pictured headless.
#pragma once

namespace CakeDay {

void BuildPlaygroundScene();

}  // namespace CakeDay
