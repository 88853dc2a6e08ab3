// SPDX-License-Identifier: GPL-3.0-or-later
// The main window: the chart, the formula field, the view, range and colour
// controls, the menu with its shortcuts, and the animation.
//
// Its controls and handlers are private. Tests, tools and the helper objects
// (the menus "Hilfe" and "Datei", the explanations) use the small interface
// below: a control found by its design name, the window's own state, and a
// few commands.
#pragma once

#include <QColor>
#include <QMainWindow>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Session.h"
#include "WindowFit.h"
#include "sampling.h"

class QAction;
class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QMenu;
class QPainter;
class QPushButton;
class TExplainer;
class THelpMenu;
class TLessonCommands;
class TPictureCommands;
class TPlot3D;
class TSpinEdit;
struct TMouseAction;

// A plain coloured panel that reports its resizes.
class TPanel : public QWidget {
    Q_OBJECT

public:
    explicit TPanel(QWidget* parent = nullptr);

signals:
    void Resized();

protected:
    void resizeEvent(QResizeEvent* event) override;
};

// A captioned group of radio buttons with the index of the chosen one.
class TRadioGroup : public QWidget {
    Q_OBJECT

public:
    TRadioGroup(const QString& caption, const QStringList& items, QWidget* parent = nullptr);
    int ItemIndex() const;  // -1 when nothing is chosen
    void SetItemIndex(int index);
    QWidget* Item(int index) const;

private:
    QGroupBox* box_ = nullptr;
    QButtonGroup* group_ = nullptr;
};

class Tfplot3d : public QMainWindow {
    Q_OBJECT

public:
    explicit Tfplot3d(QWidget* parent = nullptr);
    ~Tfplot3d() override;

    // The items of the group "Simulation" (Rg1).
    static constexpr int XTurnItem = 0;
    static constexpr int ZTurnItem = 1;
    static constexpr int QSweepItem = 2;

    // A control by its design name ("E7", "Rx1", "CB3", "M3", "Timer1", ...);
    // nullptr when there is no control of that name and type.
    template <typename T>
    T* Control(const QString& designName) const {
        return findChild<T*>(designName);
    }

    // The state the window keeps besides its controls.
    struct TState {
        bool Ready = false;        // set at the end of FormCreate
        bool QRising = false;      // the direction of the Q sweep
        std::string FormulaText;   // the formula of the last draw command
        int Fineness = sampling::GridPoints;  // grid points per side ("Feinheit")
    };
    TState& State() { return state_; }
    const TState& State() const { return state_; }
    // What the last sampling left at each point.
    const sampling::TSampleRecord& SampleRecord() const { return sampleRecord_; }

    // How the colour commands ask for a colour; nullopt when cancelled.
    // Tests put their own in.
    std::function<std::optional<QColor>()> ChooseColor;

    // The helper objects, each with its own hooks for tests.
    THelpMenu& Help() const { return *help_; }
    TPictureCommands& Pictures() const { return *pictures_; }
    // Sessions, the caption option, "Animation speichern", the presentation view.
    TLessonCommands& Lesson() const { return *lesson_; }

    // The window's settings as a session file keeps them (Tfplot3dSession.cpp).
    session::TSession CurrentSession() const;
    // Takes a session over into the controls and draws it as "Zeichnen" does.
    void ApplySession(const session::TSession& s);

    // Sizes and places the window for a screen: the designed size where it
    // fits, else as large as the free area allows; the chart's start values
    // follow a chart that changed size.
    void FitTo(const design::TScreenArea& area);

    // What a drawing starts from: a formula, the six interval fields and
    // the two angles, filled in as if typed and drawn as Enter does.
    struct TSetting {
        QString formula;
        QString xLow, xHigh, yLow, yHigh, zLow, zHigh;
        int angleX = 0;
        int angleZ = 0;
    };
    void ShowSetting(const TSetting& setting);
    // Samples at this many grid points per side from now on (one of
    // sampling::GridDensities, as the menu "Feinheit" offers) and redraws;
    // other counts are ignored.
    void SetFineness(int points);
    // Runs the Q sweep (on) or stops any animation (off).
    void RunQSweep(bool on);
    // The field a formula is typed into; other windows insert names there.
    QLineEdit& FormulaField() const;

