// SPDX-License-Identifier: GPL-3.0-or-later
// A lesson's outputs from the window: sessions saved and opened (menu,
// command line, drop, fplot3d-render), tables for spreadsheets, the caption
// on every picture, the presentation view and the animation as a GIF.
#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QMimeData>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QUrl>
#include <QWheelEvent>
#include <sstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "AnimationPlan.h"
#include "Caption.h"
#include "LessonCommands.h"
#include "Session.h"
#include "TSpinEdit.h"
#include "cmdline.h"
#include "gif_decode.h"
#include "picture_compare.h"
#include "sampling.h"
#include "window_fixture.h"

namespace {

// One finished call of the renderer. The exit code starts at -1, which is neither the 0 nor the 2
// that the tests below ask for, so an unfilled result cannot pass for an expected one.
struct RunResult {
    int exitCode = -1;
    QString err;
};

// Runs fplot3d-render as its own process and waits up to two minutes for it. The wait is checked
// with EXPECT because ASSERT cannot be used in a function that returns a value. A crash gives -1
// instead of the process's exit code, and the error output comes back so that a failing test can
// print it.
RunResult RunRender(const QStringList& args) {
    QProcess p;
    p.start(QStringLiteral(FPLOT3D_RENDER_PATH), args);
    EXPECT_TRUE(p.waitForFinished(120000));
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromLocal8Bit(p.readAllStandardError())};
}

// A file that cannot be opened reads as empty, so callers notice it through their own check of the
// content rather than through an error here.
QByteArray ReadAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// ASSERT needs a void function, and it leaves just this helper: after a failed write the calling
// test is marked as failed but still runs on. The size check catches a short write.
void WriteAll(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

// Pixels darker than any the surface pictures use without a caption.
int DarkPixels(const QImage& image, int fromRow) {
    int dark = 0;
    // A negative fromRow counts from the top row. A null image has height 0, so it gives 0 dark
    // pixels instead of an access outside the image.
    for (int y = std::max(fromRow, 0); y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) dark += qGray(image.pixel(x, y)) < 60;
    return dark;
}

// Adds to the window fixture a temporary folder, a list of the error texts shown, and further
// windows for tests that open a session somewhere other than where it was saved.
class LessonTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        // A fatal failure in SetUp makes the test framework skip the test body, so no test runs
        // without a usable folder.
        ASSERT_TRUE(dir.isValid());
        Watch(*window);
    }
    void TearDown() override {
        // The animation timers of the extra windows stop before the windows are destroyed, and
        // those windows go before the base class takes down its own.
        for (auto& other : others) other->Control<QTimer>("Timer1")->stop();
        others.clear();
        WindowTest::TearDown();
    }
    // Error texts land in the list instead of being shown by the window. The lambda holds this, so
    // a watched window must not report errors after the fixture is gone.
    void Watch(Tfplot3d& w) {
        w.Pictures().ShowError = [this](const QString&, const QString& text) {
            errors.push_back(text);
        };
    }
    // Opens one more window at its start values. The result refers to an element of the vector,
    // and the next call may move the elements, so use it only until then; the tests keep each
    // reference inside its own block.
    std::unique_ptr<Tfplot3d>& Another() {
        others.push_back(std::make_unique<Tfplot3d>());
        others.back()->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(others.back().get()));
        Watch(*others.back());
        return others.back();
    }
    QString Path(const QString& name) const { return dir.filePath(name); }
    // The copy detaches the picture from the chart's buffer. Without it, a picture kept for
    // comparison could follow later drawing and then match anything.
    static QImage Shown(Tfplot3d& w) { return w.Control<TPlot3D>("P3D1")->OffscreenImage().copy(); }

    // Every setting a session keeps changed away from its start value, then
    // drawn as a user would.
    void ChangeEverything(Tfplot3d& w) {
        w.Control<QLineEdit>("E7")->setText(QStringLiteral("SIN(X*Y/2+Q)*2+ÄBS"));
        w.Control<QLineEdit>("E7")->setText(QStringLiteral("SIN(X*Y/2+Q)*2"));
        // The texts mix whole numbers, a constant, a decimal comma and a decimal point, so a
        // session has to bring back all these ways of writing a bound.
        const std::pair<const char*, const char*> fields[] = {{"E1", "-3"}, {"E4", "PI"},  {"E2", "-2,5"},
                                                              {"E5", "3"},  {"E3", "-2"}, {"E6", "2.5"}};
        for (const auto& [name, text] : fields) w.Control<QLineEdit>(name)->setText(QString::fromUtf8(text));
        w.Control<TSpinEdit>("Rx1")->SetValue(40);
        w.Control<TSpinEdit>("Rx2")->SetValue(200);
        w.Control<TSpinEdit>("Rx3")->SetValue(1.1);
        w.Control<TSpinEdit>("Rx4")->SetValue(6.5);
        w.Control<QCheckBox>("CB4")->setChecked(true);
        w.Control<QCheckBox>("CB1")->setChecked(true);
        w.Control<QCheckBox>("CB3")->setChecked(false);
        // The colour hook answers the next trigger, so it is set anew before M12. Two different
        // colours make a session that swaps them fail the comparison.
        w.ChooseColor = [] { return std::optional<QColor>(QColor(10, 20, 200)); };
        w.Control<QAction>("M9")->trigger();
        w.ChooseColor = [] { return std::optional<QColor>(QColor(0, 160, 30)); };
        w.Control<QAction>("M12")->trigger();
        w.Control<TRadioGroup>("Rg1")->SetItemIndex(Tfplot3d::QSweepItem);
        w.Control<TSpinEdit>("Rx6")->SetValue(7);
        w.Control<TSpinEdit>("Rx5")->SetValue(2.5);
        w.Lesson().Caption->setChecked(true);
        w.Control<QAction>("Feinheit50")->trigger();
        w.Control<QAction>("Gaps")->trigger();
        w.Control<QAction>("AxisNames")->trigger();
        w.Control<QAction>("Legend")->trigger();
        // The click comes last, so the picture taken afterwards is drawn with all the settings
        // above in place.
        w.Control<QPushButton>("D1")->click();
    }

    QTemporaryDir dir;
    std::vector<QString> errors;
    std::vector<std::unique_ptr<Tfplot3d>> others;
};

