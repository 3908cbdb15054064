// Colour channel shorthands, a random bright colour, and alpha setters for the drawables
// (interface images, world sprites and world or interface text).
#pragma once

#include "platform/Math.h"
#include "platform/engine/screen/Graphic.h"
#include "platform/engine/screen/SpriteRenderer.h"

namespace PFramework {

namespace ColorExtensions {
using Platform::Color;
inline Color SetAlpha(Color c, float a) {
    return {c.r, c.g, c.b, a};
}
inline Color SetRed(Color c, float r) {
    return {r, c.g, c.b, c.a};
}
inline Color SetGreen(Color c, float g) {
    return {c.r, g, c.b, c.a};
}
inline Color SetBlue(Color c, float b) {
    return {c.r, c.g, b, c.a};
}
// Replaces all four channels.
inline Color SetGreen(Color, float r, float g, float b, float a) {
    return {r, g, b, a};
}
// A uniformly random point on the unit sphere made into a colour: each of red, green and blue is
// 3 × its coordinate, raised to at least minClamp and capped at 1; alpha is `alpha`.
Color MakeRandomColor(float minClamp, float alpha);
}  // namespace ColorExtensions

namespace ImageExtensions {
inline void SetAlpha(Platform::Graphic& image, float a) {
    image.SetAlpha(a);
}
}  // namespace ImageExtensions

namespace SpriteRendererExtensions {
inline void SetAlpha(Platform::SpriteRenderer& r, float a) {
    r.SetColor(ColorExtensions::SetAlpha(r.GetColor(), a));
}
}  // namespace SpriteRendererExtensions

namespace TextMeshExtensions {
inline void SetAlpha(Platform::Graphic& text, float a) {
    text.SetAlpha(a);
}
}  // namespace TextMeshExtensions

}  // namespace PFramework
