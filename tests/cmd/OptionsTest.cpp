// The command line is outside input: every number must be finite and within its stated range, and
// a value that would silently mean something else (an empty data folder) is refused.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cmd/Options.h"

using CakeDay::ParseOptions;

namespace {

// Feeds argument lists to ParseOptions and checks both outcomes: a refusal returns an empty
// optional and an error text containing the expected fragment, while accepted values arrive
// converted in the returned options.
struct BadFlag {
    std::vector<std::string> args;
    std::string mentions;  // part of the error
};

TEST(Options, RefusesEveryBadValueWithAReason) {
    // Some values target one particular slip: 4294967300 is 2^32 + 4, so cut to 32 bits it would
    // pass as scene 4, and 4294967360 would likewise become a height of 64. 1e308 is still a
    // finite double and must fail on the range, whereas 1e999 overflows one.
    const BadFlag cases[] = {
        {{"--seconds", "inf"}, "--seconds"},
        {{"--seconds", "infinity"}, "--seconds"},
        {{"--seconds", "nan"}, "--seconds"},
        {{"--seconds", "1e308"}, "a day"},
        {{"--seconds", "1e999"}, "--seconds"},
        {{"--seconds", "86401"}, "a day"},
        {{"--seconds", "-1"}, "--seconds"},
        {{"--seconds", " 5"}, "--seconds"},
        {{"--seconds", "0x10"}, "--seconds"},
        {{"--seconds", ""}, "--seconds"},
        {{"--scene", "4294967300"}, "build index from 0 to 1000"},
        {{"--scene", "1001"}, "build index"},
        {{"--scene", "4x"}, "build index"},
        {{"--scene", ""}, "--scene"},
        {{"--data-dir", ""}, "--data-dir needs a folder"},
        {{"--window", "100000x100000"}, "--window"},
        {{"--window", "64x4294967360"}, "--window"},
        {{"--window", "0x0"}, "--window"},
        {{"--window", "540x"}, "--window"},
        {{"--window", "+540x960"}, "--window"},
        {{"--cake", "99999999999"}, "--cake"},
        {{"--cake", "-1"}, "--cake"},
        {{"--dpi", "nan"}, "--dpi"},
        {{"--dpi", "inf"}, "--dpi"},
        {{"--seconds"}, "needs a value"},
    };
    for (const auto& c : cases) {
        // The quotes keep an empty argument or a leading space visible in the trace.
        std::string shown;
        for (const auto& a : c.args) shown += "'" + a + "' ";
        SCOPED_TRACE(shown);
        // Fresh for each case, so an earlier message cannot satisfy the search below.
        std::string error;
        EXPECT_FALSE(ParseOptions(c.args, error).has_value());
        EXPECT_NE(error.find(c.mentions), std::string::npos) << error;
    }
}

TEST(Options, AcceptsValuesAtTheEdgesOfTheirRanges) {
    std::string error;
    auto o = ParseOptions({"--seconds", "86400", "--scene", "1000", "--window", "64x16384",
                           "--data-dir", "d", "--cake", "0", "--dpi", "96.5"},
                          error);
    // Stops the test here on a refusal, since the lines below dereference the optional.
    ASSERT_TRUE(o.has_value()) << error;
    // Exact comparison works because 86400, 0.5 and 100 are all exactly representable as doubles.
    EXPECT_EQ(*o->seconds, 86400.0);
    EXPECT_EQ(o->scene, "1000");
    EXPECT_EQ(o->windowWidth, 64);
    EXPECT_EQ(o->windowHeight, 16384);
    EXPECT_EQ(o->dataDir, "d");
    o = ParseOptions({"--seconds", "0.5", "--scene", "Ingame"}, error);
    ASSERT_TRUE(o.has_value()) << error;
    EXPECT_EQ(*o->seconds, 0.5);
    EXPECT_EQ(o->scene, "Ingame");
    // Exponent notation is accepted, although hexadecimal is refused above.
    o = ParseOptions({"--seconds", "1e2"}, error);
    ASSERT_TRUE(o.has_value()) << error;
    EXPECT_EQ(*o->seconds, 100.0);
}

}  // namespace
