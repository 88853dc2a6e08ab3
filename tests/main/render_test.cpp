// SPDX-License-Identifier: GPL-3.0-or-later
// fplot3d-render: its picture is the window's chart after start-up, and its
// command line refuses faults without leaving files behind.
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QAction>
#include <QProcess>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <sys/stat.h>
#include <optional>
#include <string>

#include "SurfaceRender.h"
#include "picture_compare.h"
#include "window_fixture.h"

namespace {

// Compares the program with the application's window, which the fixture WindowTest opens in this
// process. A test sets controls of the window, takes its chart or saved table, and then asks the
// program for the same thing through RunRender, or RenderSurface directly for the headless rows.
// Pictures have to agree pixel for pixel and tables byte for byte, while SVG is drawn back and may
// differ along edges. The last tests need no window: they check that a faulty line exits with 2
// and one line on stderr, and leaves the folder as it was.
struct RunResult {
    int exitCode = -1;
    QString out;
    QString err;
};

// Waits up to 60 seconds; a timeout is noted as a failed expectation, since a function that
// returns a value cannot use ASSERT. Output is decoded by the local encoding, as the messages hold
// umlauts and paths.
RunResult RunRender(const QStringList& args) {
    QProcess p;
    p.start(QStringLiteral(FPLOT3D_RENDER_PATH), args);
    EXPECT_TRUE(p.waitForFinished(60000));
    return {p.exitCode(), QString::fromLocal8Bit(p.readAllStandardOutput()),
            QString::fromLocal8Bit(p.readAllStandardError())};
}

// The headless road and the program draw what the window shows, pixel for
// pixel. Without scales the headless road paints once; with them it paints
// twice, as the window's label style must reach the canvas first.
struct EqualsWindowCase {
    const char* name;
    bool cube;
    bool coords;
    // When empty, neither the window's field nor the option is touched, so the row compares the
    // two defaults.
    std::optional<double> gradation;  // the window's design value when empty
    bool program;                     // fplot3d-render, else the headless road in this process
    // Stands last with a default, so most rows leave it out and run on the usual grid.
    int grid = sampling::GridPoints;  // "Feinheit", --grid
};

// WindowTest already is a GoogleTest fixture, so only the parameter interface is added;
// TestWithParam would bring in testing::Test a second time.
class EqualsTheWindow : public WindowTest, public testing::WithParamInterface<EqualsWindowCase> {};

TEST_P(EqualsTheWindow, PixelForPixel) {
    const EqualsWindowCase& c = GetParam();
    window->Control<QCheckBox>("CB1")->setChecked(c.cube);
    window->Control<QCheckBox>("CB4")->setChecked(c.coords);
    if (c.gradation) window->Control<TSpinEdit>("Rx4")->SetValue(*c.gradation);
    window->SetFineness(c.grid);
    // Makes sure that the chart has taken the new grid before its picture is used as the measure.
    ASSERT_EQ(Chart().Grid().NrOfColumns(), c.grid);
    // A deep copy, so later painting in the window cannot change the picture held here.
    const QImage shown = Chart().OffscreenImage().copy();
    if (c.program) {
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        const QString out = dir.filePath("shot.png");
        QStringList args{"-o", out};
        if (c.cube) args << "--cube" << "on";
        if (c.coords) args << "--coords" << "on";
        if (c.gradation) args << "--gradation" << QString::number(*c.gradation);
        // Options are passed only where the row departs from the default. "ProgramWithoutOptions"
        // thus gets nothing but -o and tests the program's own start values.
        if (c.grid != sampling::GridPoints) args << "--grid" << QString::number(c.grid);
        const RunResult r = RunRender(args);
        ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
        const QImage written(out);
        ASSERT_FALSE(written.isNull());
        EXPECT_TRUE(SamePixels(written, shown));
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"shot.png"});
        // A row tests one road only; what follows is for the headless rows.
        return;
    }
    TRenderSettings s;
    s.cube = c.cube;
    s.coords = c.coords;
    if (c.gradation) s.gradation = *c.gradation;
    s.grid = c.grid;
    // The window has drawn in this same process, so the interpreter is set back before the
    // headless road uses it.
    fktint::ResetInterpreterState();
    EXPECT_TRUE(SamePixels(RenderSurface(s), shown));
    TRenderSettings turned = s;  // the comparison does see a one-degree turn
    turned.angleZ += 1;
    fktint::ResetInterpreterState();
    EXPECT_FALSE(SamePixels(RenderSurface(turned), shown));
}