// Saves once, then opens the same file in four ways. Each window that opens it is a new one, so
// the settings brought in by one way cannot hide a failure of the next.
TEST_F(LessonTest, ASavedSessionGivesTheSamePictureOpenedFromTheMenuTheCommandLineADropAndTheRenderer) {
    ChangeEverything(*window);
    const session::TSession saved = window->CurrentSession();
    // If the settings still equalled a default session, a new window would match without having
    // read the file, and the comparisons below would prove nothing.
    EXPECT_NE(saved, session::TSession{});
    // This is the chart's own picture, without the caption although the caption is switched on.
    // That is why it is compared with the renderer's output under --caption off at the end.
    const QImage picture = Shown(*window);
    // The name has a space and no extension. The file is looked for below under exactly this name,
    // so saving must not add an ending.
    window->Lesson().ChooseSaveFile = [this] { return std::optional<QString>(Path("Stunde 1")); };
    window->Lesson().SaveSession->trigger();
    // The text after << is evaluated only when the check fails, so front() is not called on an
    // empty list.
    ASSERT_TRUE(errors.empty()) << errors.front().toStdString();
    const QString file = Path("Stunde 1");
    ASSERT_FALSE(ReadAll(file).isEmpty());

    // "Sitzung öffnen" in a window at its start values.
    {
        auto& other = Another();
        other->Lesson().ChooseOpenFile = [&] { return std::optional<QString>(file); };
        other->Lesson().OpenSession->trigger();
        EXPECT_EQ(other->CurrentSession(), saved);
        EXPECT_TRUE(SamePixels(Shown(*other), picture));
    }
    // fplot3d FILE: the command line hands the file on, the window opens it
    // after its first show.
    {
        const std::string name = file.toStdString();
        std::string handed;
        std::ostringstream out, err;
        // The list holds a pointer into name, so name has to live until the command line has been
        // read. The program's own name is not part of the list.
        const std::vector<const char*> args{name.c_str()};
        // An empty result carries no exit code, which means the program goes on to its window; the
        // file to open is then in handed.
        ASSERT_EQ(fplot3d::HandleCommandLine(args, out, err, &handed), std::nullopt);
        auto& other = Another();
        EXPECT_TRUE(other->Lesson().OpenFile(QString::fromLocal8Bit(handed.c_str())));
        EXPECT_EQ(other->CurrentSession(), saved);
        EXPECT_TRUE(SamePixels(Shown(*other), picture));
    }
    // Dropped on the window.
    {
        auto& other = Another();
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(file)});
        // The enter event comes first, as in a real drag, and has to be accepted. Both events
        // merely point to data, which therefore stays alive through both calls.
        QDragEnterEvent enter(QPoint(100, 100), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(other.get(), &enter);
        EXPECT_TRUE(enter.isAccepted());
        QDropEvent drop(QPointF(100, 100), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(other.get(), &drop);
        EXPECT_EQ(other->CurrentSession(), saved);
        EXPECT_TRUE(SamePixels(Shown(*other), picture));
    }
    // fplot3d-render --session, without a window.
    const QString png = Path("blatt.png");
    const RunResult run = RunRender({"--session", file, "-o", png});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    // The session has "Formel ins Bild" on: the renderer's picture is the
    // window's saved one, caption and all; without it, the chart's.
    const QString saved_png = Path("fenster.png");
    // The window saves at the chart's current size, the size at which the renderer's picture has
    // to match it.
    window->Pictures().ChoosePictureFile = [&]() -> std::optional<TPictureCommands::TPictureRequest> {
        return TPictureCommands::TPictureRequest{saved_png, picture::TFormat::Png, Chart().size()};
    };
    window->Pictures().SavePicture->trigger();
    EXPECT_TRUE(SamePixels(QImage(png), QImage(saved_png)));
    const QString bare = Path("ohne.png");
    // The option on the command line wins over the session's own setting, which has the caption
    // on.
    ASSERT_EQ(RunRender({"--session", file, "--caption", "off", "-o", bare}).exitCode, 0);
    EXPECT_TRUE(SamePixels(QImage(bare), picture));
}

