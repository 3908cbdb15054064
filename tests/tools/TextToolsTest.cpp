// The text tools in the real decoration scene: the straight and curved greetings typed through
// the shared field, delete then add, blanks, long and outside text, colours reaching items and
// previews, free text items from SpawnText and the text popup, and the finish greeting.
#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework/PopupHelper.h"
#include "home/GamePopupTemplates.h"
#include "home/PopupInput.h"
#include "platform/Fonts.h"
#include "platform/Input.h"
#include "platform/engine/RectNode.h"
#include "platform/engine/input/InputSystem.h"
#include "platform/engine/physics/BoxCollider2D.h"
#include "platform/engine/screen/Text.h"
#include "platform/sdl/SdlFonts.h"
#include "scene/CakeIG.h"
#include "scene/CakeTemplate.h"
#include "scene/IGTextItem.h"
#include "tests/tools/ToolsFixture.h"
#include "tools/color/IGColorItemUI.h"
#include "tools/text/CurveTextMesh.h"
#include "tools/text/HappyBirthdayText.h"
#include "tools/text/Text2Manager.h"
#include "tools/text/TextManager.h"
#include "tools/text/TextPanelBuilder.h"

namespace Testing {
namespace {

using Game::EIngameState;
using Game::IGTextItem;
using Game::Text2Manager;
using Platform::InputSystem;

// The index TapTab takes for the text tab.
constexpr int kTextTab = 5;

class TextToolsTest : public ToolsFixture {
protected:
    void SetUp() override {
        ToolsFixture::SetUp();
        // The fonts go in before the scene is loaded, so its texts are laid out with real glyph
        // sizes; the tests on width, spacing and font size depend on them.
        Platform::Fonts::Install(std::make_unique<Platform::Sdl::SdlFonts>());
        Game::RegisterGamePopupTemplates();
        DoneAllTabSteps();
        LoadIngame();
        TapTab(kTextTab);
        // A plain pointer into the loaded scene. It would dangle after another LoadIngame, so a
        // test that reloads has to look the manager up again.
        texts = FindComponent<Text2Manager>();
        ASSERT_NE(texts, nullptr);
    }
    // The installed fonts are shared by the whole process and would otherwise stay for the tests
    // that follow.
    void TearDown() override { Platform::Fonts::Install(nullptr); }

    // The whole string goes in as one input event. That matters for broken text, which is refused
    // by the event: pieces that are to be judged separately need separate calls.
    void Type(const std::string& utf8) {
        InputSystem::TextInput(utf8);
        game.Step();
    }
    void Backspace(int times) {
        // The key presses are all queued before a single frame is stepped.
        for (int i = 0; i < times; ++i) InputSystem::TextKey(Platform::ETextEventKind::Backspace);
        game.Step();
    }
    void Enter() {
        InputSystem::TextKey(Platform::ETextEventKind::Submit);
        game.Step();
    }
    // Add (or edit once written), clear the starting text, type, Enter: what a player does.
    void WriteLiner(const std::string& text) {
        // Only one of the two buttons is up at a time: add while there is no greeting, edit once
        // there is one.
        TapObject(Shown(texts->addLiner) ? *texts->addLiner : *texts->editLiner);
        game.Step();
        // Read after the step, because the tap is what fills the field. The count is in
        // characters, not bytes: "Zoé" is four bytes long but needs three presses.
        Backspace(Platform::InputField::CharacterCount(texts->inputField->GetText()));
        Type(text);
        Enter();
    }
    // The curved greeting shares the input field with the straight one, so one has to be finished
    // with Enter before the other is begun.
    void WriteCurve(const std::string& text) {
        TapObject(Shown(texts->addCurve) ? *texts->addCurve : *texts->editCurve);
        game.Step();
        Backspace(Platform::InputField::CharacterCount(texts->inputField->GetText()));
        Type(text);
        Enter();
    }
    Game::CakeTemplate& Cake() { return *Manager().CakeIG()->CakeTemplate(); }
    // Of the meshes the manager holds, the item's own is the one with changeCurve set; those
    // without it keep a fixed bend. Null if none has it.
    Game::CurveTextMesh* ItemBend() {
        for (auto& mesh : texts->curveTextMesh)
            if (mesh->changeCurve) return mesh.Get();
        return nullptr;
    }
    static bool Shown(const Platform::Ref<Platform::SceneObject>& o) { return o->ActiveSelf(); }

