// SPDX-License-Identifier: GPL-3.0-or-later
// The menu "Bild": the picture copied, saved as PNG, SVG and PDF, printed,
// the value table saved, and failures told without leaving files behind.
#include <QCheckBox>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QSpinBox>
#include <QProgressDialog>
#include <QTimer>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <array>
#include <bit>
#include <charconv>
#include <functional>
#include <map>

#include "FileChoice.h"
#include "LessonCommands.h"
#include "PictureExport.h"
#include "small_tmpfs.h"
#include "picture_compare.h"
#include "window_fixture.h"

namespace {

// Triggers the window's picture and table commands and compares what reaches the disk, the printer
// or the clipboard with the chart's offscreen image. The dialogs are std::function-like hooks on
// the window which the tests fill with lambdas, so a command runs to its end with no user present.
// Error messages land in a small record of the last title and text and a count. Files go into a
// temporary folder made for the running test, and its listing shows whether strays were left. SVG
// and PDF are first turned back into pixels and then compared except along edges.
struct Saved {
    QString title, text;
    int shown = 0;
};

class PictureTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        ASSERT_TRUE(dir.isValid());
        window->Pictures().ShowError = [this](const QString& title, const QString& text) {
            error.title = title;
            error.text = text;
            ++error.shown;
        };
    }
    // Saves through the menu command with the file dialog answered.
    void Save(const QString& fileName, picture::TFormat format, QSize size) {
        window->Pictures().ChoosePictureFile = [=]() -> std::optional<TPictureCommands::TPictureRequest> {
            return TPictureCommands::TPictureRequest{fileName, format, size};
        };
        window->Pictures().SavePicture->trigger();
    }
    QString Path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
    QImage Shown() const { return Chart().OffscreenImage().copy(); }

    QTemporaryDir dir;
    Saved error;
};

// Runs a program; its exit code, or -1 when it could not start.
int RunProgram(const QString& program, const QStringList& args) {
    // The result is also -1 when the program runs longer than two minutes or crashes. A program
    // still running at the return is killed by the destructor of QProcess.
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(120000)) return -1;
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}

TEST_F(PictureTest, MenuDateiFollowsSimulationAndTheChartOffersThePictureCommands) {
    const QList<QAction*> bar = window->menuBar()->actions();
    ASSERT_GE(bar.size(), 4);
    EXPECT_EQ(MenuText(bar[2]), QStringLiteral("Simulation"));
    EXPECT_EQ(MenuText(bar[3]), QStringLiteral("Datei"));
    QStringList items;
    for (QAction* a : window->Pictures().PictureMenu->actions()) items << (a->isSeparator() ? QString("-") : MenuText(a));
    EXPECT_EQ(items, (QStringList{"Sitzung öffnen …", "Sitzung speichern …", "-", "Bild kopieren", "Bild speichern …",
                                  "Drucken …", "Formel ins Bild", "-", "Wertetabelle speichern …", "-",
                                  "Animation speichern …"}));
    // The right button offers the picture and table commands alone.
    const QList<QAction*> context = window->Pictures().ChartMenu->actions();
    ASSERT_EQ(context.size(), 5);
    EXPECT_EQ(context[0], window->Pictures().CopyPicture);
    EXPECT_EQ(context[1], window->Pictures().SavePicture);
    EXPECT_EQ(context[2], window->Pictures().PrintPicture);
    EXPECT_TRUE(context[3]->isSeparator());
    EXPECT_EQ(context[4], window->Pictures().SaveTable);

    // The chart's context-menu request (a right click) opens it; the
    // picture does not move.
    const double ax = Chart().ViewAngleX(), az = Chart().ViewAngleZ();
    QContextMenuEvent request(QContextMenuEvent::Mouse, QPoint(300, 300), window->Control<TPlot3D>("P3D1")->mapToGlobal(QPoint(300, 300)));
    QApplication::sendEvent(window->Control<TPlot3D>("P3D1"), &request);
    EXPECT_TRUE(window->Pictures().ChartMenu->isVisible());
    window->Pictures().ChartMenu->close();
    EXPECT_EQ(Chart().ViewAngleX(), ax);
    EXPECT_EQ(Chart().ViewAngleZ(), az);
}

