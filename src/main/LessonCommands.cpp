// SPDX-License-Identifier: GPL-3.0-or-later
// The session items and "Animation speichern" of the menu "Datei", the
// caption option and the presentation view.
#include "LessonCommands.h"

#include <QAction>
#include <QApplication>
#include <QBoxLayout>
#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QProgressDialog>
#include <QScreen>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <utility>

#include "AnimationPlan.h"
#include "Caption.h"
#include "FileChoice.h"
#include "LibraryTexts.h"
#include "PictureCommands.h"
#include "PictureExport.h"
#include "SessionRender.h"
#include "SizeFields.h"
#include "TPlot3D.h"
#include "Tfplot3d.h"
#include "WindowAction.h"
#include "fktint.h"

namespace {

QString SessionFilter() { return QCoreApplication::translate("TLessonCommands", "Flächenfunktion-Sitzung (*.fp3d)"); }

QString AnimationName(session::TAnimation kind) {
    // The sweep leaves the switch and takes the text after it, which gives the function a return
    // value for every input while each enumerator is still named.
    switch (kind) {
        case session::TAnimation::RotateX: return QCoreApplication::translate("TLessonCommands", "eine ganze Drehung um die x-Achse");
        case session::TAnimation::RotateZ: return QCoreApplication::translate("TLessonCommands", "eine ganze Drehung um die z-Achse");
        case session::TAnimation::SweepQ: break;
    }
    return QCoreApplication::translate("TLessonCommands", "Q von -10 bis 10 und zurück");
}

// Where a widget sits in its parent's nested box layouts.
bool FindInLayout(QLayout* layout, QWidget* widget, QBoxLayout*& row, int& index, int& stretch) {
    // Also ends the recursion: layout() is null for items that hold a widget or a space.
    if (layout == nullptr) return false;
    for (int k = 0; k < layout->count(); ++k) {
        QLayoutItem* item = layout->itemAt(k);
        if (item->widget() == widget) {
            // A widget found in a layout that is not a box layout gives a null row and false,
            // because position and stretch could not be restored there.
            row = qobject_cast<QBoxLayout*>(layout);
            index = k;
            stretch = row != nullptr ? row->stretch(k) : 0;
            return row != nullptr;
        }
        if (FindInLayout(item->layout(), widget, row, index, stretch)) return true;
    }
    return false;
}

// The chart alone on a screen: F11 and Esc leave, F2 and Enter do what they
// do in the window; resizing tells the commands.
class TPresentationView : public QWidget {
public:
    // A window of its own despite the owner, who still deletes it if it is left over.
    TPresentationView(QWidget* owner, std::function<void()> leave, std::function<void()> resized)
        : QWidget(owner, Qt::Window | Qt::FramelessWindowHint), leave_(std::move(leave)), resized_(std::move(resized)) {
        setObjectName(QStringLiteral("PresentationView"));
        setWindowTitle(QCoreApplication::translate("TLessonCommands", "Flächenfunktion – Präsentationsansicht"));
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        auto* away = new QAction(this);
        away->setObjectName(QStringLiteral("LeavePresentation"));
        away->setShortcuts({QKeySequence(Qt::Key_F11), QKeySequence(Qt::Key_Escape)});
        away->setShortcutContext(Qt::WindowShortcut);
        addAction(away);
        connect(away, &QAction::triggered, this, [this] { leave_(); });
    }

protected:
    void resizeEvent(QResizeEvent* event) override {
        QWidget::resizeEvent(event);
        // Runs after the base class, once the view has its new size.
        resized_();
    }
    void closeEvent(QCloseEvent* event) override {
        QWidget::closeEvent(event);
        // Closing through the window system has to take the same way out as the keys, or the chart
        // would stay inside a closed view.
        leave_();
    }

private:
    std::function<void()> leave_;
    std::function<void()> resized_;
};

}  // namespace

