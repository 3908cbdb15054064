// The anchor points of a placed cake, read by the age-number and text tools.
#include "scene/CakeTemplate.h"

namespace Game {

Platform::Vector3 CakeTemplate::LinerTextPoint() const {
    return (linerTextPoint ? *linerTextPoint : GetNode()).Position();
}

Platform::Vector3 CakeTemplate::CurveTextPoint() const {
    return (curveTextPoint ? *curveTextPoint : GetNode()).Position();
}

}  // namespace Game
