// Shortcut templates on stand-in engine types: they tween the right property, use the object
// as target, and die with objects that hand out a life token.
#include <memory>

#include "platform/engine/tween/TweenShortcuts.h"
#include "tests/tween/TweenTestSupport.h"

namespace Platform::TweenTests {
namespace {

// Shaped like the engine's nodes: accessors only, plus a life token that expires on Destroy.
class FakeNode {
public:
    Vector3 Position() const { return _position; }
    void SetPosition(Vector3 v) { _position = v; }
    Vector3 LocalPosition() const { return _localPosition; }
    // World and local position are stored apart, with no parent linking them, so a shortcut that
    // used the wrong pair would move the wrong field.
    void SetLocalPosition(Vector3 v) { _localPosition = v; }
    Vector3 LocalScale() const { return _scale; }
    void SetLocalScale(Vector3 v) { _scale = v; }
    Vector3 EulerAngles() const { return _euler; }
    void SetEulerAngles(Vector3 v) { _euler = v; }
    // World and local angles share one field, unlike the positions, so a test cannot tell which
    // pair a rotation shortcut used.
    Vector3 LocalEulerAngles() const { return _euler; }
    void SetLocalEulerAngles(Vector3 v) { _euler = v; }
    Vector2 AnchoredPosition() const { return _anchored; }
    void SetAnchoredPosition(Vector2 v) { _anchored = v; }
    Vector2 SizeDelta() const { return _size; }
    void SetSizeDelta(Vector2 v) { _size = v; }
    // The token is weak, so a tween holding it does not keep the node's life going.
    std::weak_ptr<const void> LifeToken() const { return _life; }
    // Drops the only strong reference, so tokens already handed out expire, while the object
    // itself stays readable for the checks that follow.
    void Destroy() { _life.reset(); }

private:
    Vector3 _position, _localPosition, _scale{1, 1, 1}, _euler;
    Vector2 _anchored, _size{100, 100};
    std::shared_ptr<int> _life = std::make_shared<int>(0);
};

// A screen component with a colour only, and one with its own alpha, fill and value.
struct FakeImage {
    Platform::Color color = Platform::Color::White();
    // Inside this struct the method name Color hides the type, which is why the type is written
    // with its namespace.
    Platform::Color Color() const { return color; }
    void SetColor(Platform::Color c) { color = c; }
};
// Having Alpha and SetAlpha of its own, this type is faded through them, while FakeImage is faded
// through the alpha of its colour. Neither has a LifeToken, so the shortcuts must also compile
// without one.
struct FakeGroup {
    float alpha = 1, fill = 0, value = 0;
    float Alpha() const { return alpha; }
    void SetAlpha(float a) { alpha = a; }
    float FillAmount() const { return fill; }
    void SetFillAmount(float f) { fill = f; }
    float Value() const { return value; }
    void SetValue(float v) { value = v; }
};

class ShortcutsTest : public TweenTest {};

TEST_F(ShortcutsTest, NodeShortcutsTweenTheirProperty) {
    FakeNode n;
    n.SetPosition({1, 2, 3});
    DOMoveX(n, 5, 1)->SetEase(EEase::Linear);
    DOLocalMove(n, {2, 4, 0}, 1)->SetEase(EEase::Linear);
    DOScale(n, 2.0f, 1)->SetEase(EEase::Linear);
    DOLocalRotate(n, {0, 0, 90}, 1)->SetEase(EEase::Linear);
    DOAnchorPos(n, {10, 20}, 1)->SetEase(EEase::Linear);
    DOSizeDelta(n, {200, 50}, 1)->SetEase(EEase::Linear);
    // Half of each tween has run: x goes from 1 to 3 on its way to 5, the scale from 1 to 1.5, and
    // the size from 100 by 100 to 150 by 75.
    Steps(5, 0.1f);
    EXPECT_EQ(n.Position(), (Vector3{3, 2, 3})) << "only x moves";
    EXPECT_EQ(n.LocalPosition(), (Vector3{1, 2, 0}));
    EXPECT_EQ(n.LocalScale(), (Vector3{1.5f, 1.5f, 1.5f}));
    EXPECT_NEAR(n.LocalEulerAngles().z, 45, 1e-4f);
    EXPECT_EQ(n.AnchoredPosition(), (Vector2{5, 10}));
    EXPECT_EQ(n.SizeDelta(), (Vector2{150, 75}));
    EXPECT_TRUE(DOTween::IsTweening(&n));
    // One tween per shortcut called above, all found through the node's address as their target.
    EXPECT_EQ(DOTween::Kill(&n), 6);
}

TEST_F(ShortcutsTest, PathShortcutStartsAtTheNodePosition) {
    FakeNode n;
    n.SetPosition({0, 0, 0});
    // The points leave out the start, which is taken from the node. Both legs are 2 long, so half
    // the time ends exactly at the corner (0, 2, 0).
    DOPath(n, {Vector3{0, 2, 0}, Vector3{2, 2, 0}}, 1.0f)->SetEase(EEase::Linear);
    Steps(5, 0.1f);
    EXPECT_EQ(n.Position(), (Vector3{0, 2, 0}));
    Steps(5, 0.1f);
    EXPECT_EQ(n.Position(), (Vector3{2, 2, 0}));
}

TEST_F(ShortcutsTest, TweensOfADestroyedNodeStopSilently) {
    FakeNode n;
    bool completed = false;
    DOMove(n, {10, 0, 0}, 1)->SetEase(EEase::Linear)->OnComplete([&] { completed = true; });
    Steps(5, 0.1f);
    n.Destroy();
    // Ten frames would carry the move past its end, so x staying at 5 and completed staying false
    // show that it was dropped, not finished.
    Steps(10, 0.1f);
    EXPECT_NEAR(n.Position().x, 5.0f, 1e-4f);
    EXPECT_FALSE(completed);
    EXPECT_FALSE(DOTween::IsTweening(&n));
}

TEST_F(ShortcutsTest, ColourFadeFillAndValueOfScreenComponents) {
    FakeImage image;
    FakeGroup group;
    DOFade(image, 0, 1)->SetEase(EEase::Linear);
    DOFade(group, 0.5f, 1)->SetEase(EEase::Linear);
    DOFillAmount(group, 1, 1)->SetEase(EEase::Linear);
    DOValue(group, 4, 1)->SetEase(EEase::Linear);
    // At half time alpha falls from 1 to 0.5 on the image, and from 1 to 0.75 on the group, whose
    // target is 0.5.
    Steps(5, 0.1f);
    EXPECT_NEAR(image.color.a, 0.5f, 1e-5f);
    EXPECT_EQ(image.color.r, 1.0f) << "fade leaves the colour alone";
    EXPECT_NEAR(group.alpha, 0.75f, 1e-5f);
    EXPECT_NEAR(group.fill, 0.5f, 1e-5f);
    EXPECT_NEAR(group.value, 2.0f, 1e-5f);
    // The image's fade is only half done and would go on writing to the same colour that DOColor
    // is about to tween.
    DOTween::KillAll();
    DOColor(image, Color::Black(), 1)->SetEase(EEase::Linear);
    Steps(10, 0.1f);
    EXPECT_EQ(image.color, Color::Black());
}

}  // namespace
}  // namespace Platform::TweenTests