// The picture commands must have built their menu already: the new items are placed relative to
// its first item and to PrintPicture.
TLessonCommands::TLessonCommands(Tfplot3d& window, TPlot3D& chart, TPictureCommands& pictures, QMenu& viewMenu)
    : QObject(&window), window_(window), chart_(chart), pictures_(pictures) {
    setObjectName(QStringLiteral("LessonCommands"));
    QMenu& file = *pictures.PictureMenu;
    OpenSession = WindowAction(window, "OpenSession", tr("Sitzung &öffnen …"), QKeySequence(Qt::CTRL | Qt::Key_O));
    SaveSession = WindowAction(window, "SaveSession", tr("Sitzung s&peichern …"));
    // Null for an empty menu, in which case the insert calls append.
    QAction* first = file.actions().value(0);
    file.insertActions(first, {OpenSession, SaveSession});
    file.insertSeparator(first);
    Caption = WindowAction(window, "Caption", tr("&Formel ins Bild"));
    Caption->setCheckable(true);
    Caption->setToolTip(tr("Kopierte, gespeicherte und gedruckte Bilder tragen darunter die Formel (und Q)."));
    // After "Drucken …", before the separator that leads to the table.
    const QList<QAction*> items = file.actions();
    // Looked up only after the session items went in, since they shift the positions.
    const qsizetype print = items.indexOf(pictures.PrintPicture);
    // If printing is the last item, value() gives null and the option is appended.
    file.insertAction(items.value(print + 1), Caption);
    file.addSeparator();
    SaveAnimation = WindowAction(window, "SaveAnimation", tr("&Animation speichern …"));
    file.addAction(SaveAnimation);

    Presentation = WindowAction(window, "Presentation", tr("&Präsentationsansicht"), QKeySequence(Qt::Key_F11));
    viewMenu.addSeparator();
    viewMenu.addAction(Presentation);

    connect(OpenSession, &QAction::triggered, this, &TLessonCommands::OpenSessionC);
    connect(SaveSession, &QAction::triggered, this, &TLessonCommands::SaveSessionC);
    connect(SaveAnimation, &QAction::triggered, this, &TLessonCommands::SaveAnimationC);
    connect(Presentation, &QAction::triggered, this, [this] { SetPresenting(!Presenting()); });
    // The picture commands ask back for the caption when they need it, so they get the state of
    // the option and of Q at that moment.
    pictures.Caption = [this] { return CaptionNow(); };

    // The questions to the user are callable members; the commands treat an empty one like a
    // cancelled dialog.
    ChooseOpenFile = [this] { return AskOpenFile(); };
    ChooseSaveFile = [this] { return AskSaveFile(); };
    ChooseAnimation = [this](session::TAnimation kind, int cycle) { return AskAnimation(kind, cycle); };
    MakeProgress = [this](int total) -> picture::TProgress {
        // The returned function shares ownership of the dialog, so it lives as long as some copy
        // of that function and goes with the last one.
        auto dialog = std::make_shared<QProgressDialog>(tr("Die Animation wird gespeichert …"),
                                                        tr("Abbrechen"), 0, total, &window_);
        dialog->setWindowTitle(tr("Animation speichern"));
        dialog->setWindowModality(Qt::WindowModal);
        // A save expected to be shorter than 300 ms shows no dialog.
        dialog->setMinimumDuration(300);
        return [dialog](int done) {
            dialog->setValue(done);
            // The save runs in this thread; without handling events here a click on the cancel
            // button would never arrive. False tells the caller to stop.
            QApplication::processEvents();
            return !dialog->wasCanceled();
        };
    };
    lastFolder_ = QDir::homePath();
}

TLessonCommands::~TLessonCommands() = default;

QString TLessonCommands::CaptionNow() const {
    // An empty text means no caption.
    if (!Caption->isChecked()) return {};
    // The formula the picture shows: the last one drawn.
    return picture::CaptionText(QString::fromLatin1(window_.State().FormulaText), fktint::ParamQ);
}

// --- Sessions -----------------------------------------------------------------

