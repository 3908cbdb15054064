// Ready-made emitter settings for the game's effects, and one call that puts an emitter on an
// object. Start from a preset and change what the effect needs:
//
//   ParticleSettings smoke = ParticlePresets::Smoke();
//   smoke.startColor = {0.8f, 0.8f, 0.85f, 0.8f};
//   ParticleSystem& puff = ParticlePresets::Add(wickObject, smoke, layer, order);
//   puff.Play();   // one-shot presets do not play on their own; Play() again for another puff
//
// Sizes are world units for a scene whose camera shows 20 units from top to bottom; set
// scaleWithNode for an emitter inside a scaled template (see the smoke of scene/SmokePuff).
#pragma once

#include <vector>

#include "platform/engine/particles/ParticleSystem.h"

namespace Platform {

class SceneObject;

class ParticlePresets {
public:
    // A short pop of twinkling stars where something is placed (one-shot; every star is gone
    // 0.45 s after Play).
    static ParticleSettings Sparkle();
    // A grey puff drifting up from a wick that has just gone out (one-shot, about 1.5 s).
    static ParticleSettings Smoke();
    // One firework shell bursting into sparks in these colours, which fall and fade
    // (one-shot, about 1.5 s). No colours: the game's pastel palette.
    static ParticleSettings Firework(const std::vector<Color>& colors = {});

    // Adds an emitter with these settings to the object, drawn at that sorting layer and order.
    // It plays at once only when the settings say playOnAwake.
    static ParticleSystem& Add(SceneObject& object, ParticleSettings settings, int sortingLayer,
                               int sortingOrder);
};

}  // namespace Platform