// The fields are name, cube, coords, gradation, program and grid. "HeadlessWithCubeAndScales", for
// example, sets gradation 5 in the window's Rx4 and in TRenderSettings, while
// "ProgramOnAMiddleGrid" sets the window to 100 and passes "--grid 100".
INSTANTIATE_TEST_SUITE_P(
    Settings, EqualsTheWindow,
    testing::Values(EqualsWindowCase{"HeadlessAfterStartUp", false, false, std::nullopt, false},
                    EqualsWindowCase{"HeadlessWithCubeAndScales", true, true, 5, false},
                    EqualsWindowCase{"HeadlessWithCubeWithoutScales", true, false, std::nullopt, false},
                    EqualsWindowCase{"ProgramWithoutOptions", false, false, std::nullopt, true},
                    EqualsWindowCase{"ProgramWithCubeAndScales", true, true, std::nullopt, true},
                    EqualsWindowCase{"HeadlessOnTheFinestGrid", true, true, std::nullopt, false, 200},
                    EqualsWindowCase{"ProgramOnTheFinestGrid", false, false, std::nullopt, true, 200},
                    EqualsWindowCase{"ProgramOnAMiddleGrid", true, false, std::nullopt, true, 100}),
    [](const testing::TestParamInfo<EqualsWindowCase>& row) { return std::string(row.param.name); });

TEST_F(WindowTest, ProgramWritesVectorPicturesByTheirExtension) {
    window->Control<QCheckBox>("CB1")->setChecked(true);
    window->Control<QCheckBox>("CB4")->setChecked(true);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QStringList common{"--cube", "on", "--coords", "on"};
    // The capital letters are on purpose: the extension must choose the format whatever its case.
    const RunResult svg = RunRender(common + QStringList{"-o", dir.filePath("bild.SVG")});
    ASSERT_EQ(svg.exitCode, 0) << svg.err.toStdString();
    QFile svgFile(dir.filePath("bild.SVG"));
    ASSERT_TRUE(svgFile.open(QIODevice::ReadOnly));
    const QByteArray svgText = svgFile.readAll();
    EXPECT_TRUE(svgText.contains("<svg"));
    // Lettering has to stay text, and the missing image element shows that no finished bitmap was
    // merely wrapped in SVG.
    EXPECT_TRUE(svgText.contains("<text"));
    EXPECT_FALSE(svgText.contains("<image"));
    QSvgRenderer renderer(svgText);
    QImage back(Chart().size(), QImage::Format_RGB32);
    // A new QImage has undefined pixels, so the ground is made white before the SVG is drawn on
    // it.
    back.fill(Qt::white);
    QPainter painter(&back);
    renderer.render(&painter);
    // Ends the painting before the image is read for the comparison.
    painter.end();
    // Two renderers smooth slanted lines differently, so the pixels along edges are exempt here,
    // unlike in the PNG tests.
    EXPECT_TRUE(AgreesExceptAlongEdges(Chart().OffscreenImage(), back));

    const RunResult pdf = RunRender(common + QStringList{"-o", dir.filePath("bild.pdf")});
    ASSERT_EQ(pdf.exitCode, 0) << pdf.err.toStdString();
    QFile pdfFile(dir.filePath("bild.pdf"));
    ASSERT_TRUE(pdfFile.open(QIODevice::ReadOnly));
    const QByteArray pdfText = pdfFile.readAll();
    EXPECT_TRUE(pdfText.startsWith("%PDF-"));
    // The PDF is not drawn back; it is only searched for an embedded image, which a vector picture
    // must not have.
    EXPECT_FALSE(pdfText.contains("/Subtype /Image"));
}

