// SPDX-License-Identifier: GPL-3.0-or-later
// fplot3d-render: its picture is the window's chart after start-up, and its
// command line refuses faults without leaving files behind.
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <optional>
#include <string>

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

// The headless road and the program draw what the window shows, pixel for
// pixel. Without scales the headless road paints once; with them it paints
// twice, as the window's label style must reach the canvas first.
struct EqualsWindowCase {
    const char* name;
    bool cube;
    bool coords;
    std::optional<double> gradation;  // the window's design value when empty
    bool program;                     // fplot3d-render, else the headless road in this process
};

class EqualsTheWindow : public WindowTest, public testing::WithParamInterface<EqualsWindowCase> {};

TEST_P(EqualsTheWindow, PixelForPixel) {
    const EqualsWindowCase& c = GetParam();
    window->CB1->setChecked(c.cube);
    window->CB4->setChecked(c.coords);
    if (c.gradation) window->Rx4->SetValue(*c.gradation);
    const QImage shown = Chart().OffscreenImage().copy();
    if (c.program) {
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        const QString out = dir.filePath("shot.png");
        QStringList args{"-o", out};
        if (c.cube) args << "--cube" << "on";
        if (c.coords) args << "--coords" << "on";
        if (c.gradation) args << "--gradation" << QString::number(*c.gradation);
        const RunResult r = RunRender(args);
        ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
        const QImage written(out);
        ASSERT_FALSE(written.isNull());
        EXPECT_TRUE(SamePicture(written, shown));
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"shot.png"});
        return;
    }
    TRenderSettings s;
    s.cube = c.cube;
    s.coords = c.coords;
    if (c.gradation) s.gradation = *c.gradation;
    fktint::ResetInterpreterState();
    EXPECT_TRUE(SamePicture(RenderSurface(s), shown));
    TRenderSettings turned = s;  // the comparison does see a one-degree turn
    turned.angleZ += 1;
    fktint::ResetInterpreterState();
    EXPECT_FALSE(SamePicture(RenderSurface(turned), shown));
}

INSTANTIATE_TEST_SUITE_P(
    Settings, EqualsTheWindow,
    testing::Values(EqualsWindowCase{"HeadlessAfterStartUp", false, false, std::nullopt, false},
                    EqualsWindowCase{"HeadlessWithCubeAndScales", true, true, 5, false},
                    EqualsWindowCase{"HeadlessWithCubeWithoutScales", true, false, std::nullopt, false},
                    EqualsWindowCase{"ProgramWithoutOptions", false, false, std::nullopt, true},
                    EqualsWindowCase{"ProgramWithCubeAndScales", true, true, std::nullopt, true}),
    [](const testing::TestParamInfo<EqualsWindowCase>& row) { return std::string(row.param.name); });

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
    EXPECT_EQ(version.out, QStringLiteral("fplot3d-render " FPLOT3D_VERSION "\n"));
}

}  // namespace
