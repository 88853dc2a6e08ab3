// SPDX-License-Identifier: GPL-3.0-or-later
// fplot3d-render: its picture is the window's chart after start-up, and its
// command line refuses faults without leaving files behind.
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "SurfaceRender.h"
#include "window_fixture.h"

namespace {

struct RunResult {
    int exitCode = -1;
    QString out;
    QString err;
};

RunResult RunRender(const QStringList& args) {
    QProcess p;
    p.start(QStringLiteral(FPLOT3D_RENDER_PATH), args);
    EXPECT_TRUE(p.waitForFinished(60000));
    return {p.exitCode(), QString::fromLocal8Bit(p.readAllStandardOutput()),
            QString::fromLocal8Bit(p.readAllStandardError())};
}

// Pixel-for-pixel, reporting the first difference.
::testing::AssertionResult SamePicture(const QImage& a, const QImage& b) {
    if (a.size() != b.size())
        return ::testing::AssertionFailure() << "sizes " << a.width() << "x" << a.height() << " and " << b.width()
                                             << "x" << b.height();
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    const QImage y = b.convertToFormat(QImage::Format_RGB32);
    for (int row = 0; row < x.height(); ++row)
        for (int col = 0; col < x.width(); ++col)
            if (x.pixel(col, row) != y.pixel(col, row))
                return ::testing::AssertionFailure() << "first difference at " << col << "," << row;
    return ::testing::AssertionSuccess();
}

TEST_F(WindowTest, HeadlessPictureEqualsTheWindowsChartAfterStartUp) {
    const QImage shown = Chart().OffscreenImage().copy();
    fktint::ResetInterpreterState();
    EXPECT_TRUE(SamePicture(RenderSurface(TRenderSettings{}), shown));
    TRenderSettings turned;  // the comparison does see a one-degree turn
    turned.angleZ = 116;
    EXPECT_FALSE(SamePicture(RenderSurface(turned), shown));
}

TEST_F(WindowTest, HeadlessPictureWithCubeAndScalesEqualsTheWindow) {
    window->CB1->setChecked(true);
    window->CB4->setChecked(true);
    window->Rx4->SetValue(5);
    const QImage shown = Chart().OffscreenImage().copy();
    TRenderSettings s;
    s.cube = true;
    s.coords = true;
    s.gradation = 5;
    fktint::ResetInterpreterState();
    EXPECT_TRUE(SamePicture(RenderSurface(s), shown));
}

TEST_F(WindowTest, ProgramWithoutOptionsDrawsTheWindowsChart) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString out = dir.filePath("shot.png");
    const RunResult r = RunRender({"-o", out});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    const QImage written(out);
    ASSERT_FALSE(written.isNull());
    EXPECT_TRUE(SamePicture(written, Chart().OffscreenImage()));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"shot.png"});
}

// Without scales the headless road paints once; with them it paints twice,
// as the window's label style must reach the canvas first.
TEST_F(WindowTest, HeadlessPictureWithCubeWithoutScalesEqualsTheWindow) {
    window->CB1->setChecked(true);
    const QImage shown = Chart().OffscreenImage().copy();
    TRenderSettings s;
    s.cube = true;
    fktint::ResetInterpreterState();
    EXPECT_TRUE(SamePicture(RenderSurface(s), shown));
}

// The written file holds the window's pixels, labels and cube included.
TEST_F(WindowTest, ProgramWithCubeAndScalesWritesTheWindowsChart) {
    window->CB1->setChecked(true);
    window->CB4->setChecked(true);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString out = dir.filePath("cube.png");
    const RunResult r = RunRender({"--cube", "on", "--coords", "on", "-o", out});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_TRUE(SamePicture(QImage(out), Chart().OffscreenImage()));
}

TEST(RenderProgram, OptionsShapeThePicture) {
    QTemporaryDir dir;
    const QString out = dir.filePath("small.png");
    const RunResult r = RunRender({"--size", "200", "150", "--formula", "x*y", "--color1", "#00ff00", "-o", out});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_EQ(QImage(out).size(), QSize(200, 150));
}

struct BadCase {
    const char* name;
    QStringList args;
};

TEST(RenderProgram, FaultsGiveOneLineAndExit2LeavingNothing) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString out = dir.filePath("out.png");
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
        {"magnification above 2", {"--magnification", "2.5", "-o", out}},
        {"switch neither on nor off", {"--mesh", "yes", "-o", out}},
        {"colour without hash", {"--color1", "FFFF00", "-o", out}},
        {"colour too short", {"--color2", "#FFF", "-o", out}},
        {"output is a folder", {"-o", dir.path()}},
        {"output folder missing", {"-o", dir.filePath("no/such/folder/out.png")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const RunResult r = RunRender(c.args);
        EXPECT_EQ(r.exitCode, 2);
        EXPECT_TRUE(r.err.startsWith("fplot3d-render: ")) << r.err.toStdString();
        EXPECT_EQ(r.err.count('\n'), 1) << r.err.toStdString();
        EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
    }
}

TEST(RenderProgram, AFailedRunKeepsAnExistingPicture) {
    QTemporaryDir dir;
    const QString out = dir.filePath("keep.png");
    {
        QFile f(out);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("old");
    }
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
    EXPECT_EQ(version.out.section(u'\n', 0, 0), QStringLiteral("fplot3d-render " FPLOT3D_VERSION));
    EXPECT_TRUE(version.out.contains(QStringLiteral("\nLicence: GPL-3.0-or-later "))) << version.out.toStdString();
}

}  // namespace
