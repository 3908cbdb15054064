// A library opened at run time: a missing library gives the loader's reason, a missing function
// the first one asked for that is not there, and all found reads as ready.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/sdl/RuntimeLibrary.h"

namespace {

using Platform::Sdl::RuntimeLibrary;

TEST(RuntimeLibrary, ReadyOnlyWithEveryFunctionAndKeepsTheFirstReason) {
    using Unary = double (*)(double);
    struct Case {
        const char* soname;
        std::vector<const char*> functions;
        bool ok;
        std::string why;  // a part of the reason ("" when ready)
    } cases[] = {
        {"libm.so.6", {"cos", "sqrt"}, true, ""},
        {"libm.so.6", {"cos", "no_such_one", "nor_this"}, false, "no no_such_one in maths"},
        {"libcakeday-not-there.so.1", {"cos"}, false, "libcakeday-not-there.so.1"},
    };
    for (const Case& c : cases) {
        RuntimeLibrary library(c.soname, "maths");
        Unary fn = nullptr;
        for (const char* name : c.functions) library.Find(name, fn);
        EXPECT_EQ(library.Ok(), c.ok) << c.soname;
        if (c.why.empty())
            EXPECT_EQ(library.Why(), "") << c.soname;
        else
            EXPECT_NE(library.Why().find(c.why), std::string::npos) << library.Why();
    }
    RuntimeLibrary maths("libm.so.6", "maths");
    Unary cosine = nullptr;
    ASSERT_TRUE(maths.Find("cos", cosine));
    EXPECT_DOUBLE_EQ(cosine(0), 1.0);
}

}  // namespace