TEST_F(PictureTest, SavedPngEqualsTheChartPixelForPixelAndScalesToAnySize) {
    Save(Path("bild.png"), picture::TFormat::Png, Chart().size());
    EXPECT_EQ(error.shown, 0) << error.text.toStdString();
    EXPECT_TRUE(SamePixels(QImage(Path("bild.png")), Shown()));

    // Twice as large: the same drawing, each chart pixel a 2 x 2 block away
    // from edges, so it agrees with the chart scaled up without smoothing.
    Save(Path("gross.png"), picture::TFormat::Png, Chart().size() * 2);
    const QImage large(Path("gross.png"));
    EXPECT_TRUE(AgreesExceptAlongEdges(Shown().scaled(large.size()), large));
    // Another aspect ratio: the chart fits the height and is centred.
    const QSize wide(Chart().width() * 2, Chart().height());
    // A picture 2w wide and h high leaves the scale at 1, so the chart inside it can still be
    // compared pixel for pixel.
    Save(Path("breit.png"), picture::TFormat::Png, wide);
    const QImage padded(Path("breit.png"));
    ASSERT_EQ(padded.size(), wide);
    // The margin is half of the spare width. With a chart 301 pixels wide it is (602 - 301) / 2.0
    // = 150.5, rounded to 151; an integer division would give 150 and shift the comparison by one
    // pixel.
    const int left = qRound((wide.width() - Chart().width()) / 2.0);
    EXPECT_TRUE(SamePixels(padded.copy(QRect(QPoint(left, 0), Chart().size())), Shown()));
    // QDir sorts by name, so the expected names stand in alphabetical order.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files),
              (QStringList{QStringLiteral("bild.png"), QStringLiteral("breit.png"), QStringLiteral("gross.png")}));
}