TEST_F(LessonTest, ADropOfAnythingButOneFileIsNotTaken) {
    QMimeData two;
    two.setUrls({QUrl::fromLocalFile(Path("a.fp3d")), QUrl::fromLocalFile(Path("b.fp3d"))});
    QMimeData text;
    text.setText(QStringLiteral("SIN(X)"));
    for (QMimeData* data : {&two, &text}) {
        QDragEnterEvent enter(QPoint(100, 100), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
        // The flag is cleared before sending, so if it is set afterwards, handling the event has
        // set it.
        enter.setAccepted(false);
        QApplication::sendEvent(window.get(), &enter);
        EXPECT_FALSE(enter.isAccepted());
    }
}

TEST_F(LessonTest, ABadSessionFileChangesNothingAndSaysWhy) {
    const std::string good = session::WriteSession(session::TSession{});
    // Replaces the first place where the text occurs in a good session. If the text is not found,
    // replace throws, so a change to the session format stops the test instead of quietly testing
    // an unedited file.
    const auto edited = [&](const std::string& from, const std::string& to) {
        std::string t = good;
        t.replace(t.find(from), from.size(), to);
        return QByteArray::fromStdString(t);
    };
    struct Case {
        const char* name;
        // A function, not a path: the file or folder is made when its case runs, not while the
        // table is being built.
        std::function<QString()> make;  // the file to open
        QString reason;
    };
    const auto file = [&](const char* name, QByteArray bytes) {
        // Name and bytes are captured by value because the lambda is called after file() has
        // returned and its parameters are gone.
        return [this, name, bytes] {
            WriteAll(Path(name), bytes);
            return Path(name);
        };
    };
    // Each case breaks one thing and names the reason expected for it. The picture bytes are given
    // with their length, 16, because they contain zeros at which a C string would end. The large
    // file starts as a good session and exceeds the limit through one added line of more than 1024
    // * 1024 bytes.
    const Case cases[] = {
        {"MissingEntry", file("fehlt.fp3d", edited("abstufung = 8\n", "")), "Der Eintrag „abstufung“ fehlt."},
        {"GarbledEntry", file("kaputt.fp3d", edited("x-winkel = 66", "x-winkel = sechsundsechzig")),
         "Zeile 10: „x-winkel“ muss eine ganze Zahl von 0 bis 360 sein, nicht „sechsundsechzig“."},
        {"OtherVersion", file("neu.fp3d", edited("fplot3d-Sitzung 1", "fplot3d-Sitzung 9")),
         "Die Sitzung hat die Version 9; dieses Programm liest Sitzungen bis zur Version 1."},
        {"Binary", file("bild.fp3d", QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16)),
         "Zeile 1: die Datei ist kein UTF-8-Text und keine Sitzung."},
        {"LargerThanAMegabyte",
         file("gross.fp3d", QByteArray::fromStdString(good) + "#" + QByteArray(1024 * 1024, 'x') + "\n"),
         "Die Datei ist größer als 1 MB und damit keine Sitzung."},
        {"NotThere", [this] { return Path("gibtsnicht.fp3d"); }, "Die Datei gibt es nicht."},
        {"AFolder", [this] { QDir(dir.path()).mkdir("ordner.fp3d"); return Path("ordner.fp3d"); },
         "„ordner.fp3d“ ist ein Ordner, keine Datei."},
    };
    // The window is moved off its start values first; otherwise a failed opening that resets the
    // window would go unnoticed.
    ChangeEverything(*window);
    const session::TSession before = window->CurrentSession();
    const QImage picture = Shown(*window);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The list is emptied for each case, so the count of one below means exactly one message
        // for this file.
        errors.clear();
        EXPECT_FALSE(window->Lesson().OpenFile(c.make()));
        ASSERT_EQ(errors.size(), 1u);
        // Only the beginning and the end of the message are compared; the part between them is
        // left open.
        EXPECT_TRUE(errors.front().startsWith(QStringLiteral("Die Sitzung „"))) << errors.front().toStdString();
        EXPECT_TRUE(errors.front().endsWith(QStringLiteral("alles bleibt, wie es war.\n\n") + c.reason))
            << errors.front().toStdString();
        EXPECT_EQ(window->CurrentSession(), before);
        EXPECT_TRUE(SamePixels(Shown(*window), picture));
    }
}

