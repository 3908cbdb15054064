// An orthographic camera's view in world units: its height is twice its size setting, its width
// the height times the aspect.
#pragma once

#include "platform/engine/Node.h"
#include "platform/engine/screen/Camera.h"

namespace PFramework::CameraExtensions {

using Platform::Camera;

inline void SetHeight(Camera& c, float h) {
    c.SetOrthographicSize(h / 2);
}
inline void SetWidth(Camera& c, float w) {
    c.SetOrthographicSize(w / c.Aspect() / 2);
}
inline float GetHalfHeight(const Camera& c) {
    return c.OrthographicSize();
}
inline float GetHeight(const Camera& c) {
    return 2 * c.OrthographicSize();
}
inline float GetHalfWidth(const Camera& c) {
    return c.OrthographicSize() * c.Aspect();
}
inline float GetWidth(const Camera& c) {
    return 2 * GetHalfWidth(c);
}
inline float Top(const Camera& c) {
    return c.GetNode().Position().y + c.OrthographicSize();
}
inline float Bottom(const Camera& c) {
    return c.GetNode().Position().y - c.OrthographicSize();
}
inline float Right(const Camera& c) {
    return c.GetNode().Position().x + GetHalfWidth(c);
}
inline float Left(const Camera& c) {
    return c.GetNode().Position().x - GetHalfWidth(c);
}

}  // namespace PFramework::CameraExtensions