TEST_F(PictureTest, SvgIsAVectorPictureThatRendersLikeThePng) {
    window->Control<QCheckBox>("CB1")->setChecked(true);  // cube and scales: faces, lines and text
    window->Control<QCheckBox>("CB4")->setChecked(true);
    Save(Path("bild.svg"), picture::TFormat::Svg, Chart().size());
    EXPECT_EQ(error.shown, 0) << error.text.toStdString();
    QFile file(Path("bild.svg"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray svg = file.readAll();
    EXPECT_GE(svg.count("<polygon") + svg.count("<path"), 35 * 35);  // a polygon per cell at least
    EXPECT_TRUE(svg.contains("<text"));
    EXPECT_FALSE(svg.contains("<image"));

    QSvgRenderer renderer(svg);
    ASSERT_TRUE(renderer.isValid());
    QImage back(Chart().size(), QImage::Format_RGB32);
    back.fill(Qt::white);
    QPainter painter(&back);
    renderer.render(&painter);
    painter.end();
    EXPECT_TRUE(AgreesExceptAlongEdges(Shown(), back));
}

TEST_F(PictureTest, PdfHasOnePageThatRendersLikeThePng) {
    window->Control<QCheckBox>("CB1")->setChecked(true);
    window->Control<QCheckBox>("CB4")->setChecked(true);
    Save(Path("bild.pdf"), picture::TFormat::Pdf, Chart().size());
    EXPECT_EQ(error.shown, 0) << error.text.toStdString();
    QFile file(Path("bild.pdf"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray pdf = file.readAll();
    EXPECT_TRUE(pdf.startsWith("%PDF-"));
    EXPECT_FALSE(pdf.contains("/Subtype /Image"));

    // One image file per page, at the picture's size.
    const QString size = QString::number(Chart().width()), height = QString::number(Chart().height());
    ASSERT_EQ(RunProgram(QStringLiteral("pdftoppm"), {"-png", "-scale-to-x", size, "-scale-to-y", height, Path("bild.pdf"),
                                               Path("seite")}),
              0);
    const QStringList pages = QDir(dir.path()).entryList({QStringLiteral("seite*.png")}, QDir::Files);
    ASSERT_EQ(pages.size(), 1) << pages.join(u' ').toStdString();
    EXPECT_TRUE(AgreesExceptAlongEdges(Shown(), QImage(dir.filePath(pages.front()))));
}

TEST_F(PictureTest, PrintFillsOnePageWithThePicture) {
    window->Pictures().ChoosePrinter = [this](QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(Path("druck.pdf"));
        return true;
    };
    window->Pictures().PrintPicture->trigger();
    EXPECT_EQ(error.shown, 0) << error.text.toStdString();
    ASSERT_EQ(RunProgram(QStringLiteral("pdftoppm"), {"-png", "-r", "40", Path("druck.pdf"), Path("druck")}), 0);
    const QStringList pages = QDir(dir.path()).entryList({QStringLiteral("druck*.png")}, QDir::Files);
    ASSERT_EQ(pages.size(), 1);
    const QImage page(dir.filePath(pages.front()));
    // The surface's colours are on the page, and wider than half of it.
    int first = page.width(), last = -1;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            if (qBlue(page.pixel(x, y)) < 100 && qRed(page.pixel(x, y)) > 200) {
                first = std::min(first, x);
                last = std::max(last, x);
            }
    EXPECT_GT(last - first, page.width() / 2);

    // Cancelled: nothing is printed.
    window->Pictures().ChoosePrinter = [this](QPrinter& printer) {
        printer.setOutputFileName(Path("nicht.pdf"));
        return false;
    };
    window->Pictures().PrintPicture->trigger();
    EXPECT_FALSE(QFile::exists(Path("nicht.pdf")));
}

TEST_F(PictureTest, FittedPictureKeepsItsAspectRatioCentred) {
    // Silver differs from the red of the surround, so background left unpainted inside the fitted
    // area would show in the comparison.
    Chart().SetColorBakGnd(clSilver);
    const QImage own = Shown();
    struct Case {
        QSize area;
        QRect fitted;
    };
    const int w = own.width(), h = own.height();
    // In an area 3w by h the scale is min(3, 1) = 1 and the spare width 2w is shared, so the chart
    // starts at x = w. The second case is the same turned to the height. Scale 1 allows an exact
    // comparison.
    const Case cases[] = {
        {QSize(w * 3, h), QRect(w, 0, w, h)},
        {QSize(w, h * 3), QRect(0, h, w, h)},
    };
    for (const Case& c : cases) {
        QImage area(c.area, QImage::Format_RGB32);
        area.fill(Qt::red);
        QPainter painter(&area);
        picture::PaintFitted(Chart(), painter, QRectF(area.rect()));
        painter.end();
        EXPECT_TRUE(SamePixels(area.copy(c.fitted), own));
        // The first and last pixels lie in the margins on either side of the chart. They must
        // still be red: PaintFitted may not paint outside its fitted part.
        EXPECT_EQ(area.pixel(0, 0), QColor(Qt::red).rgb());
        EXPECT_EQ(area.pixel(area.width() - 1, area.height() - 1), QColor(Qt::red).rgb());
    }
}

TEST_F(PictureTest, ValueTableHoldsTheChartsGridBitForBit) {
    window->Control<QLineEdit>("E7")->setText(QStringLiteral("X*Y"));
    window->Control<QPushButton>("D1")->click();
    window->Pictures().ChooseTableFile = [this] { return std::optional<QString>(Path("tabelle.csv")); };
    window->Pictures().SaveTable->trigger();
    EXPECT_EQ(error.shown, 0) << error.text.toStdString();
    QFile file(Path("tabelle.csv"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = file.readAll().split('\n');
    ASSERT_EQ(lines.size(), 1 + 1296 + 1);
    EXPECT_EQ(lines.front(), "x,y,z,F,Status\r");
    const TMatrix& grid = Chart().Grid();
    int clipped = 0;
    for (int i = 1; i <= 36; ++i)
        for (int j = 1; j <= 36; ++j) {
            const QList<QByteArray> fields = lines[(i - 1) * 36 + j].chopped(1).split(',');
            ASSERT_EQ(fields.size(), 5);
            double drawn = 0, value = 0;
            std::from_chars(fields[2].cbegin(), fields[2].cend(), drawn);
            std::from_chars(fields[3].cbegin(), fields[3].cend(), value);
            ASSERT_EQ(std::bit_cast<std::uint64_t>(drawn), std::bit_cast<std::uint64_t>(grid.Cell(i, j)))
                << i << "," << j;
            clipped += drawn != value;
        }
    EXPECT_GT(clipped, 0);  // X*Y leaves -4 ... 4, and the table tells by how much
}

TEST_F(PictureTest, ClipboardHoldsTheChartAndTextFieldsKeepTheirOwnCopy) {
    QClipboard* clipboard = QApplication::clipboard();
    clipboard->clear();
    FocusOn(window->Control<QCheckBox>("CB3"));
    QTest::keyClick(window.get(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_TRUE(SamePixels(clipboard->image(), Shown()));
    // A field without a selection has nothing to copy: the picture goes, as
    // the menu's "Strg+C" says, also from the formula field that has the
    // focus at start and after Enter.
    for (const char* name : {"E7", "E4", "Rx1", "Rx6", "P3D1"}) {
        SCOPED_TRACE(name);
        clipboard->clear();
        FocusOn(window->Control<QWidget>(name));
        if (auto* field = QApplication::focusWidget()->findChild<QLineEdit*>()) field->deselect();
        if (auto* field = qobject_cast<QLineEdit*>(QApplication::focusWidget())) field->deselect();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::ControlModifier);
        EXPECT_TRUE(SamePixels(clipboard->image(), Shown()));
    }

    clipboard->clear();
    FocusOn(window->Control<QLineEdit>("E7"));
    window->Control<QLineEdit>("E7")->selectAll();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(clipboard->text(), window->Control<QLineEdit>("E7")->text());
    EXPECT_TRUE(clipboard->image().isNull());

    clipboard->clear();
    FocusOn(window->Control<TSpinEdit>("Rx1"));
    window->Control<TSpinEdit>("Rx1")->selectAll();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(clipboard->text(), QStringLiteral("66"));
    EXPECT_TRUE(clipboard->image().isNull());
}

TEST_F(PictureTest, CtrlSAndCtrlPAskWhereverTheFocusIs) {
    int asked = 0, printers = 0;
    window->Pictures().ChoosePictureFile = [&]() -> std::optional<TPictureCommands::TPictureRequest> {
        ++asked;
        return std::nullopt;
    };
    window->Pictures().ChoosePrinter = [&](QPrinter&) {
        ++printers;
        return false;
    };
    for (QWidget* focus : {static_cast<QWidget*>(window->Control<QLineEdit>("E7")), static_cast<QWidget*>(window->Control<QPushButton>("D1"))}) {
        FocusOn(focus);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::ControlModifier);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_P, Qt::ControlModifier);
    }
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(printers, 2);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{});
}

TEST_F(PictureTest, FailureIsToldAndLeavesNoFileAndTheOldFileAsItWas) {
    QFile old(Path("alt.png"));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("altes Bild");
    old.close();
    QFile version(QStringLiteral("/proc/version"));
    ASSERT_TRUE(version.open(QIODevice::ReadOnly));
    const QByteArray versionText = version.readAll();
    version.close();

    struct Case {
        const char* name;
        QString fileName;
        QSize size;
    };
    const Case cases[] = {
        // A folder no one may create files in, root included.
        {"unwritable folder", QStringLiteral("/proc/fplot3d-bild.png"), Chart().size()},
        {"existing file in an unwritable folder", QStringLiteral("/proc/version"), Chart().size()},
        {"a folder chosen as the file", dir.path(), Chart().size()},
        {"a folder that does not exist", Path("fehlt/bild.png"), Chart().size()},
        {"a size beyond the limit", Path("alt.png"), QSize(10001, 10)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        error = {};
        for (const picture::TFormat format : {picture::TFormat::Png, picture::TFormat::Svg, picture::TFormat::Pdf})
            Save(c.fileName, format, c.size);
        EXPECT_EQ(error.shown, 3);
        EXPECT_EQ(error.title, QStringLiteral("Bild speichern"));
        EXPECT_TRUE(error.text.startsWith(QStringLiteral("Das Bild konnte nicht nach")));
        EXPECT_GT(error.text.size(), 60) << error.text.toStdString();  // the reason follows
    }
    EXPECT_FALSE(QFile::exists(QStringLiteral("/proc/fplot3d-bild.png")));
    ASSERT_TRUE(version.open(QIODevice::ReadOnly));
    EXPECT_EQ(version.readAll(), versionText);
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), QByteArray("altes Bild"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::Dirs | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("alt.png")});

    // The table alike; and the window goes on working.
    window->Pictures().ChooseTableFile = [] { return std::optional<QString>(QStringLiteral("/proc/tabelle.csv")); };
    error = {};
    window->Pictures().SaveTable->trigger();
    EXPECT_EQ(error.shown, 1);
    EXPECT_EQ(error.title, QStringLiteral("Wertetabelle speichern"));
    EXPECT_FALSE(QFile::exists(QStringLiteral("/proc/tabelle.csv")));
    window->Control<TSpinEdit>("Rx2")->SetValue(200);
    EXPECT_EQ(Chart().ViewAngleZ(), 200);
}

// Answers the modal dialogs that come up, one step each, as a user would.
// A step looks at the active modal widget: not its dialog (a failure at
// once), its dialog not ready yet (tried again, for a bounded time), or done.
// After a failure every dialog is closed, so that the command returns and the
// test tells what went wrong instead of hanging.
class TDialogScript {
public:
    enum class TAct { NotMine, NotYet, Done };
    struct TStep {
        std::string what;
        // Given the modal widget; may note what it saw, for the failure text.
        std::function<TAct(QWidget*, std::string& seen)> act;
    };
    explicit TDialogScript(std::vector<TStep> steps) : steps_(std::move(steps)) {
        // Two timers: a step that opens a dialog of its own blocks the one
        // that runs it, and the other sees the dialog.
        for (QTimer& timer : timers_) {
            QObject::connect(&timer, &QTimer::timeout, [this] { Tick(); });
            timer.start(10);
        }
        waited_.start();
    }
    bool done() const { return failure_.empty() && next_ == steps_.size(); }
    std::string Report() const {
        if (!failure_.empty()) return failure_;
        if (next_ < steps_.size()) return "no dialog came for step \"" + steps_[next_].what + "\"";
        return "every step done";
    }

private:
    static std::string Describe(QWidget* w) {
        std::string text = std::string(w->metaObject()->className()) + " \"" + w->windowTitle().toStdString() + "\"";
        if (const auto* box = qobject_cast<QMessageBox*>(w)) text += " asking \"" + box->text().toStdString() + "\"";
        return text;
    }
    static void Close(QWidget* w) {
        if (auto* dialog = qobject_cast<QDialog*>(w)) dialog->reject();
        else w->close();
    }
    void Tick() {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal) return;
        if (acting_) {
            // Within a step: a dialog its action brought up (a question of
            // Qt's own, say) is one no step expects.
            if (modal == acting_) return;
            if (failure_.empty()) failure_ = "step \"" + steps_[next_].what + "\" brought up " + Describe(modal);
            return Close(modal);
        }
        if (!failure_.empty()) return Close(modal);
        if (next_ == steps_.size()) {
            failure_ = "after the last step still " + Describe(modal);
            return Close(modal);
        }
        const TStep& step = steps_[next_];
        std::string seen;
        acting_ = modal;
        const TAct act = step.act(modal, seen);
        acting_ = nullptr;
        if (!failure_.empty()) return;
        switch (act) {
            case TAct::Done:
                ++next_;
                waited_.restart();
                return;
            case TAct::NotMine:
                failure_ = "step \"" + step.what + "\" met " + Describe(modal);
                return Close(modal);
            case TAct::NotYet:
                if (waited_.elapsed() < 20000) return;
                failure_ = "step \"" + step.what + "\" not done within 20 s; " + Describe(modal) + " " + seen;
                return Close(modal);
        }
    }

    std::vector<TStep> steps_;
    std::size_t next_ = 0;
    std::string failure_;
    QWidget* acting_ = nullptr;  // the dialog a step acts on, while it does
    QElapsedTimer waited_;
    std::array<QTimer, 2> timers_;
};
using TAct = TDialogScript::TAct;

// Qt's file dialog: the name typed into its name field, checked to be the
// file the dialog would give, then accepted, all in one go, so that the
// folder it reads in the background cannot come between. (Its selectFile()
// leaves a name field that has the focus alone: a script calling it typed
// nothing whenever the dialog had been given the focus first.)
TDialogScript::TStep TypeIntoFileDialog(const QString& typed, const QString& expected) {
    return {"type " + typed.toStdString(), [=](QWidget* w, std::string& seen) {
                auto* dialog = qobject_cast<QFileDialog*>(w);
                if (!dialog) return TAct::NotMine;
                auto* field = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
                if (!field || !dialog->isVisible()) return TAct::NotYet;
                // Into the field, as a user clicks there first: the state in
                // which selectFile() would have done nothing.
                field->setFocus(Qt::MouseFocusReason);
                field->setText(typed);
                seen = "holding " + dialog->selectedFiles().join(u'|').toStdString();
                if (dialog->selectedFiles() != QStringList{expected}) return TAct::NotYet;
                static_cast<QDialog*>(dialog)->accept();
                return TAct::Done;
            }};
}

TDialogScript::TStep CancelFileDialog() {
    return {"cancel the file dialog", [](QWidget* w, std::string&) {
                auto* dialog = qobject_cast<QFileDialog*>(w);
                if (!dialog) return TAct::NotMine;
                dialog->reject();
                return TAct::Done;
            }};
}

TDialogScript::TStep AcceptSize() {
    return {"accept the picture size", [](QWidget* w, std::string&) {
                auto* dialog = qobject_cast<QDialog*>(w);
                if (!dialog || qobject_cast<QFileDialog*>(w) || dialog->windowTitle() != QStringLiteral("Bildgröße"))
                    return TAct::NotMine;
                dialog->accept();
                return TAct::Done;
            }};
}

// The animation's own dialog: a small picture, two frames.
TDialogScript::TStep AcceptSmallAnimation() {
    return {"accept a small animation", [](QWidget* w, std::string&) {
                auto* dialog = qobject_cast<QDialog*>(w);
                if (!dialog || qobject_cast<QFileDialog*>(w) || qobject_cast<QMessageBox*>(w) ||
                    dialog->windowTitle() != QStringLiteral("Animation speichern"))
                    return TAct::NotMine;
                const QList<QSpinBox*> sides = dialog->findChildren<QSpinBox*>();
                if (sides.size() != 3) return TAct::NotYet;
                sides[0]->setValue(60);  // width, the height follows
                sides[2]->setValue(2);   // frames
                dialog->accept();
                return TAct::Done;
            }};
}

QByteArray Bytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

enum class TCommand { Table, Picture, Session, Animation };
enum class TDialogKind {
    Hook,  // the window's dialog hook answers: the program's own choice alone
    Qt,    // Qt's own file dialog, typed into
};

struct OverwriteCase {
    const char* name;
    TCommand command;
    TDialogKind dialog;
    const char* typed;     // what the user types into the file dialog
    const char* existing;  // a file already there, or nullptr
    bool replace;          // the answer to the question
    const char* asked;     // the name the question names, or nullptr for none
    const char* written;   // the file that gets new content, or nullptr
};
void PrintTo(const OverwriteCase& row, std::ostream* out) { *out << row.name; }

struct TCommandFacts {
    QString title;      // the file dialog's
    QString extension;  // the one a name without any gets
    QByteArray start;   // how a written file begins
};
TCommandFacts FactsOf(TCommand command) {
    switch (command) {
        case TCommand::Table: return {"Wertetabelle speichern", "csv", "x,y,z,F,Status"};
        case TCommand::Picture: return {"Bild speichern", "png", "\x89PNG"};
        case TCommand::Session: return {"Sitzung speichern", "fp3d", "fplot3d-Sitzung"};
        case TCommand::Animation: break;
    }
    return {"Animation speichern", "gif", "GIF89a"};
}

class Overwrite : public PictureTest, public testing::WithParamInterface<OverwriteCase> {};

TEST_P(Overwrite, AskedWithTheFinalNameBeforeAnythingIsReplaced) {
    const OverwriteCase& c = GetParam();
    const TCommandFacts facts = FactsOf(c.command);
    TFileChoice& files = window->Pictures().Files;
    QStringList asked;
    files.ConfirmReplace = [&](const QString& fileName) {
        asked << fileName;
        return c.replace;
    };
    // The animation's progress dialog would be one more modal widget.
    window->Lesson().MakeProgress = [](int) -> picture::TProgress { return [](int) { return true; }; };
    const QByteArray old = "alter Inhalt";
    if (c.existing) {
        QFile f(Path(c.existing));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(old);
    }
    const QString typed = Path(c.typed);
    const bool kept = c.asked && !c.replace;  // back in the dialog, the user gives up

    // Through the hook the dialog answers the typed name once, then is
    // cancelled; what it was shown each time is kept.
    std::vector<TSaveDialogSetup> shown;
    if (c.dialog == TDialogKind::Hook) {
        files.RunSaveDialog = [&](const TSaveDialogSetup& setup) -> std::optional<TSaveDialogAnswer> {
            shown.push_back(setup);
            if (shown.size() > 1) return std::nullopt;
            return TSaveDialogAnswer{typed, setup.type};
        };
    }
    std::vector<TDialogScript::TStep> steps;
    if (c.command == TCommand::Animation) steps.push_back(AcceptSmallAnimation());
    if (c.dialog == TDialogKind::Qt) {
        // The dialog itself gives a name without an extension the chosen type's.
        const QString given = QFileInfo(typed).fileName().contains(u'.') ? typed : typed + u'.' + facts.extension;
        steps.push_back(TypeIntoFileDialog(typed, given));
        if (kept) steps.push_back(CancelFileDialog());
    }
    if (c.command == TCommand::Picture && !kept) steps.push_back(AcceptSize());
    const TDialogScript script(std::move(steps));
    switch (c.command) {
        case TCommand::Table: window->Pictures().SaveTable->trigger(); break;
        case TCommand::Picture: window->Pictures().SavePicture->trigger(); break;
        case TCommand::Session: window->Lesson().SaveSession->trigger(); break;
        case TCommand::Animation: window->Lesson().SaveAnimation->trigger(); break;
    }

    EXPECT_TRUE(script.done()) << script.Report();
    EXPECT_EQ(asked, c.asked ? QStringList{Path(c.asked)} : QStringList{});
    EXPECT_EQ(error.shown, 0) << error.text.toStdString();
    if (c.existing && (!c.written || QString::fromUtf8(c.written) != QString::fromUtf8(c.existing))) {
        EXPECT_EQ(Bytes(Path(c.existing)), old);
    }
    if (c.written) {
        const QByteArray now = Bytes(Path(c.written));
        EXPECT_TRUE(now.startsWith(facts.start)) << now.left(40).toStdString();
    }
    // Nothing else was written.
    QStringList expected;
    for (const char* name : {c.existing, c.written})
        if (name && !expected.contains(QString::fromUtf8(name))) expected << QString::fromUtf8(name);
    expected.sort();
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name), expected);
    if (c.dialog == TDialogKind::Hook) {
        ASSERT_EQ(shown.size(), kept ? 2u : 1u);
        EXPECT_EQ(shown[0].title, facts.title);
        // Not replaced: the dialog comes back where the user was, offering
        // the final name.
        if (kept) {
            EXPECT_EQ(QDir(shown[1].folder), QDir(dir.path()));
            EXPECT_EQ(shown[1].name, QString::fromUtf8(c.asked));
            EXPECT_EQ(shown[1].type, shown[0].type);
        }
    }
}

