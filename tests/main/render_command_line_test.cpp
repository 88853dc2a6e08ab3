// SPDX-License-Identifier: GPL-3.0-or-later
// fplot3d-render's command line, word for word: what it prints, what it
// exits with and what it writes for good lines and for each kind of fault,
// and that every option's value reaches the setting it names.
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

#include "LicenceNotice.h"
#include "SurfaceRender.h"
#include "fktint.h"
#include "picture_compare.h"

#ifndef FPLOT3D_VERSION
#error "FPLOT3D_VERSION must be defined by the build"
#endif

namespace {

// Runs the built program as a child process, once per row of two tables, and compares what comes
// back with what the row foretells. Rows of kLines go through AnswersExactly, which holds exit
// code, both output streams and the files left in a fresh temporary folder against fixed text.
// Rows of kOptions go through ReachesItsSetting, which lets the program write a PNG and compares
// it with a picture that RenderSurface draws in this process from settings changed by the row.
// Both tests start the program through Render, which puts the folder's path in place of "@" and
// returns a TRun.
struct TRun {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

// "@" in a word stands for the run's own empty folder.
TRun Render(QStringList args, const QString& folder) {
    // Works on the function's own copy of the list, so the row in the table keeps its "@". Each
    // "@" in a word is replaced, so no argument can carry a literal one to the program.
    for (QString& a : args) a.replace(u'@', folder);
    QProcess p;
    p.start(QStringLiteral(FPLOT3D_RENDER_PATH), args);
    // Waits up to 60 seconds. An ASSERT would not compile here, as it returns without a value, so
    // a timeout is recorded as a failure and the function goes on.
    EXPECT_TRUE(p.waitForFinished(60000));
    // QProcess's exit code means something only after a normal exit. A crash becomes -1, which no
    // row expects.
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, p.readAllStandardOutput(),
            p.readAllStandardError()};
}

// A file that cannot be opened reads as empty, which never equals an expected table, as those hold
// at least the header line.
QByteArray FileBytes(const QString& name) {
    QFile f(name);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The table for the formula X on a grid of two points a side with the default intervals. Lines run
// through y first, then x, and end in CR LF. With x from -4 to 4 the columns stand at 0 and 3.996,
// the middle and the upper end times 0.999, while y takes 0 and 4 as they are.
constexpr char kTableOfX[] =
    "x,y,z,F,Status\r\n0,0,0,0,0\r\n0,4,0,0,0\r\n3.996,0,3.996,3.996,0\r\n3.996,4,3.996,3.996,0\r\n";

// The rows name their fields, which C++ allows only in the order of declaration, and leave out
// what keeps its default. A good line thus needs no exit code, and a fault row without a table
// also demands that no file was left behind.
struct LineCase {
    const char* name;
    QStringList args;
    int exitCode = 0;
    QByteArray out{};   // stdout exactly, unless help
    QByteArray err{};   // stderr exactly
    bool help = false;  // stdout is the usage text
    QByteArray table{};  // @/t.csv exactly; empty: no file is left in the folder
};

// Faults all answer in one line; the words after the program's name.
QByteArray Fault(const char* message) { return QByteArray("fplot3d-render: ") + message + '\n'; }

// The version line is followed directly by the whole licence notice. This constant must stand
// above kLines: objects of one file are initialised in the order they are written, and two rows
// copy its value.
const QByteArray kVersion = QByteArray("fplot3d-render " FPLOT3D_VERSION "\n") + kLicenceNotice;

// The groups follow the program's checks. Words are read from the left and the first fault is the
// one reported, even after --help; only when all words read well are missing outputs and unfitting
// pairs looked at. An option takes the next word as its value whatever it looks like, so "--q --x"
// complains about "--x" as a number. Some values pass two checks with different messages: --q-step
// 0 fails the general range of 1 to 10000, while 21 passes that and fails the narrower 1 to 20.
const LineCase kLines[] = {
    // Good lines.
    {.name = "FormulaAndTable",
     .args = {"--formula", "X", "--grid", "2", "--table", "@/t.csv"},
     .table = kTableOfX},
    {.name = "OptionsInAnyOrder", .args = {"--grid", "2", "--table", "@/t.csv", "--formula", "X"}, .table = kTableOfX},
    {.name = "IntervalsTakeTwoValuesEvenNegativeOnes",
     .args = {"--formula", "X+Y", "--x", "-2", "-1", "--y", "-3", "-2", "--grid", "2", "--table", "@/t.csv"},
     .table = "x,y,z,F,Status\r\n-1.4985,-2.5,-3.9985,-3.9985,0\r\n-1.4985,-2,-3.4985,-3.4985,0\r\n"
              "-0.999,-2.5,-3.499,-3.499,0\r\n-0.999,-2,-2.999,-2.999,0\r\n"},
    {.name = "ZIntervalCutsTheValuesDrawn",
     .args = {"--formula", "X", "--x", "-4", "4", "--z", "-1", "1", "--grid", "2", "--table", "@/t.csv"},
     .table = "x,y,z,F,Status\r\n0,0,0,0,0\r\n0,4,0,0,0\r\n3.996,0,1,3.996,0\r\n3.996,4,1,3.996,0\r\n"},
    {.name = "NegativeQ",
     .args = {"--formula", "Q", "--q", "-1", "--grid", "2", "--table", "@/t.csv"},
     .table = "x,y,z,F,Status\r\n0,0,-1,-1,0\r\n0,4,-1,-1,0\r\n3.996,0,-1,-1,0\r\n3.996,4,-1,-1,0\r\n"},
    {.name = "FormulaBeginningWithAMinus",
     .args = {"--formula", "-X", "--grid", "2", "--table", "@/t.csv"},
     .table = "x,y,z,F,Status\r\n0,0,0,0,0\r\n0,4,0,0,0\r\n3.996,0,-3.996,-3.996,0\r\n3.996,4,-3.996,-3.996,0\r\n"},
    {.name = "GermanMatrixTable",
     .args = {"--formula", "X*Y", "--table-format", "de", "--table-layout", "matrix", "--grid", "2", "--table",
              "@/t.csv"},
     .table = "y \\ x;0;3,996\r\n0;0;0\r\n4;0;15,984\r\n"},
    {.name = "FitZ",
     .args = {"--formula", "X*Y", "--fit-z", "--grid", "2", "--table", "@/t.csv"},
     .table = "x,y,z,F,Status\r\n0,0,0,0,0\r\n0,4,0,0,0\r\n3.996,0,0,0,0\r\n3.996,4,15.984,15.984,0\r\n"},
    {.name = "Help", .args = {"--help"}, .help = true},
    {.name = "ShortHelp", .args = {"-h"}, .help = true},
    {.name = "HelpBeforeVersion", .args = {"-V", "-h"}, .help = true},
    {.name = "HelpNeedsNoOutput", .args = {"--help", "--formula", "X"}, .help = true},
    {.name = "Version", .args = {"--version"}, .out = kVersion},
    {.name = "ShortVersion", .args = {"-V"}, .out = kVersion},
    // Words that are no option of the program.
    {.name = "UnknownOption",
     .args = {"--frobnicate", "-o", "@/a.png"},
     .exitCode = 2,
     .err = Fault("unknown option --frobnicate (see --help)")},
    {.name = "BareWord", .args = {"bild.png"}, .exitCode = 2, .err = Fault("unknown option bild.png (see --help)")},
    {.name = "DoubleDash", .args = {"--"}, .exitCode = 2, .err = Fault("unknown option -- (see --help)")},
    {.name = "ValueJoinedByEquals",
     .args = {"--q=1", "--table", "@/t.csv"},
     .exitCode = 2,
     .err = Fault("unknown option --q=1 (see --help)")},
    {.name = "LongOptionWithOneDash",
     .args = {"-formula", "X", "--table", "@/t.csv"},
     .exitCode = 2,
     .err = Fault("unknown option -formula (see --help)")},
    {.name = "ShortFormOfALongOption",
     .args = {"-q", "1", "--table", "@/t.csv"},
     .exitCode = 2,
     .err = Fault("unknown option -q (see --help)")},
    {.name = "HelpDoesNotHideAFault",
     .args = {"--help", "--frobnicate"},
     .exitCode = 2,
     .err = Fault("unknown option --frobnicate (see --help)")},
    // Values missing at the end.
    {.name = "MissingValue",
     .args = {"--table", "@/t.csv", "--q"},
     .exitCode = 2,
     .err = Fault("--q needs a value (see --help)")},
    {.name = "MissingSecondInterval",
     .args = {"--table", "@/t.csv", "--x", "1"},
     .exitCode = 2,
     .err = Fault("--x needs a value (see --help)")},
    {.name = "MissingSecondAngle",
     .args = {"--table", "@/t.csv", "--angles", "66"},
     .exitCode = 2,
     .err = Fault("--angles needs a value (see --help)")},
    {.name = "MissingHeight",
     .args = {"--table", "@/t.csv", "--size", "200"},
     .exitCode = 2,
     .err = Fault("--size needs a value (see --help)")},
    {.name = "MissingSession", .args = {"--session"}, .exitCode = 2, .err = Fault("--session needs a value (see --help)")},
    // Values that are wrong.
    {.name = "DecimalComma",
     .args = {"--table", "@/t.csv", "--q", "1,5"},
     .exitCode = 2,
     .err = Fault("--q needs a number, not \"1,5\"")},
    {.name = "Infinity",
     .args = {"--table", "@/t.csv", "--q", "inf"},
     .exitCode = 2,
     .err = Fault("--q needs a number, not \"inf\"")},
    {.name = "AnOptionTakenAsValue",
     .args = {"--table", "@/t.csv", "--q", "--x"},
     .exitCode = 2,
     .err = Fault("--q needs a number, not \"--x\"")},
    {.name = "AngleBeyond360",
     .args = {"--table", "@/t.csv", "--angles", "66", "400"},
     .exitCode = 2,
     .err = Fault("--angles must lie within 0 and 360")},
    {.name = "AngleNotANumber",
     .args = {"--table", "@/t.csv", "--angles", "x", "10"},
     .exitCode = 2,
     .err = Fault("--angles needs a number, not \"x\"")},
    {.name = "WidthZero",
     .args = {"--table", "@/t.csv", "--size", "0", "10"},
     .exitCode = 2,
     .err = Fault("--size needs whole numbers from 1 to 10000")},
    {.name = "HeightNotANumber",
     .args = {"--table", "@/t.csv", "--size", "10", "a"},
     .exitCode = 2,
     .err = Fault("--size needs whole numbers from 1 to 10000")},
    {.name = "GridOfOnePoint",
     .args = {"--table", "@/t.csv", "--grid", "1"},
     .exitCode = 2,
     .err = Fault("--grid needs a whole number from 2 to 200")},
    {.name = "GradationAbove9_9",
     .args = {"--table", "@/t.csv", "--gradation", "10"},
     .exitCode = 2,
     .err = Fault("--gradation must lie within 0 and 9.9")},
    {.name = "MagnificationAbove2",
     .args = {"--table", "@/t.csv", "--magnification", "2.5"},
     .exitCode = 2,
     .err = Fault("--magnification must lie within 0 and 2")},
    {.name = "SwitchNeitherOnNorOff",
     .args = {"--table", "@/t.csv", "--mesh", "yes"},
     .exitCode = 2,
     .err = Fault("--mesh takes on or off")},
    {.name = "LegendMaybe",
     .args = {"--table", "@/t.csv", "--legend", "maybe"},
     .exitCode = 2,
     .err = Fault("--legend takes on or off")},
    {.name = "ColourWithoutHash",
     .args = {"--table", "@/t.csv", "--color1", "FFFF00"},
     .exitCode = 2,
     .err = Fault("--color1 takes a colour as #RRGGBB")},
    {.name = "ColourTooShort",
     .args = {"--table", "@/t.csv", "--color2", "#FFF"},
     .exitCode = 2,
     .err = Fault("--color2 takes a colour as #RRGGBB")},
    {.name = "UnknownTableFormat",
     .args = {"--table", "@/t.csv", "--table-format", "x"},
     .exitCode = 2,
     .err = Fault("--table-format takes de or intl")},
    {.name = "UnknownTableLayout",
     .args = {"--table", "@/t.csv", "--table-layout", "wide"},
     .exitCode = 2,
     .err = Fault("--table-layout takes long or matrix")},
    {.name = "UnknownAnimation",
     .args = {"--table", "@/t.csv", "--animate", "w"},
     .exitCode = 2,
     .err = Fault("--animate takes q or x or z")},
    {.name = "QStepAbove20",
     .args = {"--table", "@/t.csv", "--q-step", "21"},
     .exitCode = 2,
     .err = Fault("--q-step needs a whole number from 1 to 20")},
    {.name = "QStepZero",
     .args = {"--table", "@/t.csv", "--q-step", "0"},
     .exitCode = 2,
     .err = Fault("--q-step needs whole numbers from 1 to 10000")},
    {.name = "FramesNotANumber",
     .args = {"--table", "@/t.csv", "--frames", "x"},
     .exitCode = 2,
     .err = Fault("--frames needs whole numbers from 1 to 10000")},
    {.name = "PictureNamedTwice",
     .args = {"-o", "@/a.png", "-o", "@/b.png"},
     .exitCode = 2,
     .err = Fault("-o is given twice; each file is named once")},
    {.name = "EmptyPictureName",
     .args = {"-o", ""},
     .exitCode = 2,
     .err = Fault("-o needs a file name, not an empty one")},
    // The first fault from the left decides.
    {.name = "BadValueBeforeUnknownOption",
     .args = {"--q", "x", "--frobnicate"},
     .exitCode = 2,
     .err = Fault("--q needs a number, not \"x\"")},
    {.name = "UnknownOptionBeforeBadValue",
     .args = {"--frobnicate", "--q", "x"},
     .exitCode = 2,
     .err = Fault("unknown option --frobnicate (see --help)")},
    {.name = "HelpDoesNotHideABadValue",
     .args = {"--help", "--q", "x"},
     .exitCode = 2,
     .err = Fault("--q needs a number, not \"x\"")},
    // Lines that read, but ask for nothing that can be done.
    {.name = "NoOutput",
     .args = {"--formula", "X"},
     .exitCode = 2,
     .err = Fault("no output given: -o OUT.png or --table FILE.csv (see --help)")},
    {.name = "FramesWithoutAnimation",
     .args = {"--table", "@/t.csv", "--frames", "3"},
     .exitCode = 2,
     .err = Fault("--frames needs --animate (see --help)")},
    {.name = "AnimationIntoAPng",
     .args = {"--animate", "q", "-o", "@/a.png"},
     .exitCode = 2,
     .err = Fault("--animate writes a GIF: -o OUT.gif (see --help)")},
    {.name = "GifWithoutAnimation",
     .args = {"-o", "@/a.gif"},
     .exitCode = 2,
     .err = Fault("a GIF is an animation: add --animate q|x|z (see --help)")},
};

class RenderCommandLine : public testing::TestWithParam<LineCase> {};

// Each row gets a folder of its own, so rows can run alone or in any order. Text is compared as
// std::string, which GoogleTest prints readably when a row fails. Stderr is checked for good lines
// too, where it must be empty.
TEST_P(RenderCommandLine, AnswersExactly) {
    const LineCase& c = GetParam();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const TRun r = Render(c.args, dir.path());
    EXPECT_EQ(r.exitCode, c.exitCode);
    EXPECT_EQ(r.err.toStdString(), c.err.toStdString());
    // The usage text is not repeated here in full: its first line, its last line and four lines
    // between them stand for the rest.
    if (c.help) {
        const QString out = QString::fromUtf8(r.out);
        EXPECT_TRUE(out.startsWith("Usage: fplot3d-render [OPTION]... -o OUT.png|OUT.svg|OUT.pdf [--table FILE.csv]\n"))
            << r.out.toStdString();
        // Each sample begins and ends with a line break, so it matches only a whole line, with its
        // column spacing and the default in brackets.
        for (const char* line : {"\n  --x LOW HIGH          x interval; each may be a formula     (-4 4)\n",
                                 "\n  --angles AX AZ        view angles in whole degrees, 0 ... 360 (66 115)\n",
                                 "\n  --size W H            picture size in pixels              (823 653)\n",
                                 "\n  -h, --help            show this help and exit\n"})
            EXPECT_TRUE(out.contains(QString::fromUtf8(line))) << line;
        EXPECT_TRUE(out.endsWith("\nExit status: 0 written, 2 bad options or the picture could not be written.\n"));
    } else {
        EXPECT_EQ(r.out.toStdString(), c.out.toStdString());
    }
    // Hidden and system entries are listed as well, so a temporary file with a leading dot or a
    // FIFO would also count as left behind.
    const QStringList left = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System);
    if (c.table.isEmpty()) {
        EXPECT_TRUE(left.isEmpty()) << left.join(' ').toStdString();
    } else {
        // The list must hold this one name and nothing else, so a table that is right does not
        // excuse a stray file beside it.
        EXPECT_EQ(left, QStringList{"t.csv"});
        EXPECT_EQ(FileBytes(dir.filePath("t.csv")).toStdString(), c.table.toStdString());
    }
}

// The row's name becomes part of the test's name. GoogleTest takes only letters, digits and
// underscores there and wants each name once, hence names such as GradationAbove9_9.
INSTANTIATE_TEST_SUITE_P(Lines, RenderCommandLine, testing::ValuesIn(kLines),
                         [](const testing::TestParamInfo<LineCase>& row) { return std::string(row.param.name); });

// Each option changes the setting it names, and only that: the program's
// picture equals the headless road's with that one setting changed. A small
// picture of a coarse grid keeps the runs short.
struct OptionCase {
    const char* name;
    QStringList args;
    // Makes by hand, on the reference settings, the change that args should bring about in the
    // program.
    std::function<void(TRenderSettings&)> change;
};

// The row "Nothing" shows that the two roads agree before any option is added. Interval limits are
// kept as text because they may be formulas, as in "0-PI", whereas q, grid and angles are numbers.
// The two colour rows also fix the order of the parts: "#00FF00" is green, RgbToColor(0, 255, 0),
// and hex digits may be small letters.
const OptionCase kOptions[] = {
    {.name = "Nothing", .args = {}, .change = [](TRenderSettings&) {}},
    {.name = "Formula", .args = {"--formula", "X*Y/4"}, .change = [](TRenderSettings& s) { s.formula = "X*Y/4"; }},
    {.name = "XInterval",
     .args = {"--x", "-1", "3"},
     .change = [](TRenderSettings& s) { s.xLow = "-1"; s.xHigh = "3"; }},
    {.name = "YInterval",
     .args = {"--y", "-2", "1"},
     .change = [](TRenderSettings& s) { s.yLow = "-2"; s.yHigh = "1"; }},
    {.name = "ZInterval",
     .args = {"--z", "-1", "2"},
     .change = [](TRenderSettings& s) { s.zLow = "-1"; s.zHigh = "2"; }},
    {.name = "IntervalAsFormulas",
     .args = {"--x", "0-PI", "PI"},
     .change = [](TRenderSettings& s) { s.xLow = "0-PI"; s.xHigh = "PI"; }},
    {.name = "Q", .args = {"--q", "2.5"}, .change = [](TRenderSettings& s) { s.q = 2.5; }},
    {.name = "Grid", .args = {"--grid", "7"}, .change = [](TRenderSettings& s) { s.grid = 7; }},
    {.name = "Angles",
     .args = {"--angles", "30", "200"},
     .change = [](TRenderSettings& s) { s.angleX = 30; s.angleZ = 200; }},
    {.name = "Size",
     .args = {"--size", "150", "130"},
     .change =
         [](TRenderSettings& s) {
             s.width = 150;
             s.height = 130;
             // --size without --magnification also sets the magnification from the height. With
             // width and height alone the reference would keep the magnification of SmallPicture,
             // which belongs to a height of 100, not 130.
             s.magnification = design::MagnificationForHeight(130);
         }},
    {.name = "Magnification", .args = {"--magnification", "0.7"}, .change = [](TRenderSettings& s) { s.magnification = 0.7; }},
    {.name = "MeshOff", .args = {"--mesh", "off"}, .change = [](TRenderSettings& s) { s.mesh = false; }},
    {.name = "CubeOn", .args = {"--cube", "on"}, .change = [](TRenderSettings& s) { s.cube = true; }},
    {.name = "CoordsOn", .args = {"--coords", "on"}, .change = [](TRenderSettings& s) { s.coords = true; }},
    {.name = "Gradation", .args = {"--gradation", "3"}, .change = [](TRenderSettings& s) { s.gradation = 3; }},
    {.name = "ColorHigh",
     .args = {"--color1", "#00FF00"},
     .change = [](TRenderSettings& s) { s.color1 = RgbToColor(0, 255, 0); }},
    {.name = "ColorLow",
     .args = {"--color2", "#0000ff"},
     .change = [](TRenderSettings& s) { s.color2 = RgbToColor(0, 0, 255); }},
    {.name = "FitZ",
     .args = {"--formula", "X*Y/8", "--fit-z"},
     .change = [](TRenderSettings& s) { s.formula = "X*Y/8"; s.fitZ = true; }},
    {.name = "Gaps",
     .args = {"--formula", "SQRT(X)", "--gaps", "on"},
     .change = [](TRenderSettings& s) { s.formula = "SQRT(X)"; s.gaps = true; }},
    {.name = "AxisNames", .args = {"--axis-names", "on"}, .change = [](TRenderSettings& s) { s.axisNames = true; }},
    {.name = "Legend", .args = {"--legend", "on"}, .change = [](TRenderSettings& s) { s.legend = true; }},
};

class RenderOption : public testing::TestWithParam<OptionCase> {};

// The settings of the program's line below without the row's option.
TRenderSettings SmallPicture() {
    // Starts from the defaults and sets just what the list `small` in ReachesItsSetting passes.
    // The two must be changed together, or every row fails, "Nothing" included.
    TRenderSettings s;
    // Q is in the formula so that the row for --q has something to change in the picture.
    s.formula = "SIN(X+Y+Q)*X";
    s.width = 120;
    s.height = 100;
    s.magnification = design::MagnificationForHeight(100);
    s.grid = 12;
    return s;
}

TEST_P(RenderOption, ReachesItsSetting) {
    const OptionCase& c = GetParam();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The row's words are put after these, so a row with --size, --grid or --formula gives that
    // option twice and relies on the later value winning. A second -o would be refused instead, so
    // rows must not name an output.
    const QStringList small{"--size", "120", "100", "--grid", "12", "--formula", "SIN(X+Y+Q)*X", "-o", "@/p.png"};
    const TRun r = Render(small + c.args, dir.path());
    // Without a written picture there is nothing to compare, so the test ends here and shows the
    // program's own message.
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_TRUE(r.err.isEmpty()) << r.err.toStdString();
    TRenderSettings s = SmallPicture();
    c.change(s);
    // The program begins in a new process, while this one may have drawn other rows already. The
    // reset gives the reference picture the same fresh start.
    fktint::ResetInterpreterState();
    const QImage expected = RenderSurface(s);
    EXPECT_TRUE(SamePixels(QImage(dir.filePath("p.png")), expected));
    // The row without an option expects the plain picture itself, so the check for a difference
    // below would fail for it.
    if (c.args.isEmpty()) return;
    // Else the row would pass with its option ignored.
    fktint::ResetInterpreterState();
    // The plain picture is drawn anew, after another reset, and must differ from the row's.
    EXPECT_FALSE(SamePixels(RenderSurface(SmallPicture()), expected));
}

INSTANTIATE_TEST_SUITE_P(Options, RenderOption, testing::ValuesIn(kOptions),
                         [](const testing::TestParamInfo<OptionCase>& row) { return std::string(row.param.name); });

}  // namespace
