// The cakeday executable's answer to its command line: a bad flag or value, or a scene that does
// not exist, ends the run at once with exit code 2 and the usage on stderr; --help prints the
// usage on stdout and exits 0.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/cmd/RunCakeday.h"

namespace {

using Testing::RunCakeday;
using Outcome = Testing::CakedayOutcome;

TEST(CommandLine, BadFlagsExitWithCodeTwoAndTheUsage) {
    const std::vector<std::vector<std::string>> cases = {
        {"--no-such-flag"},         {"--seconds"},       {"--seconds", "soon"},
        {"--cake", "two"},          {"--window", "big"}, {"--log-level", "loud"},
        {"--scene", "NoSuchScene"}, {"headless"},        {"--cake", "99"},
    };
    for (const auto& args : cases) {
        std::string shown;
        for (const auto& a : args) shown += "'" + a + "' ";
        SCOPED_TRACE(shown);
        Outcome run = RunCakeday(args);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_NE(run.err.find("cakeday: "), std::string::npos) << run.err;
        EXPECT_NE(run.err.find("usage: cakeday"), std::string::npos) << run.err;
    }
}

TEST(CommandLine, HelpPrintsTheUsageAndExitsZero) {
    Outcome run = RunCakeday({"--help"});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_NE(run.out.find("usage: cakeday"), std::string::npos);
    EXPECT_NE(run.out.find("--remote-config FILE"), std::string::npos);
}

}  // namespace