std::optional<QString> TLessonCommands::AskOpenFile() {
    const QString name = QFileDialog::getOpenFileName(&window_, tr("Sitzung öffnen"), lastFolder_,
                                                      SessionFilter() + tr(";;Alle Dateien (*)"));
    if (name.isEmpty()) return std::nullopt;
    return name;
}

std::optional<QString> TLessonCommands::AskSaveFile() {
    const TSaveDialogSetup setup{tr("Sitzung speichern"), {{SessionFilter(), QStringLiteral("fp3d")}}, 0, lastFolder_,
                                 tr("Sitzung.fp3d")};
    // The extension is added inside the choice, not afterwards, so the question about replacing
    // names the final file. Capturing setup by reference is fine, as the function is used only
    // during this call.
    const auto answer =
        pictures_.Files.ChooseSaveFile(setup, [&](const TSaveDialogAnswer& a) { return WithTypeExtension(setup, a); });
    if (!answer) return std::nullopt;
    return answer->fileName;
}

// Checks and reads everything before ApplySession() is reached, so a refusal leaves the window
// untouched and lastFolder_ as it was. Each refusal shows its reason and returns false.
bool TLessonCommands::OpenFile(const QString& fileName) {
    const auto refuse = [&](const QString& reason) {
        pictures_.ShowError(tr("Sitzung öffnen"),
                            tr("Die Sitzung „%1“ wurde nicht geöffnet; alles bleibt, wie es war.\n\n%2")
                                .arg(QDir::toNativeSeparators(fileName), reason));
        return false;
    };
    const QFileInfo info(fileName);
    if (!info.exists()) return refuse(tr("Die Datei gibt es nicht."));
    // Caught before the open, so that the user gets this reason rather than the system's message.
    if (info.isDir()) return refuse(tr("„%1“ ist ein Ordner, keine Datei.").arg(info.fileName()));
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return refuse(tr("Die Datei lässt sich nicht lesen (%1).").arg(file.errorString()));
    // One byte more than a session may have tells the reader it is too large.
    const QByteArray bytes = file.read(static_cast<qint64>(session::MaxFileBytes) + 1);
    // read() may hand back a part or nothing on failure, which looks like a short file; only the
    // error state tells them apart.
    if (file.error() != QFileDevice::NoError)
        return refuse(tr("Die Datei lässt sich nicht lesen (%1).").arg(file.errorString()));
    // The view points into bytes, which must stay alive during the call. The result holds either a
    // session or the phrase with the reason for the refusal.
    const session::TPhrasedReadResult read =
        session::ReadSessionPhrased(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    if (const auto* reason = std::get_if<texts::TPhrase>(&read)) return refuse(Translated(*reason));
    lastFolder_ = info.absolutePath();
    window_.ApplySession(std::get<session::TSession>(read));
    return true;
}

void TLessonCommands::OpenSessionC() {
    if (const auto name = ChooseOpenFile ? ChooseOpenFile() : std::nullopt) OpenFile(*name);
}

// The folder is remembered before writing, so the next dialog starts there even if the save fails.
// SaveText() gives back a reason only on failure.
void TLessonCommands::SaveSessionC() {
    const auto name = ChooseSaveFile ? ChooseSaveFile() : std::nullopt;
    if (!name) return;
    lastFolder_ = QFileInfo(*name).absolutePath();
    if (const auto failure = picture::SaveText(*name, session::WriteSession(window_.CurrentSession())))
        pictures_.ShowError(tr("Sitzung speichern"),
                            tr("Die Sitzung konnte nicht nach „%1“ gespeichert werden.\n\n%2")
                                .arg(QDir::toNativeSeparators(*name), *failure));
}

// --- Animation ------------------------------------------------------------------

std::optional<TLessonCommands::TAnimationChoice> TLessonCommands::AskAnimation(session::TAnimation kind, int cycle) {
    // Asks for size and number of pictures first, then for the file; cancelling either gives up
    // the whole choice.
    QDialog dialog(&window_);
    dialog.setWindowTitle(tr("Animation speichern"));
    auto* what = new QLabel(tr("Als animiertes GIF: %1.").arg(AnimationName(kind)), &dialog);
    TSizeFields size(dialog, chart_.size());
    auto* frames = new QSpinBox(&dialog);
    // The range must be set before the value, because the spin box limits a value to the range in
    // force.
    frames->setRange(1, cycle);
    // A smooth turn in 4-degree steps; the sweep at most 100 pictures.
    frames->setValue(kind == session::TAnimation::SweepQ ? std::min(cycle, 100) : 90);
    frames->setSuffix(tr(" von %1").arg(cycle));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    auto* form = new QFormLayout(&dialog);
    form->addRow(what);
    size.AddRows(*form);
    form->addRow(tr("Bilder:"), frames);
    form->addRow(buttons);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;

    const TSaveDialogSetup setup{tr("Animation speichern"), {{tr("GIF-Animation (*.gif)"), QStringLiteral("gif")}}, 0,
                                 lastFolder_, tr("Animation.gif")};
    const auto answer =
        pictures_.Files.ChooseSaveFile(setup, [&](const TSaveDialogAnswer& a) { return WithTypeExtension(setup, a); });
    if (!answer) return std::nullopt;
    lastFolder_ = QFileInfo(answer->fileName).absolutePath();
    // The fields are still readable after the dialog has closed, since it lives on the stack until
    // this function returns.
    return TAnimationChoice{answer->fileName, size.Size(), frames->value()};
}

void TLessonCommands::SaveAnimationC() {
    // One snapshot for the whole job: cycle, frames, delay and drawing come from it, so they fit
    // together whatever the window does while the dialogs are open.
    const session::TSession now = window_.CurrentSession();
    const int cycle = session::CycleLength(now.animation, now.qStep);
    const auto choice = ChooseAnimation ? ChooseAnimation(now.animation, cycle) : std::nullopt;
    if (!choice) return;
    picture::TAnimationRequest request;
    request.frames = session::AnimationFrames(now.animation, choice->frames, StartFrame(now), now.qStep);
    // Uses the number of frames actually built, not the number asked for, so that delay and list
    // agree; the progress total below does the same.
    request.delay = session::FrameDelay(now.animation, static_cast<int>(request.frames.size()), now.qStep);
    request.size = choice->size;
    // Each frame drawn as the window draws it at that Q or angle, on a chart
    // of the window chart's size, then fitted into the picture.
    TRenderSettings base = RenderSettingsOf(now);
    // The chart's size, not request.size: the scene keeps the window's proportions, and only
    // ChartImage() brings it to the size of the picture.
    base.width = chart_.Width();
    base.height = chart_.Height();
    // ParamQ is shared with the window, so its value has to be saved before the first frame is
    // drawn. It is put back ahead of the error message, so the window does not sit behind that box
    // with the last frame's Q.
    const double q = fktint::ParamQ;
    const auto draw = [&](const session::TFrame& frame) {
        // A fresh chart for each frame carries nothing over from the one before, and the window's
        // chart is not touched.
        TPlot3D scratch;
        PrepareSurface(scratch, WithFrame(base, frame));
        return picture::ChartImage(scratch, request.size);
    };
    // Without MakeProgress an empty function is passed on, and the save runs without a display.
    const picture::TProgress progress =
        MakeProgress ? MakeProgress(static_cast<int>(request.frames.size())) : picture::TProgress{};
    const picture::TAnimationResult result = picture::SaveAnimation(picture::FileBytes(choice->fileName), request, draw, progress);
    fktint::ParamQ = q;  // the window's Q, which the frames changed
    // Only a failure is reported; any other outcome ends without a message.
    if (result.outcome == picture::TAnimationOutcome::Failed)
        pictures_.ShowError(tr("Animation speichern"),
                            tr("Die Animation konnte nicht nach „%1“ gespeichert werden.\n\n%2")
                                .arg(QDir::toNativeSeparators(choice->fileName), result.reason));
}

// --- Presentation view ------------------------------------------------------------

void TLessonCommands::SetPresenting(bool on) {
    // Makes repeated requests harmless: leaving can be asked for twice, by a key and by the
    // closing of the view, and the second call finds nothing to do.
    if (on == Presenting()) return;
    if (on) {
        // Notes everything needed to undo the move: parent, row, index and stretch for the layout,
        // centre, magnification and size for the surface. If the chart's place is not found,
        // nothing has been changed yet and no view opens.
        place_ = {};
        place_.parent = chart_.parentWidget();
        if (!FindInLayout(place_.parent ? place_.parent->layout() : nullptr, &chart_, place_.row, place_.index,
                          place_.stretch))
            return;
        place_.centX = chart_.CentX();
        place_.centY = chart_.CentY();
        place_.magnification = chart_.Magnification();
        place_.size = chart_.size();
        QScreen* screen = window_.screen();
        // Leaving is queued, because it is requested from the view's own action or close event.
        // That handler must finish before the view is taken apart.
        auto* view = new TPresentationView(
            &window_, [this] { QMetaObject::invokeMethod(this, [this] { SetPresenting(false); }, Qt::QueuedConnection); },
            [this] { FitChartToView(); });
        // Set before the view is shown, so that the resize events it then gets already find it in
        // FitChartToView().
        view_ = view;
        // F2 and Enter keep working there; F11 and Esc leave.
        for (const char* name : {"sim1", "M3"})
            if (QAction* a = window_.Control<QAction>(QString::fromLatin1(name))) view->addAction(a);
        // The chart itself moves, not a copy, so its surface and settings come along; adding it to
        // the view's layout also changes its parent.
        place_.row->removeWidget(&chart_);
        view->layout()->addWidget(&chart_);
        chart_.show();
        // The screen is set before the view is shown, so that it opens on the one the main window
        // is on.
        if (screen) {
            view->setScreen(screen);
            view->setGeometry(screen->geometry());
        }
        view->showFullScreen();
        view->activateWindow();
        chart_.setFocus();
        // Fits once more after showing, in case no resize followed the final layout.
        FitChartToView();
        return;
    }
    QWidget* view = view_;
    // Cleared first, so that a resize during the way back makes FitChartToView() return at once
    // instead of scaling the chart again.
    view_ = nullptr;
    if (place_.parent && place_.row) {
        // The chart has to leave the view before the view is deleted, since a widget deletes its
        // children.
        chart_.setParent(place_.parent);
        place_.row->insertWidget(place_.index, &chart_, place_.stretch);
        chart_.resize(place_.size);
        // setParent() hides a widget, so it must be shown explicitly.
        chart_.show();
        // The window's own centre and size of the surface come back.
        chart_.SetSuppressPaint(true);
        chart_.SetCentX(place_.centX);
        chart_.SetCentY(place_.centY);
        chart_.SetMagnification(place_.magnification);
        chart_.SetSuppressPaint(false);
    }
    if (view) {
        view->hide();
        // Deleted only when control is back in the event loop, so events of the view still in
        // progress can finish.
        view->deleteLater();
    }
    window_.activateWindow();
}

void TLessonCommands::FitChartToView() {
    // Without a view there is nothing to fit, and a noted height of 0 would be a divisor below.
    if (!view_ || place_.size.height() < 1) return;
    // The surface fills the screen as it filled the window's chart: centred,
    // its size scaled with the height.
    const QSize now = chart_.size();
    // Painting is held back while the three values change, as the steps in between would show a
    // wrongly placed surface.
    chart_.SetSuppressPaint(true);
    chart_.SetCentX(now.width() / 2);
    chart_.SetCentY(now.height() / 2);
    // Scales from the noted magnification, not the current one, so repeated resizes do not build
    // up. A chart 600 high with magnification 100 gets 100 * 1080 / 600 = 180 on a height of 1080.
    // The width plays no part.
    chart_.SetMagnification(place_.magnification * now.height() / place_.size.height());
    chart_.SetSuppressPaint(false);
}
