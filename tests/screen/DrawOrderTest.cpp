// The kept drawing order of world drawables: it always equals a fresh sort of the enabled ones
// by sorting layer, sorting order and enabling, through changes of a key, disabling, enabling
// again and destruction between calls.
#include "tests/sdl/ScreenFixture.h"

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/screen/SpriteRenderer.h"
#include "platform/engine/screen/Text.h"
#include "platform/engine/screen/WorldDrawOrder.h"

namespace ScreenTests {
namespace {

class DrawOrderTest : public ScreenTest {
protected:
    SpriteRenderer& AddSprite(const std::string& name, int layer, int order) {
        auto& r = SceneObject::Create(name).AddComponent<SpriteRenderer>();
        r.SetSortingLayer(layer);
        r.SetSortingOrder(order);
        return r;
    }
    // The names of the kept order's sprites and texts, in drawing order.
    static std::string Names() {
        std::string out;
        for (const WorldDrawItem& item : WorldDrawOrder::Sorted()) {
            const Component* c = item.sprite ? static_cast<const Component*>(item.sprite)
                                             : static_cast<const Component*>(item.text);
            if (!c) continue;
            if (!out.empty()) out += ' ';
            out += c->Name();
        }
        return out;
    }
};

TEST_F(DrawOrderTest, FollowsEveryChangeOfKeyAndMembership) {
    SpriteRenderer& a = AddSprite("a", 0, 5);
    SpriteRenderer& b = AddSprite("b", 0, 1);
    SpriteRenderer& c = AddSprite("c", 1, 0);
    SpriteRenderer& d = AddSprite("d", 0, 1);  // ties with b: enabled later, drawn later
    EXPECT_EQ(Names(), "b d a c");

    struct Step {
        const char* what;
        std::function<void()> change;
        const char* expected;
    } steps[] = {
        {"nothing changed", [] {}, "b d a c"},
        {"an order raised past the others", [&] { b.SetSortingOrder(9); }, "d a b c"},
        {"a layer lowered", [&] { c.SetSortingLayer(-1); }, "c d a b"},
        {"disabled", [&] { a.SetEnabled(false); }, "c d b"},
        {"enabled again: later than its tie", [&] { a.SetSortingOrder(1), a.SetEnabled(true); },
         "c d a b"},
        {"object deactivated", [&] { d.GetObject().SetActive(false); }, "c a b"},
        {"a new sprite", [&] { AddSprite("e", 0, 0); }, "c e a b"},
    };
    for (const Step& step : steps) {
        step.change();
        EXPECT_EQ(Names(), step.expected) << step.what;
    }

    SceneObject::Destroy(&b.GetObject());
    game.Step();
    EXPECT_EQ(Names(), "c e a") << "destroyed";
}

TEST_F(DrawOrderTest, SpritesAndTextsShareOneOrder) {
    AddSprite("s1", 0, 2);
    auto& text = SceneObject::Create("t").AddComponent<Text>();
    text.SetSortingOrder(1);
    AddSprite("s0", 0, 0);
    EXPECT_EQ(Names(), "s0 t s1");
    text.SetSortingOrder(3);
    EXPECT_EQ(Names(), "s0 s1 t");
}

}  // namespace
}  // namespace ScreenTests