    Text2Manager* texts = nullptr;
};

TEST_F(TextToolsTest, TypingTheStraightGreetingShowsItOnTheCakeAndInThePreview) {
    EXPECT_TRUE(Shown(texts->addLiner));
    EXPECT_FALSE(Shown(texts->editLiner));
    WriteLiner("Happy Birthday Mia!");
    // The item on the cake and the preview in the panel are separate texts, and both must follow
    // the field.
    EXPECT_EQ(texts->linerText->TextContent(), "Happy Birthday Mia!");
    EXPECT_EQ(texts->linerTextGUI->String(), "Happy Birthday Mia!");
    EXPECT_FALSE(texts->inputField->IsFocused());
    EXPECT_FALSE(Shown(texts->addLiner));
    EXPECT_TRUE(Shown(texts->editLiner));
    EXPECT_TRUE(Shown(texts->delLiner));
    // A new greeting starts at the cake template's own point for straight text.
    EXPECT_EQ(texts->linerText->GetNode().Position(), Cake().LinerTextPoint());
    // The curved one is untouched.
    EXPECT_TRUE(Shown(texts->addCurve));
    EXPECT_EQ(texts->curveText->TextContent(), "");
}

TEST_F(TextToolsTest, DeleteThenAddStartsAgainFromTheDefaultPreview) {
    WriteLiner("Happy Birthday Mia!");
    WriteCurve("Joyeux anniversaire Zoé");
    // The player moved the straight greeting; deleting the curved one leaves it there.
    texts->linerText->GetNode().SetPosition({1.5f, -2, 0});
    // Moved away on purpose, so the check on its position after the delete proves a reset.
    texts->curveText->GetNode().SetPosition({2, 2, 0});
    TapObject(*texts->delCurve);
    game.Step();
    EXPECT_EQ(texts->curveText->TextContent(), "");
    // The item becomes empty while the preview falls back to its default wording, so the two
    // differ until the next edit.
    EXPECT_EQ(texts->curveTextGUI->String(), Text2Manager::kDefaultPreview);
    EXPECT_EQ(texts->inputField->GetText(), "");
    EXPECT_TRUE(Shown(texts->addCurve));
    EXPECT_FALSE(Shown(texts->delCurve));
    EXPECT_EQ(texts->curveText->GetNode().Position(), Cake().CurveTextPoint());
    EXPECT_EQ(texts->linerText->GetNode().Position(), (Platform::Vector3{1.5f, -2, 0}));
    EXPECT_EQ(texts->linerText->TextContent(), "Happy Birthday Mia!");

    // Edit starts from the preview's text, and the item shows it at once.
    texts->EditCurveText();
    game.Step();
    EXPECT_EQ(texts->inputField->GetText(), Text2Manager::kDefaultPreview);
    EXPECT_EQ(texts->curveText->TextContent(), Text2Manager::kDefaultPreview);
    // Confirming the default wording untouched counts as a greeting: edit takes the place of add.
    Enter();
    EXPECT_TRUE(Shown(texts->editCurve));
}

TEST_F(TextToolsTest, ABlankOrEmptyGreetingCountsAsNone) {
    // Plain spaces, then a no-break space and an ideographic space around a plain one, then
    // nothing at all. None of them leaves a greeting behind, so each turn of the loop starts again
    // from the add button.
    for (const char* blank : {"   ", "\xC2\xA0 \xE3\x80\x80", ""}) {
        SCOPED_TRACE(blank);
        WriteLiner(blank);
        EXPECT_TRUE(Shown(texts->addLiner));
        EXPECT_FALSE(Shown(texts->editLiner));
        EXPECT_FALSE(Shown(texts->delLiner));
    }
}

TEST_F(TextToolsTest, TheCurvedGreetingBendsByItsLength) {
    TapObject(*texts->addCurve);
    game.Step();
    // The presses have to cover the whole starting text, or the ten digits would not be all that
    // sets the bend. Presses left over find an empty field.
    Backspace(30);
    Type("0123456789");
    Game::CurveTextMesh* bend = ItemBend();
    ASSERT_NE(bend, nullptr);
    // Ten characters give this bend. It is checked before Enter, so the curve has to follow the
    // typing and not wait for the confirmation.
    EXPECT_FLOAT_EQ(bend->CurveScale, -0.085f);
    // The preview's bend is fixed.
    for (auto& mesh : texts->curveTextMesh) {
        if (!mesh->changeCurve) {
            EXPECT_NE(mesh->CurveScale, -0.085f);
        }
    }
    // The bend reaches the glyph vertices only as frames run, so a few are stepped before looking
    // at them.
    game.Step(3);
    EXPECT_TRUE(texts->curveText->txtContent->HasModifiedVertices());
    Enter();
}

TEST_F(TextToolsTest, ALongGreetingStopsAtTheLimitAndStaysOnTheCake) {
    // 25 characters past the limit, in a wide letter, so both the character limit and the greatest
    // width come into play.
    std::string longText(Game::kGreetingCharacterLimit + 25, 'W');
    WriteLiner(longText);
    // Too long a text is cut at the limit and the rest dropped, unlike broken text, which is
    // refused as a whole.
    EXPECT_EQ(texts->linerText->TextContent(), std::string(Game::kGreetingCharacterLimit, 'W'));
    EXPECT_LE(texts->linerText->txtContent->PreferredSize().x,
              Text2Manager::kGreetingMaxWidth + 1e-3f);
    // Writing a short text afterwards shows that the size is worked out anew each time, and that
    // shrinking for the long one does not stick.
    WriteLiner("Mia");
    EXPECT_FLOAT_EQ(texts->linerText->txtContent->FontSize(), 0.9f) << "short text: full size";
}

TEST_F(TextToolsTest, OutsideTextIsTakenWhenValidAndRefusedWholeWhenNot) {
    TapObject(*texts->addLiner);
    game.Step();
    Backspace(30);
    Type("Zo\xC3\xA9 ");
    // The first byte announces a two-byte character and "(" cannot continue it. The "(" would be
    // valid alone but is dropped with the rest of its event.
    Type("\xC3(");             // a broken sequence: refused whole
    Type("\xED\xA0\x80");      // a surrogate
    Type("\xC0\xAF");          // an overlong slash
    Type("\xF0\x9F\x8E\x82");  // a birthday cake the font may not draw
    Type("!");
    // The good pieces join up as if the broken ones had never been typed, so a refusal does not
    // disturb what is already in the field.
    EXPECT_EQ(texts->inputField->GetText(), "Zo\xC3\xA9 \xF0\x9F\x8E\x82!");
    // Whatever the font lacks, the layout has one quad per character and nothing crashed.
    auto& text = *texts->linerText->txtContent;
    // Z, o, é, a space, the cake and "!" are six characters, though they take ten bytes.
    EXPECT_EQ(text.CharacterCount(), 6);
    Enter();
    EXPECT_TRUE(Shown(texts->editLiner));
}

TEST_F(TextToolsTest, AColourReachesBothItemsAndBothPreviewsEachTime) {
    WriteLiner("Mia");
    // The second pass picks the colour that is already chosen: it must be reported again and must
    // leave the same state.
    for (int pass = 0; pass < 2; ++pass) {
        texts->listColor[2]->OnClick();
        game.Step();
    }
    EXPECT_EQ(Events("input_color").size(), 2u);
    Platform::Color red = texts->colorSO->ColorDataList()[2].Color();
    // The id is the colour's index in the list, and the swatch with the same index is the only one
    // that may be marked as selected.
    EXPECT_EQ(texts->currentColorID, 2);
    EXPECT_EQ(texts->linerText->CurrentColor(), red);
    EXPECT_EQ(texts->curveText->CurrentColor(), red);
    EXPECT_EQ(texts->linerTextGUI->GetColor(), red);
    EXPECT_EQ(texts->curveTextGUI->GetColor(), red);
    for (size_t i = 0; i < texts->listColor.size(); ++i)
        EXPECT_EQ(texts->listColor[i]->IsSelected(), i == 2) << i;
    // No text colour carries the ad badge.
    for (auto& swatch : texts->listColor) EXPECT_FALSE(swatch->ads->ActiveSelf());
}

TEST_F(TextToolsTest, TheFirstEditCompletesTheTextTutorialOnce) {
    // The set-up must leave this tutorial open, or there would be nothing for the first edit to
    // complete.
    ASSERT_FALSE(Game::DataMain::IsDoneTutorial(Game::ETutorialPosition::TextItem));
    WriteLiner("A");
    WriteCurve("B");
    EXPECT_TRUE(Game::DataMain::IsDoneTutorial(Game::ETutorialPosition::TextItem));
    auto events = Events("complete_tutorial");
    // Two greetings were written, but the second finds the tutorial done and sends no further
    // event.
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0]["params"][0]["value"], "TextItem");
}

