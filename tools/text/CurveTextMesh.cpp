// The bending loop and the bend of one layout.
#include "tools/text/CurveTextMesh.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Node.h"
#include "scene/IGTextItem.h"

namespace Game {

Platform::EaseCurve CurveTextMesh::DefaultCurve() {
    return Platform::EaseCurve({{0, 0, 2, 0}, {0.5f, 2, 0.5f, 0.5f}, {1, 0, 2, 0}});
}

// A text assigned in the scene data is kept; otherwise the one on this same node is used.
void CurveTextMesh::Awake() {
    if (!m_TextComponent) m_TextComponent = GetObject().GetComponent<Platform::Text>();
}

void CurveTextMesh::OnEnable() {
    routine = StartRoutine(WarpText());
}

void CurveTextMesh::OnDestroy() {
    if (routine) StopRoutine(routine);
    routine = 0;
}

void CurveTextMesh::SetCurveScale(float value) {
    if (changeCurve) CurveScale = value;
}

// Set CurveScale before calling this, since the new loop reads it. On an inactive or disabled
// object the old loop is stopped and none is started; OnEnable starts one later.
void CurveTextMesh::ApplyText() {
    if (routine) StopRoutine(routine);
    routine = 0;
    if (GetObject().ActiveInHierarchy() && Enabled()) routine = StartRoutine(WarpText());
}

// Stands in for comparing whole curves: the second key's value, 2 for the default curve, or 0 when
// there are fewer than two keys. Changes to other keys or to tangents are not noticed by the loop
// and need ApplyText.
float CurveTextMesh::MiddleKeyValue(const Platform::EaseCurve& curve) {
    return curve.Keys().size() > 1 ? curve.Keys()[1].value : 0.0f;
}

// Tells the loop whether the last bend still holds. A pending forceChange answers no before
// anything is compared.
bool CurveTextMesh::NothingChanged() {
    if (forceChange) return false;
    Platform::Text* text = m_TextComponent.Get();
    // Asking for the characters lays the text out again when it changed (cheap otherwise).
    if (text) text->Characters();
    // A missing text counts as unchanged, so the loop idles until something else changes.
    bool layoutSame = !text || text->LayoutVersion() == bentLayoutVersion;
    return layoutSame && CurveScale == oldScale &&
           MiddleKeyValue(oldCurve) == MiddleKeyValue(VertexCurve);
}

// Runs until it is stopped. Each pass either waits a frame because nothing changed, or records the
// state it is about to bend for, bends, and pauses for kSettleSeconds. A change made during the
// pause is found by the comparison after it.
Platform::Routine CurveTextMesh::WarpText() {
    // The curve holds its end keys' values outside them (EaseCurve clamps).
    forceChange = true;
    oldScale = CurveScale;
    oldCurve = CopyAnimationCurve(VertexCurve);
    while (true) {
        if (NothingChanged()) {
            co_await Platform::NextFrame();
            continue;
        }
        // Recorded before the bend, so the next comparison is against the values this pass used.
        forceChange = false;
        oldScale = CurveScale;
        oldCurve = CopyAnimationCurve(VertexCurve);
        Platform::Text* text = m_TextComponent.Get();
        if (!text) {
            co_await Platform::NextFrame();
            continue;
        }
        const auto& characters = text->Characters();
        // Read after Characters(), which may lay the text out again and so change the version.
        bentLayoutVersion = text->LayoutVersion();
        if (characters.empty()) continue;  // tested again at once: nothing changed, next frame
        BendNow();
        // Turns the node about Y by one degree per UTF-16 unit, negative: a text of 12 units gives
        // -12 degrees.
        if (rotationY)
            GetNode().SetLocalEulerAngles(
                {0, -static_cast<float>(IGTextItem::Utf16Length(text->String())), 0});
        co_await Platform::WaitForSeconds(kSettleSeconds);
    }
}

// The caller must have checked that there is a text; it is used here without a test. Bend starts
// from the straight layout's quads, so repeated bends do not add up.
void CurveTextMesh::BendNow() {
    Platform::Text* text = m_TextComponent.Get();
    text->SetModifiedVertices(
        Bend(text->Characters(), text->Baseline(), text->Bounds(), VertexCurve, CurveScale));
    ++bendCount;
}

std::vector<Platform::Text::Quad> CurveTextMesh::Bend(
    const std::vector<Platform::CharacterQuad>& characters, float baseline, Platform::Rect bounds,
    const Platform::EaseCurve& curve, float curveScale) {
    constexpr float kDegrees = 57.29578f, kRadians = 0.017453292f;
    std::vector<Platform::Text::Quad> out;
    out.reserve(characters.size());
    float minX = bounds.x, width = bounds.width;
    for (const Platform::CharacterQuad& c : characters) {
        Platform::Text::Quad quad = c.corners;
        // Without ink there is no width to divide by, so the quads are returned as they are. The
        // output keeps one quad per input character, in the same order.
        if (!c.visible || width <= 0) {
            out.push_back(quad);
            continue;
        }
        Platform::Vector2 mid{(quad[0].x + quad[2].x) * 0.5f, baseline};
        // The place across the text, 0 to 1: with ink from -200 and 400 wide, a character centred
        // at 0 gets 0.5.
        float x0 = (mid.x - minX) / width;
        // A second point very close by gives the slope as a small step (tx, ty).
        float x1 = x0 + 0.0001f;
        float y0 = curve.Evaluate(x0) * curveScale;
        float y1 = curve.Evaluate(x1) * curveScale;
        float tx = x1 * width + minX - mid.x, ty = y1 - y0;
        float length = std::sqrt(tx * tx + ty * ty);
        float ux = length > 0.00001f ? tx / length : 0.0f;
        float a = std::acos(std::clamp(ux, -1.0f, 1.0f)) * kDegrees;
        // acos gives 0 to 180 degrees and loses the direction, which the sign of ty restores:
        // equal steps up and along give 45 degrees, the same step down gives 315. A flat step
        // gives 360, a full turn.
        float angle = ty > 0 ? a : 360 - a;
        float cs = std::cos(angle * kRadians), sn = std::sin(angle * kRadians);
        for (Platform::Vector3& p : quad) {
            float px = p.x - mid.x, py = p.y - mid.y;
            // Rotates the corner about the character's middle on the baseline, then lifts it by
            // y0. Both corner offsets are taken before p changes, as each new coordinate needs
            // both.
            p.x = px * cs - py * sn + mid.x;
            p.y = px * sn + py * cs + y0 + mid.y;
        }
        out.push_back(quad);
    }
    return out;
}

}  // namespace Game
