// Where the tween engine's "[Tween]" lines about refused calls go: a handler set by the caller,
// stderr without one, and the engine's log once an engine runs.
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "tests/tween/TweenTestSupport.h"

namespace Platform::TweenTests {
namespace {

// One refused SetLoops call is provoked on a running tween, and the cases check where its single
// log line ends up. The line goes to the handler if one is set and otherwise to stderr, while a
// live Engine routes it to Log. Handler and sink are global and outlast a test, so TearDown resets
// both.
class TweenLogTest : public TweenTest {
protected:
    void TearDown() override {
        // The handlers and sinks refer to vectors local to a test body, which are gone by now, so
        // both are removed before the base class calls Clear.
        DOTween::SetLogHandler(nullptr);
        Log::SetSink(nullptr);
        TweenTest::TearDown();
    }
    // A call the engine refuses: loops cannot change once a tween has started.
    void RefuseSomething() {
        float x = 0;
        Tweener* t = DOTween::To([&x] { return x; }, [&x](float v) { x = v; }, 1.0f, 1.0f);
        // The frame starts the tween; before that SetLoops would be accepted and no line written.
        Step(0.1f);
        t->SetLoops(3);
        EXPECT_EQ(t->Loops(), 1);
    }
};

TEST_F(TweenLogTest, RefusedCallsGoToTheHandlerAndClearKeepsIt) {
    std::vector<std::string> lines;
    DOTween::SetLogHandler([&lines](const std::string& line) { lines.push_back(line); });
    testing::internal::CaptureStderr();
    RefuseSomething();
    // Clear between the two refusals shows that the handler outlives it: the second line arrives
    // too.
    DOTween::Clear();
    RefuseSomething();
    const std::string stderrText = testing::internal::GetCapturedStderr();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "[Tween] SetLoops ignored: the tween has already started or is nested");
    EXPECT_EQ(lines[1], lines[0]);
    EXPECT_EQ(stderrText, "") << "a handler replaces stderr";
}

TEST_F(TweenLogTest, WithoutAHandlerLinesGoToStderr) {
    std::vector<std::string> lines;
    DOTween::SetLogHandler([&lines](const std::string& line) { lines.push_back(line); });
    DOTween::SetLogHandler(nullptr);
    testing::internal::CaptureStderr();
    RefuseSomething();
    const std::string stderrText = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(lines.empty());
    // The newline is added for stderr only; a handler gets the bare line.
    EXPECT_EQ(stderrText, "[Tween] SetLoops ignored: the tween has already started or is nested\n");
}

TEST_F(TweenLogTest, AHandlerMayReplaceItselfWhileItRuns) {
    std::vector<std::string> lines;
    DOTween::SetLogHandler([&lines](const std::string& line) {
        lines.push_back("first " + line);
        // The inner lambda refers to the test's own vector, not to the outer closure, so it stays
        // valid once that closure is replaced. The new handler gets the next line, not the current
        // one.
        DOTween::SetLogHandler([&lines](const std::string& l) { lines.push_back("second " + l); });
    });
    RefuseSomething();
    RefuseSomething();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].rfind("first [Tween]", 0), 0u);
    EXPECT_EQ(lines[1].rfind("second [Tween]", 0), 0u);
}

TEST_F(TweenLogTest, TheEngineSendsTweenLinesToItsLogAsWarnings) {
    std::vector<std::pair<ELogLevel, std::string>> logged;
    Log::SetSink(
        [&logged](ELogLevel level, const std::string& line) { logged.emplace_back(level, line); });
    {
        // The engine must be alive while the call is refused, and the inner block ends it before
        // the log is searched.
        Engine engine;
        RefuseSomething();
    }
    bool found = false;
    for (const auto& [level, line] : logged) {
        // The sink may receive other lines as well, so the wanted one is searched for by its text
        // and not by position.
        if (line.find("[Tween] SetLoops ignored") == std::string::npos) continue;
        found = true;
        EXPECT_EQ(level, ELogLevel::Warning);
    }
    EXPECT_TRUE(found);
}

}  // namespace
}  // namespace Platform::TweenTests