TEST_F(TextToolsTest, GreetingsAreTouchableOnlyInTheTextState) {
    WriteLiner("Mia");
    // Touch is read from the item's own collider, which the scene's state turns on and off.
    auto touchable = [](IGTextItem& item) { return item.collider2DSelf->Enabled(); };
    TapTab(1);
    EXPECT_FALSE(touchable(*texts->linerText));
    TapTab(kTextTab);
    EXPECT_TRUE(touchable(*texts->linerText));
    // The curved greeting was never written, yet its collider comes back too: touch follows the
    // state, not the text.
    EXPECT_TRUE(touchable(*texts->curveText));
}

TEST_F(TextToolsTest, SpawnTextPlacesAFreeTextItemFromThePool) {
    Platform::Color blue{0.2f, 0.4f, 0.9f, 1};
    // Read before the spawn, because a placed item takes the current order and moves the counter
    // on by one.
    int order = Manager().ItemSortOrder();
    // The message carries the state it is meant for. Any but Text must place nothing, though the
    // same listener may hear it.
    Messenger::Broadcast<EIngameState, std::string, Platform::Color>(
        GameEvent::SpawnText, EIngameState::Topping, std::string("ignored"), blue);
    EXPECT_TRUE(Manager().ListToppingOnScene().empty());
    Messenger::Broadcast<EIngameState, std::string, Platform::Color>(
        GameEvent::SpawnText, EIngameState::Text, std::string("  Zoé  "), blue);
    ASSERT_EQ(Manager().ListToppingOnScene().size(), 1u);
    auto* item = Manager().ListToppingOnScene()[0]->Object().GetComponent<IGTextItem>();
    ASSERT_NE(item, nullptr);
    // The blanks at both ends are trimmed before the text is placed.
    EXPECT_EQ(item->TextContent(), "Zoé");
    EXPECT_EQ(item->CurrentColor(), blue);
    EXPECT_EQ(item->txtContent->SortingOrder(), order);
    EXPECT_EQ(Manager().ItemSortOrder(), order + 1);
    auto* manager = FindComponent<Game::TextManager>();
    // The new item is entered in two lists, the scene's toppings and the text manager's own. The
    // manager's is what the check after the tab change is about: a free text loses its touch
    // outside the text state, as the greetings do.
    ASSERT_EQ(manager->listIGTextItem.size(), 1u);
    TapTab(1);
    EXPECT_FALSE(item->collider2DSelf->Enabled());
}