using C = TCommand;
constexpr TDialogKind Hook = TDialogKind::Hook, RealDialog = TDialogKind::Qt;
const OverwriteCase kOverwrites[] = {
    {"TableNameWithoutExtensionKept", C::Table, Hook, "werte", "werte.csv", false, "werte.csv", nullptr},
    {"TableNameWithoutExtensionReplaced", C::Table, Hook, "werte", "werte.csv", true, "werte.csv", "werte.csv"},
    {"TableNewName", C::Table, Hook, "neu", nullptr, false, nullptr, "neu.csv"},
    {"TableNameOfAnotherFileIsNoQuestion", C::Table, Hook, "werte", "werte", false, nullptr, "werte.csv"},
    {"PictureUnknownExtensionKept", C::Picture, Hook, "bild.jpg", "bild.jpg.png", false, "bild.jpg.png", nullptr},
    {"PictureUnknownExtensionReplaced", C::Picture, Hook, "bild.jpg", "bild.jpg.png", true, "bild.jpg.png", "bild.jpg.png"},
    {"PictureNameOfAnotherFileIsNoQuestion", C::Picture, Hook, "bild.jpg", "bild.jpg", false, nullptr, "bild.jpg.png"},
    {"PictureWithItsExtensionKept", C::Picture, Hook, "bild.svg", "bild.svg", false, "bild.svg", nullptr},
    {"SessionNameWithoutExtensionKept", C::Session, Hook, "stunde", "stunde.fp3d", false, "stunde.fp3d", nullptr},
    {"SessionNameWithoutExtensionReplaced", C::Session, Hook, "stunde", "stunde.fp3d", true, "stunde.fp3d", "stunde.fp3d"},
    {"SessionNewName", C::Session, Hook, "stunde", nullptr, false, nullptr, "stunde.fp3d"},
    {"SessionNameOfAnotherFileIsNoQuestion", C::Session, Hook, "stunde", "stunde", false, nullptr, "stunde.fp3d"},
    {"AnimationNameWithoutExtensionKept", C::Animation, Hook, "welle", "welle.gif", false, "welle.gif", nullptr},
    {"AnimationWithItsExtensionReplaced", C::Animation, Hook, "welle.gif", "welle.gif", true, "welle.gif", "welle.gif"},
    {"AnimationNewName", C::Animation, Hook, "welle", nullptr, false, nullptr, "welle.gif"},
    // Qt's own dialog, typed into: it gives the name, asks nothing itself
    // (an existing name typed whole included), and the one question follows.
    {"QtDialogTableExistingNameKept", C::Table, RealDialog, "werte.csv", "werte.csv", false, "werte.csv", nullptr},
    {"QtDialogTableNameWithoutExtensionReplaced", C::Table, RealDialog, "werte", "werte.csv", true, "werte.csv", "werte.csv"},
    {"QtDialogTableNewName", C::Table, RealDialog, "neu", nullptr, false, nullptr, "neu.csv"},
    {"QtDialogPictureExistingNameKept", C::Picture, RealDialog, "bild.svg", "bild.svg", false, "bild.svg", nullptr},
    {"QtDialogPictureUnknownExtensionReplaced", C::Picture, RealDialog, "bild.jpg", "bild.jpg.png", true, "bild.jpg.png", "bild.jpg.png"},
    {"QtDialogSessionExistingNameReplaced", C::Session, RealDialog, "stunde.fp3d", "stunde.fp3d", true, "stunde.fp3d", "stunde.fp3d"},
    {"QtDialogAnimationExistingNameKept", C::Animation, RealDialog, "welle.gif", "welle.gif", false, "welle.gif", nullptr},
};
INSTANTIATE_TEST_SUITE_P(Table, Overwrite, testing::ValuesIn(kOverwrites),
                         [](const testing::TestParamInfo<OverwriteCase>& row) { return std::string(row.param.name); });

