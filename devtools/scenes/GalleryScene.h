// A development scene that shows every kind of drawable at once, to look at the renderer:
// sprites at several sorting orders and rotations, world and canvas text, a bent text, images
// (sliced, filled, radial), a mask and a fade group.
#pragma once

namespace CakeDay {

void BuildGalleryScene();

}  // namespace CakeDay