TEST_F(TextToolsTest, ThePopupTypesAColouredFreeTextAndDiscardAsksFirst) {
    Platform::SceneObject* opener = game.Find("OpenPopupInput");
    ASSERT_NE(opener, nullptr);
    TapObject(*opener);
    game.Step(2);
    auto* popup = FindComponent<Game::PopupInput>();
    ASSERT_NE(popup, nullptr);
    // The popup needs time to open before its field holds the keyboard; typing earlier could be
    // lost.
    game.RunFor(0.6);
    EXPECT_TRUE(popup->inputField->IsFocused());
    Type("Zoé");
    EXPECT_EQ(popup->textMesh->String(), "Zoé");
    // The swatch index is also the index into the colour data, which is how the expected colour is
    // read below.
    popup->OnClick(3);
    Platform::Color chosen = popup->colorDataSO->ColorDataList()[3].Color();
    EXPECT_EQ(popup->textMesh->GetColor(), chosen);
    EXPECT_TRUE(popup->igColorItemUIs[13]->ads->ActiveSelf()) << "ad colours show the badge";
    popup->OK();
    // Time for the popup to close; after it the component must be gone from the scene.
    game.RunFor(1.5);
    EXPECT_EQ(FindComponent<Game::PopupInput>(), nullptr);
    ASSERT_EQ(Manager().ListToppingOnScene().size(), 1u);
    auto* item = Manager().ListToppingOnScene()[0]->Object().GetComponent<IGTextItem>();
    EXPECT_EQ(item->TextContent(), "Zoé");
    EXPECT_EQ(item->CurrentColor(), chosen);

    TapObject(*opener);
    game.Step(2);
    // The first popup no longer exists, so the old pointer must not be used and the new one is
    // looked up.
    popup = FindComponent<Game::PopupInput>();
    ASSERT_NE(popup, nullptr);
    game.RunFor(0.6);  // opened
    // The first call only brings up the question and sets tapDiscard; the second, finding it set,
    // closes the popup.
    popup->Discard();
    EXPECT_TRUE(popup->box->ActiveSelf());
    EXPECT_TRUE(popup->tapDiscard);
    popup->Discard();
    game.RunFor(1.5);
    EXPECT_EQ(FindComponent<Game::PopupInput>(), nullptr);
    EXPECT_EQ(Manager().ListToppingOnScene().size(), 1u) << "a discarded text places nothing";
}