    // One animation tick, as Timer1 gives it (tests and tools step with it).
    void T1Ti();

    // "Ansicht zurücksetzen" (and Home on the chart): the start angles and
    // the start size for the chart's height. Leaves the intervals alone.
    void ResetView();
    // "z-Bereich anpassen": the z fields set to a round interval around the
    // values of the last drawing, drawn again; where no point has a value
    // the fields stay and the hint says why.
    void FitZRange();

    // The hint's text now, in full (it may show shortened).
    QString HintMessage() const;
    // The tooltip for a pixel of the chart: x, y and z of the grid point
    // nearest to it on the front-most cell; empty over the background.
    QString PointTip(QPoint chartPixel) const;

protected:
    void showEvent(QShowEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // A session file dropped on the window is opened.
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // --- Construction (Tfplot3d.cpp, Tfplot3dControls.cpp, Tfplot3dMenu.cpp)
    void CreateControls();
    void CreateSidePanel();
    void CreateFormulaPanel();
    void SetTabOrder();
    // Accessible names from the labels, or the field's own where a row shares one.
    void NameFields();
    void CreateMenu();
    void ConnectHandlers();
    void RouteWheelToWindow();
    void PlaceOnScreen();
    // Window creation handler: chart centre, magnification, Ready.
    void FormCreate();
    // The formula panel was resized: the formula field takes the width left.
    void P2Resize();

    // --- Drawing road (Tfplot3dDraw.cpp) --------------------------------------
    // First show: a flat picture, Q into its field, then the first drawing.
    void FormActivate();
    // "Zeichnen" (and Enter): takes the formula field's text and draws it.
    void D1C();
    // Reads the six interval fields into the chart's ranges; resamples once Ready.
    void E1C();
    // Samples FormulaText into the chart's grid (the caller repaints).
    void FormShow();
    // After a drawing: the hint and the formula field explain it, and the
    // chart's description for screen readers tells what it shows.
    void ExplainDrawing();
    // What the six interval fields stand for now.
    sampling::TFieldValues FieldValues() const;
    // The additions to "Darstellung" (Tfplot3dOptions.cpp).
    void CreateViewOptions();
    void DescribeChart();

    // --- View, range and colour controls (Tfplot3dView.cpp) ------------------
    // Angle X, angle Z or size field (the sender) changed: the chart follows.
    void rx1C(QObject* sender);
    // Colour gradation field changed.
    void rx4C();
    // The chart was turned with the mouse: the angle fields show its angles.
    void P3D1M(TPlot3D& sender, const TMouseAction& action);
    // Mesh box toggled.
    void CB3C();
    // Coordinates box toggled: the three scales.
    void CB4C();
    // Cube box toggled, painted once.
    void CB1C();
    // "Farbe 1" or "Farbe 2" (the sender): asks for the colour of the high or low end.
    void P1C(QObject* sender);
    // The chart has drawn its data: the labels get the window's style.
    void P3D1D(TPlot3D& sender, QPainter& canvas);
    // "Grundeinstellung": the interval fields back to -4 ... 4, redrawn.
    void M6C();
    // "Verkleinern" or "Vergrößern" (the sender): the interval fields scaled, redrawn.
    void M7C(QObject* sender);
    // One wheel step down or up: the interval fields scaled by the wheel factor.
    void FormMouseWheelDown();
    void FormMouseWheelUp();
    // Rewrites the six interval fields with their values rescaled.
    void ScaleFields(const std::function<double(double)>& scale);
    // One wheel step: the fields rescaled, the chart redrawn with one paint.
    void WheelZoom(const std::function<double(double)>& scale);
    void Wheel(int angleDelta);
    // The chart's keys: arrows turn, + and - zoom, Home returns to the start view.
    bool ChartKey(const QKeyEvent& key);
    void TurnBy(double angleX, double angleZ);
    static bool HasSelectedText(QObject* field);

    // --- Animation (Tfplot3dAnimation.cpp) -------------------------------------
    // "Simulation" button or F2: starts or stops the animation timer.
    void S25C();
    // Q field changed: resampled and repainted.
    void Rx5C();

    // --- Menu (Tfplot3dMenu.cpp, Tfplot3dFineness.cpp) -----------------------
    // "Beenden" (Esc): closes the window.
    void S7C();
    // The submenu "Feinheit" at the end of "Darstellung".
    void CreateFinenessMenu(QMenu& display);
    // F10: the menu bar takes the keyboard, as Alt does.
    void EnterMenuBar();

    // --- Controls (named as in the window's design; Tfplot3dControls.cpp) ----
    TPlot3D* P3D1 = nullptr;
    // The formula panel.
    TPanel* P2 = nullptr;
    QLabel* L8 = nullptr;
    QLineEdit* E7 = nullptr;
    // The side panel: view.
    TPanel* P4 = nullptr;
    QWidget* side_ = nullptr;  // P4's controls, scrolled where the screen is too low
    QLabel* L9 = nullptr;
    QLabel* L1 = nullptr;
    TSpinEdit* Rx1 = nullptr;
    QLabel* L2 = nullptr;
    TSpinEdit* Rx2 = nullptr;
    QLabel* L3 = nullptr;
    TSpinEdit* Rx3 = nullptr;
    QLabel* L4 = nullptr;
    TSpinEdit* Rx4 = nullptr;
    // The side panel: intervals and switches.
    QLabel* L10 = nullptr;
    QLineEdit* E1 = nullptr;
    QLabel* L5 = nullptr;
    QLineEdit* E4 = nullptr;
    QLineEdit* E2 = nullptr;
    QLabel* L7 = nullptr;
    QLineEdit* E5 = nullptr;
    QLineEdit* E3 = nullptr;
    QLabel* L6 = nullptr;
    QLineEdit* E6 = nullptr;
    QCheckBox* CB4 = nullptr;
    QCheckBox* CB1 = nullptr;
    QCheckBox* CB3 = nullptr;
    // The side panel: animation and drawing.
    TRadioGroup* Rg1 = nullptr;
    QPushButton* D2 = nullptr;
    TSpinEdit* Rx6 = nullptr;
    QLabel* L11 = nullptr;
    TSpinEdit* Rx5 = nullptr;
    QPushButton* D1 = nullptr;
    QLabel* Label1 = nullptr;
    QTimer Timer1;

    // --- Menu MM1 (Tfplot3dMenu.cpp) ------------------------------------------
    QAction* M2 = nullptr;    // "Beenden", Esc
    QMenu* M4 = nullptr;      // "Darstellung"
    QAction* M6 = nullptr;    // "Grundeinstellung"
    QAction* M7 = nullptr;    // "Verkleinern"
    QAction* M8 = nullptr;    // "Vergrößern"
    QAction* M9 = nullptr;    // "Farbe 1"
    QAction* M12 = nullptr;   // "Farbe 2"
    QAction* sim1 = nullptr;  // "Simulation", F2
    QAction* M3 = nullptr;    // "M", Enter; not shown in the menu
    // Additions at the end of "Darstellung" (Tfplot3dOptions.cpp).
    QAction* fitZ_ = nullptr;       // "z-Bereich anpassen", Ctrl+R
    QAction* gaps_ = nullptr;       // "Undefinierte Punkte auslassen", checkable
    QAction* axisNames_ = nullptr;  // "Achsen beschriften", checkable
    QAction* legend_ = nullptr;     // "Farblegende", checkable
    QAction* resetView_ = nullptr;  // "Ansicht zurücksetzen"

    // --- Helper objects: HelpMenu.cpp, Tfplot3dExport.cpp, Tfplot3dExplain.cpp
    THelpMenu* help_ = nullptr;           // "Hilfe", at the right end
    TPictureCommands* pictures_ = nullptr;  // "Datei", also the chart's context menu
    TLessonCommands* lesson_ = nullptr;     // sessions, caption, animation file, presentation
    TExplainer* explainer_ = nullptr;     // the hint, the marked fields, the point tips

    TState state_;
    sampling::TSampleRecord sampleRecord_;
    sampling::TGridPositions gridPositions_;  // kept: an animation samples the same ranges each step
    bool shown_ = false;
    design::TScreenArea area_;  // what the window was last fitted to
    int wheelRemainder_ = 0;
    QPointer<QWidget> focusBeforeMenuBar_;  // F10 gives it back on Esc
};
