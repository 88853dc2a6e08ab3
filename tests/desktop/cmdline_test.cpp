// SPDX-License-Identifier: GPL-3.0-or-later
#include "cmdline.h"

#include <gtest/gtest.h>

#include <cctype>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Gives argument lists to fplot3d::HandleCommandLine and checks the returned code together with
// what went to each stream. Most rules sit in the kCases table, whose rows the CommandLine fixture
// runs as separate tests through Handle. The remaining tests look at what the table leaves open:
// the file name passed out through a pointer, the wording of version, help and refusals, and the
// overload that takes argc and argv. That overload gets no streams, so its tests capture the
// process's stdout and must end the capture themselves.
struct Outcome {
    std::optional<int> code;
    std::string out;
    std::string err;
};

// The arguments come without the program name. Each stream has its own buffer, so a message sent
// to the wrong one is caught.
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
    // Read only when the code is neither nullopt nor 0, so the other rows can leave it out.
    const char* err = "";  // the refusal, word for word
};

// Arguments are read from left to right and the first that settles the matter wins: --help before
// --bogus gives 0, after it 2. An option that takes a value uses up the next argument whatever it
// looks like, so "-title", "--help" starts the window. Names must stay distinct even after the
// characters other than letters and digits are replaced, because they become test names.
const Case kCases[] = {
    {.name = "no arguments start the window", .args = {}, .code = std::nullopt},
    {.name = "long help", .args = {"--help"}, .code = 0},
    {.name = "short help", .args = {"-h"}, .code = 0},
    {.name = "long version", .args = {"--version"}, .code = 0},
    {.name = "short version", .args = {"-V"}, .code = 0},
    {.name = "unknown long option", .args = {"--bogus"}, .code = 2,
     .err = "fplot3d: unknown argument '--bogus' (try 'fplot3d --help')\n"},
    {.name = "unknown short option", .args = {"-x"}, .code = 2,
     .err = "fplot3d: unknown argument '-x' (try 'fplot3d --help')\n"},
    {.name = "two short options run together", .args = {"-hV"}, .code = 2,
     .err = "fplot3d: unknown argument '-hV' (try 'fplot3d --help')\n"},
    {.name = "a file name is the session to open", .args = {"surface.fp3d"}, .code = std::nullopt},
    {.name = "a file name after a Qt option", .args = {"-style", "fusion", "Sitzung.fp3d"}, .code = std::nullopt},
    {.name = "two file names are refused", .args = {"a.fp3d", "b.fp3d"}, .code = 2,
     .err = "fplot3d: only one session file can be opened, 'b.fp3d' is a second\n"},
    {.name = "an empty argument", .args = {""}, .code = 2,
     .err = "fplot3d: unknown argument '' (try 'fplot3d --help')\n"},
    {.name = "a lone double dash", .args = {"--"}, .code = 2,
     .err = "fplot3d: unknown argument '--' (try 'fplot3d --help')\n"},
    {.name = "help after an unknown argument is not reached", .args = {"--bogus", "--help"}, .code = 2,
     .err = "fplot3d: unknown argument '--bogus' (try 'fplot3d --help')\n"},
    {.name = "help before an unknown argument answers", .args = {"--help", "--bogus"}, .code = 0},
    {.name = "the first of two unknown arguments is named", .args = {"-a", "-b"}, .code = 2,
     .err = "fplot3d: unknown argument '-a' (try 'fplot3d --help')\n"},
    {.name = "Qt platform with its value", .args = {"-platform", "offscreen"}, .code = std::nullopt},
    {.name = "Qt option with two dashes", .args = {"--style", "fusion"}, .code = std::nullopt},
    {.name = "Qt option with an inline value", .args = {"-style=fusion"}, .code = std::nullopt},
    {.name = "Qt option with two dashes and an inline value", .args = {"--style=fusion"}, .code = std::nullopt},
    {.name = "Qt session restart", .args = {"-session", "1234_5678"}, .code = std::nullopt},
    {.name = "Qt flag", .args = {"-reverse"}, .code = std::nullopt},
    {.name = "Qt flag given a value", .args = {"-reverse=yes"}, .code = 2,
     .err = "fplot3d: unknown argument '-reverse=yes' (try 'fplot3d --help')\n"},
    {.name = "Qt option without its value", .args = {"-session"}, .code = 2,
     .err = "fplot3d: option '-session' needs a value\n"},
    {.name = "version after a Qt option", .args = {"-style", "fusion", "--version"}, .code = 0},
    {.name = "a Qt option's value is not read as an option", .args = {"-title", "--help"}, .code = std::nullopt},
    {.name = "a Qt option's value may be empty", .args = {"-title", ""}, .code = std::nullopt},
};

