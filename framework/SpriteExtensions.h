// Sizes and texture coordinates of sprites. Sizes are world units from the sprite's bounds;
// texture coordinates are fractions of the texture measured from its lower-left corner. A sprite
// here is a whole picture, so its rectangle is the whole texture.
#pragma once

#include "platform/Math.h"
#include "platform/engine/screen/Sprite.h"

namespace PFramework::SpriteExtensions {

using Platform::Sprite;
using Platform::Vector2;
using Platform::Vector3;

float GetWidth(const Sprite& sprite);
float GetHeight(const Sprite& sprite);
// The height that keeps the sprite's aspect at `width` / the width at `height`.
float GetFixedHeight(const Sprite& sprite, float width);
float GetFixedWidth(const Sprite& sprite, float height);
// The scale that makes the sprite desireWidth × desireHeight; with preserveAspect both x and y
// take the larger factor.
Vector3 GetFitScale(const Sprite& sprite, float desireWidth, float desireHeight,
                    bool preserveAspect);
Vector3 GetFitScale(const Sprite& sprite, Vector2 desireSize, bool preserveAspect);
// The sprite's rectangle in texture coordinates: lower-left corner and extent. No sprite leaves
// the outputs unchanged.
void GetUVs(const Sprite* sprite, Vector2& uv0, Vector2& uvSize);
// The four edges, swapped pairwise when flipped; all 0 when the sprite has no texture.
void GetUVs(const Sprite* sprite, float& uvLeft, float& uvTop, float& uvRight, float& uvBottom,
            bool flipX, bool flipY);
// The four corners: (left, bottom), (left, top), (right, bottom), (right, top).
void GetUVs(const Sprite* sprite, Vector2& uv0, Vector2& uv1, Vector2& uv2, Vector2& uv3);
// (0.5, 0.5) minus the bounds' centre over their size, per axis.
Vector2 NormalizedPivot(const Sprite& sprite);
// Moves the edges of a quad drawn centred so that it sits on the sprite's pivot instead.
void FixPosByPivot(const Sprite& sprite, float& left, float& top, float& right, float& bottom,
                   bool flipX, bool flipY);
void Swap(float& a, float& b);

}  // namespace PFramework::SpriteExtensions