// As a player types in the popup: a tap on the field keeps (or gives back) the keyboard; a tap on
// a colour takes it away, and the next tap on the field brings it back for more letters.
TEST_F(TextToolsTest, TappingThePopupsFieldGivesItTheKeyboard) {
    Platform::SceneObject* opener = game.Find("OpenPopupInput");
    ASSERT_NE(opener, nullptr);
    TapObject(*opener);
    game.Step(2);
    auto* popup = FindComponent<Game::PopupInput>();
    ASSERT_NE(popup, nullptr);
    game.RunFor(0.6);
    Platform::SceneObject& field = popup->inputField->GetObject();
    TapObject(field);
    game.Step();
    EXPECT_TRUE(popup->inputField->IsFocused()) << "a tap on the field keeps the keyboard";
    Type("Mi");
    // Choosing a colour takes the keyboard from the field, so the focus checked afterwards must
    // come from the second tap on the field.
    TapObject(popup->igColorItemUIs[2]->GetObject());
    game.Step();
    TapObject(field);
    game.Step();
    EXPECT_TRUE(popup->inputField->IsFocused()) << "the field takes the keyboard back";
    Type("a");
    // The new letter is added to "Mi", so losing and regaining the keyboard neither clears the
    // text nor selects it for replacement.
    EXPECT_EQ(popup->textMesh->String(), "Mia");
}

// On the finished cake the greeting's letters leave the corner buttons (home, share) uncovered.
TEST_F(TextToolsTest, TheFinishGreetingLeavesTheCornerButtonsClear) {
    Platform::SceneObject* holder = game.Find(Game::kHappyBirthdayName);
    ASSERT_NE(holder, nullptr);
    auto* greeting = holder->GetComponent<Game::HappyBirthdayText>();
    Messenger::Broadcast<EIngameState>(GameEvent::ChangeGameState, EIngameState::Finish);
    game.Step();
    // Corners 0 and 2 are opposite ones, lower left and upper right, so their differences give the
    // width and height. Letters and buttons are compared in world space, since their own
    // coordinates may have different parents.
    auto box = [](Platform::SceneObject& object) {
        Platform::Vector3 c[4];
        object.GetRectNode()->GetWorldCorners(c);
        return Platform::Rect{c[0].x, c[0].y, c[2].x - c[0].x, c[2].y - c[0].y};
    };
    for (const char* name : {"Home", "Share"}) {
        Platform::SceneObject* button = game.Find(name);
        ASSERT_NE(button, nullptr) << name;
        Platform::Rect b = box(*button);
        for (auto& letter : greeting->childs) {
            Platform::Rect l = box(letter.Container()->Object());
            // Two rectangles are apart if one lies wholly to the left, right, below or above the
            // other. Edges that just touch count as apart: a letter from x = 2 to 3 clears a
            // button that starts at 3.
            bool apart = l.x + l.width <= b.x || b.x + b.width <= l.x || l.y + l.height <= b.y ||
                         b.y + b.height <= l.y;
            EXPECT_TRUE(apart) << name << " under " << letter.Container()->Object().Name();
        }
    }
}