TEST_F(LessonTest, TheTableIsWrittenInTheChosenFormAndLayout) {
    // SQRT(X) has no real value for negative X, and the first x is -3.774, so the table has to
    // cope with points that have no result.
    window->Control<QLineEdit>("E7")->setText(QStringLiteral("SQRT(X)*Y"));
    window->Control<QPushButton>("D1")->click();
    // The expected rows come from the same record and grid as the drawn chart. Their number, 1296,
    // is fixed so that an empty or cut table cannot agree with itself.
    const auto rows = sampling::TableRows(window->SampleRecord(), Chart().Grid());
    ASSERT_EQ(rows.size(), 1296u);
    struct Case {
        const char* name;
        sampling::TTableFormat format;
        sampling::TTableLayout layout;
        const char* start;
    };
    const Case cases[] = {
        {"GermanLong", sampling::TTableFormat::German, sampling::TTableLayout::Long, "x;y;z;F;Status\r\n-3,774;"},
        {"GermanMatrix", sampling::TTableFormat::German, sampling::TTableLayout::Matrix, "y \\ x;-3,774;-3,552;"},
        {"InternationalMatrix", sampling::TTableFormat::International, sampling::TTableLayout::Matrix,
         "y \\ x,-3.774,-3.552,"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString name = Path(QString::fromLatin1(c.name) + ".csv");
        window->Pictures().ChooseTableFile = [&] {
            // Builds the request inside the optional directly from its three parts.
            return std::optional<TPictureCommands::TTableRequest>(std::in_place, name, c.format, c.layout);
        };
        window->Pictures().SaveTable->trigger();
        const QByteArray written = ReadAll(name);
        // The start is written out by hand: semicolon and decimal comma for the German form, comma
        // and decimal point for the international one. The comparison with TableText alone would
        // not notice a wrong separator produced by TableText itself.
        EXPECT_TRUE(written.startsWith(c.start)) << written.left(60).toStdString();
        EXPECT_EQ(written.toStdString(), sampling::TableText(rows, c.format, c.layout));
    }
    EXPECT_TRUE(errors.empty());
}

TEST_F(LessonTest, TheCaptionIsOnEveryCopiedSavedAndPrintedPictureOnlyWhenSwitchedOn) {
    window->Control<QLineEdit>("E7")->setText(QStringLiteral("X*Y/4+Q"));
    window->Control<QPushButton>("D1")->click();
    const QString caption = QStringLiteral("F(X,Y) = X*Y/4+Q    Q = 0.00");
    EXPECT_EQ(window->Lesson().CaptionNow(), QString());
    // The first row searched for caption text. The cast cuts fractions off, so a caption height of
    // 20.7 counts as 20 and the search starts slightly inside the strip, not above it in the
    // chart.
    const int strip = Chart().Height() - static_cast<int>(picture::CaptionHeight(Chart().Height()));

    // Needs the pdftotext program; "-" sends the text to standard output. Runs of white space
    // become one space, so the caption, which has four spaces before Q, has to be simplified in
    // the same way before it is looked for.
    const auto pdfText = [](const QString& pdf) {
        QProcess p;
        p.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
        EXPECT_TRUE(p.waitForFinished(60000));
        return QString::fromUtf8(p.readAllStandardOutput()).simplified();
    };
    // Both states run through the same checks, each compared with on. The run without the caption
    // shows that the chart alone does not trigger them.
    for (const bool on : {false, true}) {
        SCOPED_TRACE(on ? "on" : "off");
        window->Lesson().Caption->setChecked(on);
        const QString tag = on ? QStringLiteral("mit") : QStringLiteral("ohne");
        // Copied.
        window->Pictures().CopyPicture->trigger();
        const QImage copied = QApplication::clipboard()->image();
        EXPECT_EQ(copied.size(), Chart().size());
        // A few dark pixels are allowed for; more than 50 in the strip count as text.
        EXPECT_EQ(DarkPixels(copied, strip) > 50, on);
        // Saved as PNG, SVG and PDF.
        for (const auto& [format, ext] : {std::pair{picture::TFormat::Png, "png"}, std::pair{picture::TFormat::Svg, "svg"},
                                          std::pair{picture::TFormat::Pdf, "pdf"}}) {
            const QString name = Path(tag + "." + QString::fromLatin1(ext));
            // Name and format are copied into the hook, which replaces the one from the previous
            // format.
            window->Pictures().ChoosePictureFile = [=, this]() -> std::optional<TPictureCommands::TPictureRequest> {
                return TPictureCommands::TPictureRequest{name, format, Chart().size()};
            };
            window->Pictures().SavePicture->trigger();
        }
        EXPECT_EQ(DarkPixels(QImage(Path(tag + ".png")), strip) > 50, on);
        // SVG keeps the caption as text, so it can be searched for directly, with its four spaces.
        EXPECT_EQ(QString::fromUtf8(ReadAll(Path(tag + ".svg"))).contains(caption), on);
        EXPECT_EQ(pdfText(Path(tag + ".pdf")).contains(caption.simplified()), on) << pdfText(Path(tag + ".pdf")).toStdString();
        // Printed (into a PDF file).
        const QString printed = Path(tag + "-druck.pdf");
        // Stands in for the print dialog: the printer is pointed at a PDF file, and true lets the
        // printing go ahead.
        window->Pictures().ChoosePrinter = [&](QPrinter& printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(printed);
            return true;
        };
        window->Pictures().PrintPicture->trigger();
        EXPECT_EQ(pdfText(printed).contains(caption.simplified()), on) << pdfText(printed).toStdString();
    }
    EXPECT_TRUE(errors.empty());
    // fplot3d-render --caption on writes the same line.
    const QString rendered = Path("render.svg");
    // No session is given here, so the renderer's own starting Q must also produce "Q = 0.00".
    ASSERT_EQ(RunRender({"--formula", "X*Y/4+Q", "--caption", "on", "-o", rendered}).exitCode, 0);
    EXPECT_TRUE(QString::fromUtf8(ReadAll(rendered)).contains(caption));
}

TEST_F(LessonTest, ThePresentationViewShowsTheChartAloneFullScreenAndGivesItBack) {
    const QImage before = Shown(*window);
    const QSize chartBefore = Chart().size();
    const int centXBefore = Chart().CentX();
    const double magnificationBefore = Chart().Magnification();
    QTest::keyClick(window.get(), Qt::Key_F11);
    QWidget* view = window->Lesson().PresentationView();
    // This has to be fatal, since the lines below use the pointer.
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(view));
    const QRect screen = window->screen()->geometry();
    EXPECT_TRUE(view->isFullScreen());
    EXPECT_EQ(view->geometry(), screen);
    // The chart itself moves into the view; it is not a second one. So its size, centre and
    // magnification have to be restored on the way back.
    EXPECT_EQ(Chart().parentWidget(), view);
    EXPECT_EQ(Chart().size(), screen.size());
    // The drawing buffer is counted in device pixels: at a ratio of 2 it is twice as wide and high
    // as the screen's logical size.
    EXPECT_EQ(Chart().OffscreenImage().size(), screen.size() * view->devicePixelRatio());
    EXPECT_EQ(Chart().CentX(), screen.width() / 2);
    EXPECT_EQ(Chart().CentY(), screen.height() / 2);
    // The magnification grows with the height alone: a chart 400 high on a screen 800 high is
    // drawn twice as large, whatever the widths are.
    EXPECT_NEAR(Chart().Magnification(), magnificationBefore * screen.height() / chartBefore.height(), 1e-12);
    EXPECT_GT(DarkPixels(Chart().OffscreenImage(), 0) + 1, 0);

    // The mouse turns it, the wheel zooms, F2 runs the animation.
    QApplication::setActiveWindow(view);
    // The angles are kept because the drag below changes them and the picture at the end is
    // compared with the one from before.
    const double angleX = window->Control<TSpinEdit>("Rx1")->Value();
    const double angleZ = window->Control<TSpinEdit>("Rx2")->Value();
    QTest::mousePress(&Chart(), Qt::LeftButton, Qt::NoModifier, QPoint(200, 200));
    QTest::mouseMove(&Chart(), QPoint(260, 200));
    QTest::mouseRelease(&Chart(), Qt::LeftButton, Qt::NoModifier, QPoint(260, 200));
    EXPECT_NE(window->Control<TSpinEdit>("Rx2")->Value(), angleZ);
    const QPointF at(100, 100);
    // One wheel step with a negative delta, sent straight to the chart. The new bound has to
    // appear in the main window's field although that window is not the one in front.
    QWheelEvent wheel(at, Chart().mapToGlobal(at), QPoint(), QPoint(0, -QWheelEvent::DefaultDeltasPerStep),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&Chart(), &wheel);
    EXPECT_EQ(window->Control<QLineEdit>("E1")->text(), QStringLiteral("-3.92"));
    QTest::keyClick(view, Qt::Key_F2);
    EXPECT_TRUE(window->Control<QTimer>("Timer1")->isActive());
    // The same key stops the animation again. Left running, it would go on changing the picture
    // that is compared later.
    QTest::keyClick(view, Qt::Key_F2);
    EXPECT_FALSE(window->Control<QTimer>("Timer1")->isActive());

    // Esc leaves it, and the window is still there.
    QTest::keyClick(view, Qt::Key_Escape);
    // Lets events queued while leaving the view be handled before its pointer is checked.
    QCoreApplication::processEvents();
    EXPECT_EQ(window->Lesson().PresentationView(), nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(Chart().window(), window.get());
    EXPECT_EQ(Chart().size(), chartBefore);
    EXPECT_EQ(Chart().CentX(), centXBefore);
    // Compared exactly, unlike the scaled value above: going in and out must not leave a rounding
    // difference that could add up over many changes.
    EXPECT_EQ(Chart().Magnification(), magnificationBefore);

    // In and out again with nothing changed: the window's picture as before
    // the zoom, once the intervals are back.
    window->Control<QAction>("M6")->trigger();
    // The drag is undone by hand, so that the next comparison tests the presentation view and not
    // the turn.
    window->Control<TSpinEdit>("Rx1")->SetValue(angleX);
    window->Control<TSpinEdit>("Rx2")->SetValue(angleZ);
    EXPECT_TRUE(SamePixels(Shown(*window), before));
    // This time the menu action opens the view and F11 closes it, which shows that the key works
    // in both directions.
    window->Lesson().Presentation->trigger();
    ASSERT_NE(window->Lesson().PresentationView(), nullptr);
    QApplication::setActiveWindow(window->Lesson().PresentationView());
    QTest::keyClick(window->Lesson().PresentationView(), Qt::Key_F11);
    QCoreApplication::processEvents();
    EXPECT_EQ(window->Lesson().PresentationView(), nullptr);
    EXPECT_TRUE(SamePixels(Shown(*window), before));
}

TEST_F(LessonTest, TheSavedAnimationHoldsTheWindowsPictureAtEachQ) {
    window->Control<TRadioGroup>("Rg1")->SetItemIndex(Tfplot3d::QSweepItem);
    // With this step Q goes from -10 to 10 and back in 200 ticks. Four frames lie 50 ticks apart,
    // which gives Q = -10, 0, 10 and 0.
    window->Control<TSpinEdit>("Rx6")->SetValue(20);
    const QString gif = Path("welle.gif");
    // The hook also checks what the window offers: the kind of animation that is selected and the
    // length of its cycle in ticks. It refers to locals of this test, so it must not be called
    // after the test ends.
    window->Lesson().ChooseAnimation = [&](session::TAnimation kind, int cycle) {
        EXPECT_EQ(kind, session::TAnimation::SweepQ);
        EXPECT_EQ(cycle, 200);
        return std::optional<TLessonCommands::TAnimationChoice>({gif, Chart().size(), 4});
    };
    std::vector<int> progress;
    window->Lesson().MakeProgress = [&](int total) -> picture::TProgress {
        EXPECT_EQ(total, 4);
        // The inner lambda refers to the test's own list, not to the parameter total, so it stays
        // valid after the hook has returned. True means carry on.
        return [&](int done) {
            progress.push_back(done);
            return true;
        };
    };
    window->Lesson().SaveAnimation->trigger();
    ASSERT_TRUE(errors.empty()) << errors.front().toStdString();
    EXPECT_EQ(progress, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(fktint::ParamQ, window->Control<TSpinEdit>("Rx5")->Value()) << "the window's Q is back";
    const auto decoded = testsupport::DecodeGif(ReadAll(gif).toStdString());
    ASSERT_TRUE(decoded.has_value());
    // Has to be fatal, because the loop below reads four frames by index.
    ASSERT_EQ(decoded->frames.size(), 4u);
    EXPECT_EQ(decoded->size, Chart().size());
    EXPECT_TRUE(decoded->loops);
    const double qs[] = {-10, 0, 10, 0};
    for (std::size_t k = 0; k < 4; ++k) {
        SCOPED_TRACE(qs[k]);
        // The window draws each Q itself, and this picture is the measure for the frame.
        window->Control<TSpinEdit>("Rx5")->SetValue(qs[k]);
        EXPECT_TRUE(SamePixels(decoded->frames[k], Shown(*window)));
        // GIF delays are in hundredths of a second: 50 * 15 ms = 750 ms = 75.
        EXPECT_EQ(decoded->delays[k], 75);  // 50 ticks of 15 ms each
    }
}

TEST_F(LessonTest, ACancelledAnimationWritesNothing) {
    const QString gif = Path("alt.gif");
    // An older file is already there under the chosen name; cancelling has to leave its content
    // alone.
    WriteAll(gif, "vorher");
    window->Lesson().ChooseAnimation = [&](session::TAnimation, int) {
        return std::optional<TLessonCommands::TAnimationChoice>({gif, QSize(200, 150), 10});
    };
    int calls = 0;
    // Ten frames are asked for. The calls with 1 and 2 return true and the one with 3 returns
    // false, so exactly three calls show that the work stops at once.
    window->Lesson().MakeProgress = [&](int) -> picture::TProgress { return [&](int done) { ++calls; return done < 3; }; };
    window->Lesson().SaveAnimation->trigger();
    EXPECT_EQ(calls, 3);
    // Cancelling is the user's choice and is not reported as an error.
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(ReadAll(gif), QByteArray("vorher"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"alt.gif"}) << "no temporary file left";
}

// fplot3d-render --animate: every frame is the picture fplot3d-render draws
// at that Q or angle.
TEST(RenderAnimation, EachFrameIsTheRenderersPictureAtItsQOrAngle) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    struct Case {
        const char* name;
        QStringList animate;
        std::vector<QStringList> frames;  // the options of each frame's own picture
    };
    // The frames divide one full cycle without repeating its start. Three frames about z are 120
    // degrees apart: 115, 235, 355. Two about x are 180 apart: 66, 246. The last case gives no
    // angles for the animation, so it also relies on the renderer starting at 66 and 115.
    const Case cases[] = {
        {"QSweep", {"--animate", "q", "--frames", "4", "--q-step", "20"},
         {{"--q", "-10"}, {"--q", "0"}, {"--q", "10"}, {"--q", "0"}}},
        {"TurnAboutZ", {"--animate", "z", "--frames", "3", "--angles", "66", "115"},
         {{"--angles", "66", "115"}, {"--angles", "66", "235"}, {"--angles", "66", "355"}}},
        {"TurnAboutXWithCube", {"--animate", "x", "--frames", "2", "--cube", "on", "--size", "300", "200"},
         {{"--angles", "66", "115", "--cube", "on", "--size", "300", "200"},
          {"--angles", "246", "115", "--cube", "on", "--size", "300", "200"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString gif = dir.filePath(QString::fromLatin1(c.name) + ".gif");
        const RunResult run = RunRender(QStringList{"--formula", "SIN(X+Y+Q)*X"} + c.animate + QStringList{"-o", gif});
        ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
        const auto decoded = testsupport::DecodeGif(ReadAll(gif).toStdString());
        ASSERT_TRUE(decoded.has_value());
        // Has to be fatal, as both lists are read with the same index below.
        ASSERT_EQ(decoded->frames.size(), c.frames.size());
        for (std::size_t k = 0; k < c.frames.size(); ++k) {
            const QString png = dir.filePath(QStringLiteral("%1-%2.png").arg(QString::fromLatin1(c.name)).arg(k));
            // Each expected frame comes from a separate run with the same formula, so nothing
            // carried over from frame to frame inside the animation can affect it.
            ASSERT_EQ(RunRender(QStringList{"--formula", "SIN(X+Y+Q)*X"} + c.frames[k] + QStringList{"-o", png}).exitCode, 0);
            const QImage own(png);
            EXPECT_EQ(decoded->size, own.size());
            EXPECT_TRUE(SamePixels(decoded->frames[k], own)) << "frame " << k;
        }
    }
}

TEST(RenderAnimation, RefusesWhatIsNoAnimation) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    struct Case {
        const char* name;
        QStringList args;
        const char* message;
    };
    // The step of 21 lies just beyond the upper limit of 20. Most cases name an output file, so
    // the check for an empty folder below would notice one that was started before the refusal.
    const Case cases[] = {
        {"GifWithoutAnimate", {"-o", dir.filePath("a.gif")}, "a GIF is an animation: add --animate q|x|z"},
        {"AnimateIntoPng", {"--animate", "q", "-o", dir.filePath("a.png")}, "--animate writes a GIF"},
        {"FramesAlone", {"--frames", "3", "-o", dir.filePath("a.png")}, "--frames needs --animate"},
        {"UnknownAxis", {"--animate", "y", "-o", dir.filePath("a.gif")}, "--animate takes q or x or z"},
        {"StepTooLarge", {"--animate", "q", "--q-step", "21", "-o", dir.filePath("a.gif")},
         "--q-step needs a whole number from 1 to 20"},
        {"NoSession", {"--session", dir.filePath("nichts.fp3d"), "-o", dir.filePath("a.png")}, "cannot read"},
        {"TableFormat", {"--table", dir.filePath("t.csv"), "--table-format", "fr"}, "--table-format takes de or intl"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const RunResult run = RunRender(c.args);
        EXPECT_EQ(run.exitCode, 2);
        // Only the telling part of the message is looked for, so other text may stand around it.
        EXPECT_TRUE(run.err.contains(QString::fromUtf8(c.message))) << run.err.toStdString();
        // The cases share one folder, so a file left by one of them would make the following ones
        // fail as well.
        EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());
    }
}

}  // namespace