TEST_F(WindowTest, ProgramWritesTheWindowsValueTableWithOrWithoutAPicture) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Takes the place of the question for a file name, so the table is saved without a dialog. The
    // function holds `dir` by reference and must not be called after this test.
    window->Pictures().ChooseTableFile = [&] { return std::optional<QString>(dir.filePath("fenster.csv")); };
    window->Pictures().SaveTable->trigger();
    QFile own(dir.filePath("fenster.csv"));
    ASSERT_TRUE(own.open(QIODevice::ReadOnly));
    const QByteArray windowTable = own.readAll();
    // Without this, empty files on both sides would pass as equal.
    ASSERT_FALSE(windowTable.isEmpty());

    const RunResult alone = RunRender({"--table", dir.filePath("allein.csv")});
    ASSERT_EQ(alone.exitCode, 0) << alone.err.toStdString();
    // Asking for a picture in the same run must not change the table.
    const RunResult both = RunRender({"-o", dir.filePath("bild.png"), "--table", dir.filePath("beide.csv")});
    ASSERT_EQ(both.exitCode, 0) << both.err.toStdString();
    for (const char* name : {"allein.csv", "beide.csv"}) {
        QFile f(dir.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << name;
        EXPECT_EQ(f.readAll(), windowTable) << name;
    }
    // entryList sorts by name by default, so the expected names stand in alphabetical order.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files),
              (QStringList{"allein.csv", "beide.csv", "bild.png", "fenster.csv"}));
}

TEST_F(WindowTest, OnEveryGridTheProgramsTableIsTheWindows) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const int n : sampling::GridDensities) {
        SCOPED_TRACE(n);
        window->SetFineness(n);
        const QString own = dir.filePath(QStringLiteral("fenster%1.csv").arg(n));
        // Replaced on each round, since it refers to that round's `own`.
        window->Pictures().ChooseTableFile = [&] { return std::optional<QString>(own); };
        window->Pictures().SaveTable->trigger();
        QFile windowFile(own);
        ASSERT_TRUE(windowFile.open(QIODevice::ReadOnly));
        const QByteArray windowTable = windowFile.readAll();
        // A header line and one line per grid point.
        EXPECT_EQ(windowTable.count("\r\n"), n * n + 1);
        const QString tool = dir.filePath(QStringLiteral("tool%1.csv").arg(n));
        const RunResult r = RunRender({"--grid", QString::number(n), "--table", tool});
        ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
        QFile toolFile(tool);
        ASSERT_TRUE(toolFile.open(QIODevice::ReadOnly));
        EXPECT_EQ(toolFile.readAll(), windowTable);
    }
}

// --fit-z draws what "z-Bereich anpassen" draws in the window.
TEST_F(WindowTest, ProgramFitsZAsTheWindowDoes) {
    window->Control<QLineEdit>("E7")->setText("X^2+Y^2");
    window->Control<QAction>("M3")->trigger();
    window->Control<QAction>("FitZ")->trigger();
    // Confirms that the fit has taken place in the window before its picture is used.
    ASSERT_EQ(window->Control<QLineEdit>("E6")->text(), QString("35"));
    const QImage shown = Chart().OffscreenImage().copy();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const RunResult r = RunRender({"--formula", "X^2+Y^2", "--fit-z", "-o", dir.filePath("fit.png")});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_TRUE(SamePixels(QImage(dir.filePath("fit.png")), shown));
    const RunResult plain = RunRender({"--formula", "X^2+Y^2", "-o", dir.filePath("plain.png")});
    ASSERT_EQ(plain.exitCode, 0) << plain.err.toStdString();
    // The picture without --fit-z must differ, or the equality above would also hold for a program
    // that ignores the option.
    EXPECT_FALSE(SamePixels(QImage(dir.filePath("plain.png")), shown));

    // Nothing to fit: the z interval stays, and stderr says why.
    const RunResult none = RunRender({"--formula", "SINUS(X)", "--fit-z", "--table", dir.filePath("none.csv")});
    // A fit that finds nothing is no fault: the table is still written and the exit code is 0,
    // though stderr has a message.
    EXPECT_EQ(none.exitCode, 0);
    EXPECT_TRUE(none.err.contains("die z-Grenzen bleiben")) << none.err.toStdString();
}

