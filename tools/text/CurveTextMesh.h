// Bends a line of text along a curve: every visible character is lifted to the curve's height
// at its place across the text and turned to the curve's slope there, so it stands upright to the
// curve. It sits on the node of the text it bends and works on the text's own per-character
// quads: after the text lays itself out on a straight baseline, the quads are moved and handed
// back for drawing. The bend is redone only when the text's layout, CurveScale or the middle
// key's value changed; otherwise a frame costs three comparisons.
#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/screen/Text.h"
#include "platform/engine/tween/Ease.h"

namespace Game {

class CurveTextMesh : public Platform::Component {
public:
    static constexpr const char* FullTypeName = "Game.CurveTextMesh";
    // Between passes that bent the text, game seconds.
    static constexpr float kSettleSeconds = 0.025f;

    // The height profile over the text's width (time 0 at its left edge, 1 at its right edge):
    // a hump that peaks at 2 in the middle.
    static Platform::EaseCurve DefaultCurve();

    // Sets CurveScale, only when changeCurve is set.
    void SetCurveScale(float value);
    // Stops the running loop and starts a new one: a full bend at once.
    void ApplyText();
    static Platform::EaseCurve CopyAnimationCurve(const Platform::EaseCurve& curve) {
        return Platform::EaseCurve(curve.Keys());
    }
    // The bent corners of `characters` (laid out on `baseline`, visible ink within `bounds`):
    // invisible characters keep their corners.
    static std::vector<Platform::Text::Quad> Bend(
        const std::vector<Platform::CharacterQuad>& characters, float baseline,
        Platform::Rect bounds, const Platform::EaseCurve& curve, float curveScale);
    // The passes that bent the text so far (for tests and the benchmark).
    int BendCount() const { return bendCount; }

    // Scene data.
    Platform::Ref<Platform::Text> m_TextComponent;
    Platform::EaseCurve VertexCurve = DefaultCurve();
    float AngleMultiplier = 1;  // kept with the curve; the bend does not use it
    float SpeedMultiplier = 1;  // kept with the curve; the bend does not use it
    float CurveScale = 1;       // on the curve's value, in the text's local units
    bool changeCurve = false;
    bool rotationY = false;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    Platform::Routine WarpText();
    bool NothingChanged();
    void BendNow();
    static float MiddleKeyValue(const Platform::EaseCurve& curve);

    int routine = 0;  // the running loop's id, 0 for none
    bool forceChange = false;
    float oldScale = 0;
    Platform::EaseCurve oldCurve;
    int bentLayoutVersion = -1;
    int bendCount = 0;
};

}  // namespace Game
