// SPDX-License-Identifier: GPL-3.0-or-later
// What a lesson needs besides the picture: the session items and "Animation
// speichern" of the menu "Datei", the option "Formel ins Bild", and the
// presentation view (F11, menu "Darstellung").
#pragma once

#include <QObject>
#include <QPointer>
#include <QSize>
#include <QString>
#include <functional>
#include <optional>

#include "AnimationExport.h"
#include "Session.h"

class QAction;
class QMenu;
class QWidget;
class TPictureCommands;
class TPlot3D;
class Tfplot3d;

class TLessonCommands : public QObject {
    Q_OBJECT

public:
    // Puts its items into the menus "Datei" (the picture commands' menu)
    // and "Darstellung".
    TLessonCommands(Tfplot3d& window, TPlot3D& chart, TPictureCommands& pictures, QMenu& viewMenu);
    ~TLessonCommands() override;

    QAction* OpenSession = nullptr;    // "Sitzung öffnen …", Ctrl+O
    QAction* SaveSession = nullptr;    // "Sitzung speichern …"
    QAction* Caption = nullptr;        // "Formel ins Bild", a switch
    QAction* SaveAnimation = nullptr;  // "Animation speichern …"
    QAction* Presentation = nullptr;   // "Präsentationsansicht", F11

    // How the commands ask; tests put their own in. nullopt when cancelled.
    std::function<std::optional<QString>()> ChooseOpenFile;
    std::function<std::optional<QString>()> ChooseSaveFile;
    struct TAnimationChoice {
        QString fileName;
        QSize size;
        int frames = 0;
    };
    std::function<std::optional<TAnimationChoice>(session::TAnimation kind, int cycle)> ChooseAnimation;
    // Made for a run of `total` frames; told the frames done, false cancels.
    std::function<picture::TProgress(int total)> MakeProgress;

    // Opens a session file as "Sitzung öffnen" does: all or nothing, a
    // refusal told in German. True when the session was taken.
    bool OpenFile(const QString& fileName);

    // The presentation view: the chart alone, full screen on the window's
    // screen. Leaving puts it back as it was.
    void SetPresenting(bool on);
    bool Presenting() const { return view_ != nullptr; }
    QWidget* PresentationView() const { return view_; }

    // The caption for the pictures now; empty while "Formel ins Bild" is off.
    QString CaptionNow() const;

private:
    void OpenSessionC();
    void SaveSessionC();
    void SaveAnimationC();
    std::optional<QString> AskOpenFile();
    std::optional<QString> AskSaveFile();
    std::optional<TAnimationChoice> AskAnimation(session::TAnimation kind, int cycle);
    void FitChartToView();

    Tfplot3d& window_;
    TPlot3D& chart_;
    TPictureCommands& pictures_;
    QString lastFolder_;

    // While presenting: the view and what the chart had before.
    QPointer<QWidget> view_;
    struct TChartPlace {
        QPointer<QWidget> parent;
        class QBoxLayout* row = nullptr;
        int index = 0;
        int stretch = 0;
        int centX = 0, centY = 0;
        double magnification = 0;
        QSize size;
    } place_;
};
