// SPDX-License-Identifier: GPL-3.0-or-later
#include "cmdline.h"

#include <gtest/gtest.h>

#include <cctype>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Checks how the window program handles its command line: the exit code, and what goes to stdout
// and stderr. Table rows run through one parameterised test, where the expected code alone decides
// which stream must hold text. Separate tests check the wording of version, help and refusals. The
// last two use the form that takes argc and argv, whose output is captured from the process's
// stdout.
struct Outcome {
    std::optional<int> code;
    std::string out;
    std::string err;
};

// Takes the arguments without the program's name. The streams are new for each call, so no text
// carries over from one case to the next.
Outcome Handle(const std::vector<const char*>& args) {
    std::ostringstream out;
    std::ostringstream err;
    const auto code = fplot3d::HandleCommandLine(args, out, err);
    return {code, out.str(), err.str()};
}

// What the window program does with its arguments: start (nullopt), stop
// with 0 after printing on stdout, or refuse with 2 and one line on stderr.
struct Case {
    const char* name;
    std::vector<const char*> args;
    std::optional<int> code;
};

// Two rows show how a Qt option takes its value: after "-style fusion" reading goes on, so
// --version gives 0, while --help after -title is the title and the window starts. The names also
// become test names, so they must still differ once blanks and signs have turned into underscores.
const Case kCases[] = {
    {"no arguments start the window", {}, std::nullopt},
    {"long help", {"--help"}, 0},
    {"short help", {"-h"}, 0},
    {"long version", {"--version"}, 0},
    {"short version", {"-V"}, 0},
    {"unknown long option", {"--bogus"}, 2},
    {"unknown short option", {"-x"}, 2},
    {"a file name is no argument of ours", {"surface.txt"}, 2},
    {"an empty argument", {""}, 2},
    {"help after an unknown argument is not reached", {"--bogus", "--help"}, 2},
    {"Qt platform with its value", {"-platform", "offscreen"}, std::nullopt},
    {"Qt option with two dashes", {"--style", "fusion"}, std::nullopt},
    {"Qt option with an inline value", {"-style=fusion"}, std::nullopt},
    {"Qt session restart", {"-session", "1234_5678"}, std::nullopt},
    {"Qt flag", {"-reverse"}, std::nullopt},
    {"Qt flag given a value", {"-reverse=yes"}, 2},
    {"Qt option without its value", {"-session"}, 2},
    {"version after a Qt option", {"-style", "fusion", "--version"}, 0},
    {"a Qt option's value is not read as an option", {"-title", "--help"}, std::nullopt},
};

// Names the row in failure messages instead of dumping its bytes.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class CommandLine : public testing::TestWithParam<Case> {};

TEST_P(CommandLine, ExitCodeAndStreams) {
    const Case& c = GetParam();
    const Outcome got = Handle(c.args);
    // Stops at a wrong code, since the branches below choose their stream checks by the expected
    // one.
    ASSERT_EQ(got.code, c.code);
    if (!c.code) {
        EXPECT_EQ(got.out, "");
        EXPECT_EQ(got.err, "");
    } else if (*c.code == 0) {
        EXPECT_NE(got.out, "");
        EXPECT_EQ(got.err, "");
    } else {
        EXPECT_EQ(got.out, "");
        // Has to stop the test: for an empty text find gives npos and size() - 1 wraps to the same
        // value, so the one-line check below would pass.
        ASSERT_FALSE(got.err.empty());
        EXPECT_TRUE(got.err.starts_with("fplot3d: ")) << got.err;
        // The first line break must be the last character, which rules out both a second line and
        // an unfinished one.
        EXPECT_EQ(got.err.find('\n'), got.err.size() - 1) << "one line: " << got.err;
    }
}

INSTANTIATE_TEST_SUITE_P(Table, CommandLine, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& param) {
                             // GoogleTest allows only letters, digits and underscores here: "long
                             // help" becomes long_help.
                             std::string id;
                             for (const char* p = param.param.name; *p != '\0'; ++p) {
                                 // isalnum is undefined for negative values other than EOF, which
                                 // a plain char can hold; hence the cast.
                                 id += std::isalnum(static_cast<unsigned char>(*p)) != 0 ? *p : '_';
                             }
                             return id;
                         });

// The first line is the name and the built version; the licence follows.
TEST(CommandLineText, VersionIsTheBuiltVersionAndNamesTheLicence) {
    const std::string out = Handle({"--version"}).out;
    // Without a line break, npos + 1 is 0, the substring is empty and the comparison fails.
    EXPECT_EQ(out.substr(0, out.find('\n') + 1), std::string("fplot3d ") + FPLOT3D_VERSION + "\n");
    EXPECT_NE(out.find("\nLicence: GPL-3.0-or-later "), std::string::npos) << out;
}

TEST(CommandLineText, HelpNamesEveryOptionAndTheWindow) {
    const std::string help = Handle({"--help"}).out;
    // A bare "-h" would already be found inside "--help"; with the comma the short form has to
    // appear by itself.
    for (const char* word : {"Usage: fplot3d", "--help", "-h,", "--version", "-V,",
                             "Flächenfunktionsdarstellung", "fplot3d-eval(1)", "fplot3d-render(1)"}) {
        EXPECT_NE(help.find(word), std::string::npos) << word;
    }
}

TEST(CommandLineText, RefusalNamesTheArgument) {
    EXPECT_NE(Handle({"--colour"}).err.find("'--colour'"), std::string::npos);
    // A Qt option that lacks its value is refused in words of its own, not merely named.
    EXPECT_NE(Handle({"-geometry"}).err.find("'-geometry' needs a value"), std::string::npos);
}

// argv[0] is the program's own name and must never be read as an option.
TEST(CommandLineArgv, SkipsTheProgramName) {
    char name[] = "--version";
    char* argv[] = {name, nullptr};
    // This form is given no streams, so only capturing stdout shows whether it printed.
    testing::internal::CaptureStdout();
    const auto code = fplot3d::HandleCommandLine(1, argv);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(code, std::nullopt);
}

TEST(CommandLineArgv, ReadsTheArgumentsAfterTheName) {
    char name[] = "fplot3d";
    char version[] = "--version";
    char* argv[] = {name, version, nullptr};
    testing::internal::CaptureStdout();
    const auto code = fplot3d::HandleCommandLine(2, argv);
    // Fetching the text also ends the capture, so it is done once and kept for the check.
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(out.substr(0, out.find('\n') + 1), std::string("fplot3d ") + FPLOT3D_VERSION + "\n");
    EXPECT_EQ(code, 0);
}

}  // namespace
