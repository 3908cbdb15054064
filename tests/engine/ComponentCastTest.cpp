// ComponentCast answers as dynamic_cast does, however often and in whatever order it is asked,
// for plain subclasses, a component that is not its object's first base, a class holding two
// Component parts, and interfaces.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/ComponentCast.h"

using namespace Platform;

namespace {

struct Base : Component {};
struct Derived : Base {};
struct Other : Component {};
struct Mixin {
    virtual ~Mixin() = default;
    int weight = 0;
};
// Component after another polymorphic base: its Component part is not at the start.
struct Offset : Mixin, Component {};
struct Left : Component {};
struct Right : Component {};
// Two Component parts: a Right is reached from the Left part only by a cross-cast.
struct Both : Left, Right {};
struct Interface {
    virtual ~Interface() = default;
};
struct WithInterface : Component, Interface {};

// Every answer of ComponentCast<T> for the components, compared with dynamic_cast's.
template <class T>
void ExpectSameAnswers(const std::vector<Component*>& components, const char* what) {
    for (Component* c : components) EXPECT_EQ(ComponentCast<T>(c), dynamic_cast<T*>(c)) << what;
}

TEST(ComponentCast, AnswersAsDynamicCastForEveryKindOfComponent) {
    Base base;
    Derived derived;
    Other other;
    Offset offset;
    Both both;
    WithInterface withInterface;
    std::vector<Component*> all = {&base,
                                   &derived,
                                   &other,
                                   &offset,
                                   static_cast<Left*>(&both),
                                   static_cast<Right*>(&both),
                                   &withInterface};
    // Asked three times in turn, so the second and third answers come from the kept ones.
    for (int round = 0; round < 3; ++round) {
        ExpectSameAnswers<Base>(all, "Base");
        ExpectSameAnswers<Derived>(all, "Derived");
        ExpectSameAnswers<Other>(all, "Other");
        ExpectSameAnswers<Offset>(all, "Offset");
        ExpectSameAnswers<Left>(all, "Left");
        ExpectSameAnswers<Right>(all, "Right");
        ExpectSameAnswers<Interface>(all, "Interface");
        ExpectSameAnswers<const Base>(all, "const Base");
    }
    EXPECT_EQ(ComponentCast<Base>(static_cast<Component*>(nullptr)), nullptr);
    EXPECT_NE(static_cast<void*>(ComponentCast<Offset>(&offset)),
              static_cast<void*>(static_cast<Component*>(&offset)));
}

}  // namespace