// Each switch of "Darstellung" reaches the program's picture as the window's.
TEST_F(WindowTest, ProgramSwitchesDrawAsTheWindowsDo) {
    // The root exists only inside the circle of radius 3. At x = 4, y = 4 it would be taken of 9 -
    // 16 - 16 = -23, so the surface has undefined parts for the switches to deal with.
    window->Control<QLineEdit>("E7")->setText("SQRT(9-X^2-Y^2)");
    window->Control<QCheckBox>("CB4")->setChecked(true);
    window->Control<QAction>("M3")->trigger();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const struct {
        const char* action;
        const char* option;
    } switches[] = {{"Gaps", "--gaps"}, {"AxisNames", "--axis-names"}, {"Legend", "--legend"}};
    // Grows with each round, because the window's switches stay on as well. The third run
    // therefore passes --gaps, --axis-names and --legend together.
    QStringList on{"--formula", "SQRT(9-X^2-Y^2)", "--coords", "on"};
    for (const auto& s : switches) {
        SCOPED_TRACE(s.option);
        const QImage before = Chart().OffscreenImage().copy();
        window->Control<QAction>(s.action)->trigger();
        const QImage shown = Chart().OffscreenImage().copy();
        // The switch must visibly change the window's chart; otherwise equal pictures would say
        // nothing about the option.
        EXPECT_FALSE(SamePixels(shown, before));
        on << s.option << "on";
        const QString out = dir.filePath(QString::fromLatin1(s.action) + ".png");
        const RunResult r = RunRender(on + QStringList{"-o", out});
        ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
        EXPECT_TRUE(SamePixels(QImage(out), shown));
    }
    const RunResult bad = RunRender({"--legend", "maybe", "--table", dir.filePath("t.csv")});
    EXPECT_EQ(bad.exitCode, 2);
}

TEST(RenderProgram, OptionsShapeThePicture) {
    QTemporaryDir dir;
    const QString out = dir.filePath("small.png");
    const RunResult r = RunRender({"--size", "200", "150", "--formula", "x*y", "--color1", "#00ff00", "-o", out});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    // Only the size is measured here. The formula in small letters and the colour need just be
    // accepted.
    EXPECT_EQ(QImage(out).size(), QSize(200, 150));
}

struct BadCase {
    // Shown by SCOPED_TRACE when a row fails, not used as a test name, so it may contain spaces.
    const char* name;
    QStringList args;
};