// Names the row in failure messages instead of dumping its bytes.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class CommandLine : public testing::TestWithParam<Case> {};

TEST_P(CommandLine, ExitCodeAndStreams) {
    const Case& c = GetParam();
    const Outcome got = Handle(c.args);
    // Fatal on a mismatch, since the code decides which stream checks below make sense.
    ASSERT_EQ(got.code, c.code);
    if (!c.code) {
        EXPECT_EQ(got.out, "");
        EXPECT_EQ(got.err, "");
    } else if (*c.code == 0) {
        // Any text will do here; the CommandLineText tests check what it says.
        EXPECT_NE(got.out, "");
        EXPECT_EQ(got.err, "");
    } else {
        EXPECT_EQ(got.out, "");
        EXPECT_EQ(got.err, c.err);
    }
}

// Each row becomes a test of its own, named after the row, so that one can be run or reported
// alone.
INSTANTIATE_TEST_SUITE_P(Table, CommandLine, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& param) {
                             std::string id;
                             for (const char* p = param.param.name; *p != '\0'; ++p) {
                                 // GoogleTest accepts only ASCII letters, digits and underscores
                                 // in these names: "long help" becomes long_help. The cast is
                                 // needed because isalnum is undefined for negative char values.
                                 id += std::isalnum(static_cast<unsigned char>(*p)) != 0 ? *p : '_';
                             }
                             return id;
                         });

// The session file reaches the window as it was given; a Qt option's value
// is not taken for one.
TEST(CommandLineFile, TheOneFileNameIsHandedOn) {
    struct FileCase {
        const char* name;
        std::vector<const char*> args;
        std::string file;
    };
    // The blank and the non-ASCII letter must come through unchanged. In the second row x.fp3d is
    // the value of -title, so y.fp3d is the only file and not a refused second one.
    const FileCase cases[] = {
        {"Alone", {"Ä Sitzung.fp3d"}, "Ä Sitzung.fp3d"},
        {"AfterAQtOption", {"-title", "x.fp3d", "y.fp3d"}, "y.fp3d"},
        {"None", {"-platform", "offscreen"}, ""},
    };
    for (const FileCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::ostringstream out, err;
        // A fresh string for each row, so a name from the row before cannot pass for this one's.
        std::string file;
        EXPECT_EQ(fplot3d::HandleCommandLine(c.args, out, err, &file), std::nullopt);
        EXPECT_EQ(file, c.file);
    }
}

// The first line is the name and the built version; the licence follows.
TEST(CommandLineText, VersionIsTheBuiltVersionAndNamesTheLicence) {
    const std::string out = Handle({"--version"}).out;
    // The + 1 keeps the newline in the comparison. Without any newline npos + 1 wraps to 0, the
    // first line comes out empty and the check fails as it should.
    EXPECT_EQ(out.substr(0, out.find('\n') + 1), std::string("fplot3d ") + FPLOT3D_VERSION + "\n");
    // The leading newline requires the licence to start a line of its own.
    EXPECT_NE(out.find("\nLicence: GPL-3.0-or-later "), std::string::npos) << out;
}

TEST(CommandLineText, HelpNamesEveryOptionAndTheWindow) {
    const std::string help = Handle({"--help"}).out;
    // The commas matter: a bare "-h" would already be found inside "--help", so "-h," proves that
    // the short form is listed too.
    for (const char* word : {"Usage: fplot3d", "--help", "-h,", "--version", "-V,",
                             "Flächenfunktionsdarstellung", "fplot3d-eval(1)", "fplot3d-render(1)"}) {
        EXPECT_NE(help.find(word), std::string::npos) << word;
    }
}

TEST(CommandLineText, RefusalNamesTheArgument) {
    EXPECT_NE(Handle({"--colour"}).err.find("'--colour'"), std::string::npos);
    // A known option that lacks its value gets a different message from an unknown argument.
    EXPECT_NE(Handle({"-geometry"}).err.find("'-geometry' needs a value"), std::string::npos);
}

// argv[0] is the program's own name and must never be read as an option.
TEST(CommandLineArgv, SkipsTheProgramName) {
    // The program name is itself a valid option here: if it were read, the version would be
    // printed and the code would be 0.
    char name[] = "--version";
    char* argv[] = {name, nullptr};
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
    // The count includes the program name but not the closing null pointer.
    const auto code = fplot3d::HandleCommandLine(2, argv);
    // The capture ends before any check, so failure messages reach the real stdout.
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(out.substr(0, out.find('\n') + 1), std::string("fplot3d ") + FPLOT3D_VERSION + "\n");
    EXPECT_EQ(code, 0);
}

}  // namespace
