// The screen and its drawables, as game code includes them: screen metrics, world cameras,
// sprites, canvases with their scaler, images, raw images, text, masks and fade groups.
#pragma once

#include "platform/engine/screen/Camera.h"
#include "platform/engine/screen/Canvas.h"
#include "platform/engine/screen/CanvasGroup.h"
#include "platform/engine/screen/Graphic.h"
#include "platform/engine/screen/Image.h"
#include "platform/engine/screen/Mask.h"
#include "platform/engine/screen/Screen.h"
#include "platform/engine/screen/SortingLayers.h"
#include "platform/engine/screen/Sprite.h"
#include "platform/engine/screen/SpriteRenderer.h"
#include "platform/engine/screen/Text.h"