TEST(RenderProgram, FaultsGiveOneLineAndExit2LeavingNothing) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString out = dir.filePath("out.png");
    // A folder whose name looks like a PDF. It serves as an output that is a folder and as a path
    // where the only extension belongs to the folder. The listing below asks for files, so it does
    // not count as left behind.
    ASSERT_TRUE(QDir(dir.path()).mkdir("ordner.pdf"));
    // Besides faulty words the rows hold targets that cannot be used. "spelt twice" names one file
    // as s.png and ./s.png, so comparing the two texts would not be enough. The last name has 304
    // characters, more than the 255 bytes that common Linux file systems allow.
    const BadCase cases[] = {
        {"unknown option", {"--frobnicate", "-o", out}},
        {"missing output", {"--formula", "X"}},
        {"option without value", {"-o", out, "--q"}},
        {"one of two values", {"-o", out, "--x", "1"}},
        {"size zero", {"--size", "0", "10", "-o", out}},
        {"size not a number", {"--size", "a", "10", "-o", out}},
        {"q not a number", {"--q", "1,5", "-o", out}},
        {"angle beyond 360", {"--angles", "66", "400", "-o", out}},
        {"gradation above 9.9", {"--gradation", "10", "-o", out}},
        {"grid of one point", {"--grid", "1", "-o", out}},
        {"grid finer than 200", {"--grid", "201", "-o", out}},
        {"grid not whole", {"--grid", "50.5", "-o", out}},
        {"magnification above 2", {"--magnification", "2.5", "-o", out}},
        {"switch neither on nor off", {"--mesh", "yes", "-o", out}},
        {"colour without hash", {"--color1", "FFFF00", "-o", out}},
        {"colour too short", {"--color2", "#FFF", "-o", out}},
        {"output is a folder", {"-o", dir.path()}},
        {"output folder missing", {"-o", dir.filePath("no/such/folder/out.png")}},
        {"svg into a missing folder", {"-o", dir.filePath("no/such/folder/out.svg")}},
        {"pdf as a folder", {"-o", dir.filePath("ordner.pdf")}},
        {"table without a name", {"--table"}},
        {"table into a missing folder", {"--table", dir.filePath("no/such/folder/t.csv")}},
        {"table is a folder", {"--table", dir.path()}},
        {"table into a device", {"--table", "/dev/null"}},
        {"picture into a device", {"-o", "/dev/full"}},
        {"picture named as a table", {"-o", dir.filePath("data.csv")}},
        {"picture of an unknown type", {"-o", dir.filePath("a.jpg")}},
        {"picture without extension", {"-o", dir.filePath("g")}},
        {"extension only in the folder's name", {"-o", dir.filePath("ordner.pdf/g")}},
        {"empty picture name beside a table", {"-o", "", "--table", dir.filePath("t.csv")}},
        {"empty table name", {"--table", "", "-o", out}},
        {"picture named twice", {"-o", out, "-o", dir.filePath("b.png")}},
        {"table named twice", {"--table", dir.filePath("t.csv"), "--table", dir.filePath("u.csv")}},
        {"picture and table one file", {"-o", dir.filePath("s.png"), "--table", dir.filePath("s.png")}},
        {"picture and table one file spelt twice", {"-o", dir.filePath("s.png"), "--table", dir.path() + "/./s.png"}},
        {"name too long", {"-o", dir.filePath(QString(300, u'n') + ".png")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const RunResult r = RunRender(c.args);
        EXPECT_EQ(r.exitCode, 2);
        EXPECT_TRUE(r.err.startsWith("fplot3d-render: ")) << r.err.toStdString();
        EXPECT_EQ(r.err.count('\n'), 1) << r.err.toStdString();
        // Checked after every row, so a stray file is reported under the row that left it.
        EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System).isEmpty());
    }
    // The devices must still be character devices: a program that moves a finished file over its
    // target could have put a plain file in their place.
    struct stat st {};
    ASSERT_EQ(stat("/dev/full", &st), 0);
    EXPECT_TRUE(S_ISCHR(st.st_mode));
    ASSERT_EQ(stat("/dev/null", &st), 0);
    EXPECT_TRUE(S_ISCHR(st.st_mode));
}

TEST(RenderProgram, AFailedRunKeepsAnExistingPicture) {
    QTemporaryDir dir;
    const QString out = dir.filePath("keep.png");
    {
        // The block closes this file, and so writes "old" to disk, before the program runs.
        QFile f(out);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("old");
    }
    // The size is faulty although the output name is good, so the run must fail without touching
    // the file.
    EXPECT_EQ(RunRender({"--size", "-1", "5", "-o", out}).exitCode, 2);
    QFile f(out);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("old"));
}

TEST(RenderProgram, HelpAndVersion) {
    const RunResult help = RunRender({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_TRUE(help.out.startsWith("Usage: fplot3d-render"));
    const RunResult version = RunRender({"--version"});
    EXPECT_EQ(version.exitCode, 0);
    // Takes only the first line, as the licence notice follows it.
    EXPECT_EQ(version.out.section(u'\n', 0, 0), QStringLiteral("fplot3d-render " FPLOT3D_VERSION));
    // The line break in front requires the licence to begin a line of its own.
    EXPECT_TRUE(version.out.contains(QStringLiteral("\nLicence: GPL-3.0-or-later "))) << version.out.toStdString();
}

}  // namespace