TEST_F(PictureTest, LongExportShowsProgressAndAbbrechenLeavesTheOldFile) {
    const QSize large(2500, 2000);  // five megapixels
    for (const bool cancel : {true, false}) {
        SCOPED_TRACE(cancel ? "cancelled" : "left to finish");
        const QByteArray old = "altes Bild";
        {
            QFile f(Path("gross.png"));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(old);
        }
        error = {};
        QString label, button;
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, [&] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* progress = qobject_cast<QProgressDialog*>(w); progress && progress->isVisible() && label.isEmpty()) {
                    label = progress->labelText();
                    if (const auto* b = progress->findChild<QPushButton*>()) button = b->text();
                    if (cancel) progress->cancel();
                }
        });
        watch.start(0);
        Save(Path("gross.png"), picture::TFormat::Png, large);
        watch.stop();
        EXPECT_EQ(label, QStringLiteral("Das Bild wird gespeichert …"));
        EXPECT_EQ(button, QStringLiteral("Abbrechen"));
        EXPECT_EQ(error.shown, 0) << error.text.toStdString();
        if (cancel) {
            EXPECT_EQ(Bytes(Path("gross.png")), old);
        } else {
            EXPECT_EQ(QImage(Path("gross.png")).size(), large);
        }
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                  QStringList{QStringLiteral("gross.png")});
    }
    // A small picture is saved without one.
    bool shown = false;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        for (QWidget* w : QApplication::topLevelWidgets()) shown |= qobject_cast<QProgressDialog*>(w) && w->isVisible();
    });
    watch.start(0);
    Save(Path("klein.png"), picture::TFormat::Png, Chart().size());
    EXPECT_FALSE(shown);
}