// The finish greeting's letters stand evenly within each word, whatever their widths: the ink of
// neighbours is about as far apart beside a narrow letter ("i", "r") as beside a wide one ("B").
TEST_F(TextToolsTest, TheFinishGreetingsLettersAreEvenlySpaced) {
    Platform::SceneObject* holder = game.Find(Game::kHappyBirthdayName);
    ASSERT_NE(holder, nullptr);
    auto* greeting = holder->GetComponent<Game::HappyBirthdayText>();
    std::vector<float> gaps;
    // Written as i + 1 < size because size() is unsigned: size() - 1 would wrap to a huge number
    // for an empty list.
    for (size_t i = 0; i + 1 < greeting->childs.size(); ++i) {
        Platform::Node* a = greeting->childs[i].Container();
        Platform::Node* b = greeting->childs[i + 1].Container();
        // "Happy" ends at the fifth letter; the space between the words is not a letter gap.
        if (i == 4) continue;
        // Gives the left and right ends of what is drawn, not of the letter's box: the glyph
        // bounds are shifted by the letter's anchored position. The ends can be compared only
        // while the letters share a parent and anchor.
        auto ink = [](Platform::Node* n) {
            Platform::Rect r = n->Object().GetComponent<Platform::Text>()->Bounds();
            float x = n->AsRect()->AnchoredPosition().x;
            return std::pair{x + r.x, x + r.x + r.width};
        };
        // From the right end of one letter to the left end of the next; overlapping letters give a
        // negative gap.
        gaps.push_back(ink(b).first - ink(a).second);
    }
    // Fourteen letters make thirteen neighbouring pairs, less the one between the words. The count
    // also keeps minmax_element from being handed an empty range and its result from being
    // dereferenced.
    ASSERT_EQ(gaps.size(), 12u);
    auto [low, high] = std::minmax_element(gaps.begin(), gaps.end());
    // Only the spread between the gaps is limited, not their size, so the lettering as a whole may
    // be set tighter or wider.
    EXPECT_LT(*high - *low, 16.0f) << "narrowest gap " << *low << ", widest " << *high;
}

TEST_F(TextToolsTest, TheFinishGreetingRocksOnlyInFinish) {
    Platform::SceneObject* holder = game.Find(Game::kHappyBirthdayName);
    ASSERT_NE(holder, nullptr);
    auto* greeting = holder->GetComponent<Game::HappyBirthdayText>();
    ASSERT_FALSE(greeting->childs.empty());
    Messenger::Broadcast<EIngameState>(GameEvent::ChangeGameState, EIngameState::Finish);
    EXPECT_TRUE(greeting->container->ActiveSelf());
    EXPECT_TRUE(greeting->Rocking());
    auto& first = greeting->childs[0];
    // Checked before any frame is stepped: entering Finish must put the letter at its starting
    // angle at once.
    EXPECT_FLOAT_EQ(first.Container()->LocalEulerAngles().z, first.From());
    // A quarter of a second is enough for the letter to have left that angle, which shows that the
    // rocking really runs.
    game.RunFor(0.25);
    EXPECT_NE(first.Container()->LocalEulerAngles().z, first.From());
    // Leaving Finish has to stop the motion as well as hide the letters.
    Messenger::Broadcast<EIngameState>(GameEvent::ChangeGameState, EIngameState::Text);
    EXPECT_FALSE(greeting->container->ActiveSelf());
    EXPECT_FALSE(greeting->Rocking());
    Messenger::Broadcast<EIngameState>(GameEvent::ChangeGameState, EIngameState::Finish);
    // The letter was left at some angle in mid-swing, so a rocking that merely resumed would fail
    // here.
    EXPECT_FLOAT_EQ(first.Container()->LocalEulerAngles().z, first.From()) << "starts again";
}

}  // namespace
}  // namespace Testing