TEST_F(PictureTest, OnAFullDiskEveryCommandTellsAndKeepsTheOldFile) {
    TSmallTmpfs disk(64);
    if (!disk.mounted()) GTEST_SKIP() << disk.skipReason();
    const auto on = [&](const char* name) { return QString::fromStdString(disk / name); };
    // Valid files; the window's own where they fit.
    Save(on("bild.png"), picture::TFormat::Png, QSize(100, 80));
    Save(on("bild.pdf"), picture::TFormat::Pdf, QSize(100, 80));
    ASSERT_EQ(error.shown, 0) << error.text.toStdString();
    const auto put = [&](const char* name, const QByteArray& bytes) {
        QFile f(on(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_EQ(f.write(bytes), bytes.size());
    };
    put("bild.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"4\" height=\"4\"/>\n");
    put("werte.csv", "x,y,z,F,Status\r\n1,1,1,1,0\r\n");
    // A printed page does not fit twice: a small one stands in.
    put("druck.pdf", "%PDF-1.4\n1 0 obj <</Type /Catalog /Pages 2 0 R>> endobj\n"
                     "2 0 obj <</Type /Pages /Kids [3 0 R] /Count 1>> endobj\n"
                     "3 0 obj <</Type /Page /Parent 2 0 R /MediaBox [0 0 10 10]>> endobj\n"
                     "trailer <</Root 1 0 R>>\n%%EOF\n");
    const QStringList names{"bild.png", "bild.pdf", "bild.svg", "werte.csv", "druck.pdf"};
    std::map<QString, QByteArray> old;
    for (const QString& n : names) old[n] = Bytes(on(n.toLatin1().constData()));
    ASSERT_FALSE(QImage::fromData(old["bild.png"]).isNull());
    ASSERT_TRUE(QSvgRenderer(old["bild.svg"]).isValid());

    window->Pictures().ChooseTableFile = [&] { return std::optional<QString>(on("werte.csv")); };
    window->Pictures().ChoosePrinter = [&](QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(on("druck.pdf"));
        return true;
    };
    for (const std::size_t left : {std::size_t{0}, std::size_t{4096}}) {
        SCOPED_TRACE(left);
        ASSERT_TRUE(disk.FillLeaving(left));
        error = {};
        Save(on("bild.png"), picture::TFormat::Png, QSize(2000, 1600));
        Save(on("bild.pdf"), picture::TFormat::Pdf, Chart().size());
        Save(on("bild.svg"), picture::TFormat::Svg, Chart().size());
        window->Pictures().SaveTable->trigger();
        window->Pictures().PrintPicture->trigger();
        EXPECT_EQ(error.shown, 5);
        EXPECT_TRUE(error.text.endsWith(QStringLiteral("\n\nDer Datenträger ist voll."))) << error.text.toStdString();
        for (const QString& n : names) EXPECT_TRUE(Bytes(on(n.toLatin1().constData())) == old[n]) << n.toStdString();
        QStringList expected = names;
        expected << QStringLiteral(".fill");
        expected.sort();
        EXPECT_EQ(QDir(on("")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name), expected);
        disk.Unfill();
    }
    // With room (the PDF picture taken away for it), the picture and the
    // printed page are written whole.
    ASSERT_TRUE(QFile::remove(on("bild.pdf")));
    error = {};
    Save(on("bild.png"), picture::TFormat::Png, QSize(100, 80));
    EXPECT_EQ(error.shown, 0) << error.text.toStdString();
    window->Pictures().PrintPicture->trigger();
    EXPECT_EQ(error.shown, 0) << error.text.toStdString();
    EXPECT_EQ(QImage(on("bild.png")).size(), QSize(100, 80));
    const QByteArray printed = Bytes(on("druck.pdf"));
    EXPECT_TRUE(printed.startsWith("%PDF-") && printed.trimmed().endsWith("%%EOF"));
    EXPECT_NE(printed, old["druck.pdf"]);
}

}  // namespace
