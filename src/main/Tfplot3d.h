// SPDX-License-Identifier: GPL-3.0-or-later
// The main window: the chart, the formula field, the view, range and colour
// controls, the menu with its shortcuts, and the animation.
#pragma once

#include <QColor>
#include <QMainWindow>
#include <QString>
#include <QTimer>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "PictureExport.h"
#include "WindowFit.h"
#include "sampling.h"

class QAction;
class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPainter;
class QPrinter;
class QPushButton;
class THelpMenu;
class TPlot3D;
class TSpinEdit;
struct TShiftState;
struct TExplainer;
// Lets the window hold a TExplainer without knowing it.
struct TExplainerDeleter {
    void operator()(TExplainer* e) const;
};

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

    // Window creation handler: chart centre, magnification, Ready.
    void FormCreate();

    // Sizes and places the window for a screen: the designed size where it
    // fits, else as large as the free area allows; the chart's start values
    // follow a chart that changed size.
    void FitTo(const design::TScreenArea& area);

    // --- Controls (named as in the window's design) -----------------------
    TPlot3D* P3D1 = nullptr;
    TPanel* P2 = nullptr;
    QLabel* L8 = nullptr;
    QLineEdit* E7 = nullptr;
    TPanel* P4 = nullptr;
    QLabel* L9 = nullptr;
    QLabel* L1 = nullptr;
    TSpinEdit* Rx1 = nullptr;
    QLabel* L2 = nullptr;
    TSpinEdit* Rx2 = nullptr;
    QLabel* L3 = nullptr;
    TSpinEdit* Rx3 = nullptr;
    QLabel* L4 = nullptr;
    TSpinEdit* Rx4 = nullptr;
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
    TRadioGroup* Rg1 = nullptr;
    QPushButton* D2 = nullptr;
    TSpinEdit* Rx6 = nullptr;
    QLabel* L11 = nullptr;
    TSpinEdit* Rx5 = nullptr;
    QPushButton* D1 = nullptr;
    QLabel* Label1 = nullptr;
    QTimer Timer1;

    // --- Menu MM1 -----------------------------------------------------------
    QAction* M2 = nullptr;   // "Beenden", Esc
    QMenu* M4 = nullptr;     // "Darstellung"
    QAction* M6 = nullptr;   // "Grundeinstellung"
    QAction* M7 = nullptr;   // "Verkleinern"
    QAction* M8 = nullptr;   // "Vergrößern"
    QAction* M9 = nullptr;   // "Farbe 1"
    QAction* M12 = nullptr;  // "Farbe 2"
    QAction* sim1 = nullptr; // "Simulation", F2
    QAction* M3 = nullptr;   // "M", Enter; not shown in the menu
    THelpMenu* Help = nullptr;  // "Hilfe", at the right end; its reference on F1

    // --- Menu "Bild", also the chart's context menu --------------------------
    QMenu* PictureMenu = nullptr;
    QMenu* ChartMenu = nullptr;
    QAction* CopyPicture = nullptr;   // "Bild kopieren", Ctrl+C
    QAction* SavePicture = nullptr;   // "Bild speichern …", Ctrl+S
    QAction* PrintPicture = nullptr;  // "Drucken …", Ctrl+P
    QAction* SaveTable = nullptr;     // "Wertetabelle speichern …"

    // --- State --------------------------------------------------------------
    bool Ready = false;
    bool QRising = false;
    std::string FormulaText;  // the formula of the last draw command

    // How the colour commands ask for a colour; nullopt when cancelled.
    std::function<std::optional<QColor>()> ChooseColor;

    // How the picture commands ask and tell; tests put their own in.
    struct TPictureRequest {
        QString fileName;
        picture::TFormat format = picture::TFormat::Png;
        QSize size;
    };
    // The file, its format and the picture size; nullopt when cancelled.
    std::function<std::optional<TPictureRequest>()> ChoosePictureFile;
    // The value table's file; nullopt when cancelled.
    std::function<std::optional<QString>()> ChooseTableFile;
    // Sets the printer up; false when cancelled.
    std::function<bool(QPrinter&)> ChoosePrinter;
    // Tells of a failure (title, text).
    std::function<void(const QString&, const QString&)> ShowError;

    // --- Drawing road -------------------------------------------------------
    // First show: a flat picture, Q into its field, then the first drawing.
    void FormActivate();
    // "Zeichnen" (and Enter): takes the formula field's text and draws it.
    void D1C();
    // Reads the six interval fields into the chart's ranges; resamples once Ready.
    void E1C();
    // Samples FormulaText into the chart's grid (the caller repaints).
    void FormShow();

    // --- View, range and colour controls --------------------------------------
    // Angle X, angle Z or size field (the sender) changed: the chart follows.
    void rx1C(QObject* sender);
    // Colour gradation field changed.
    void rx4C();
    // The chart was turned with the mouse: the angle fields show its angles.
    void P3D1M(TPlot3D& sender, int& centerX, int& centerY, double& rotXAngle, double& rotZAngle,
               double& magnification, TShiftState shift);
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
    // The formula panel was resized: the formula field takes the width left.
    void P2Resize();

    // --- Animation ----------------------------------------------------------
    // "Simulation" button or F2: starts or stops the animation timer.
    void S25C();
    // One animation tick: Q one step further, or the chosen angle one degree on.
    void T1Ti();
    // Q field changed: resampled and repainted.
    void Rx5C();

    // --- Menu ---------------------------------------------------------------
    // "Beenden" (Esc): closes the window.
    void S7C();

    // --- Picture and table ---------------------------------------------------
    void CopyPictureC();
    void SavePictureC();
    void PrintPictureC();
    void SaveTableC();
    // --- Explanations (Tfplot3dExplain.cpp) ----------------------------------
    // What the last sampling left at each point.
    sampling::TSampleRecord SampleRecord;
    // After a drawing of FormulaText: the hint below "Zeichnen" says what
    // went wrong (in red) or shows its own text again; the unread rest of
    // the formula field is selected.
    void ExplainDrawing();
    // Marks the interval fields that cannot be read.
    void MarkIntervalFields();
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

private:
    // Construction, one seam each.
    void CreateControls();
    void CreateSidePanel();
    void CreateFormulaPanel();
    void SetTabOrder();
    void CreateMenu();
    void CreatePictureMenu();
    std::optional<TPictureRequest> AskPictureFile();
    std::optional<QString> AskTableFile();
    void ConnectHandlers();
    void RouteWheelToWindow();
    void PlaceOnScreen();

    // Rewrites the six interval fields with their values rescaled.
    void ScaleFields(const std::function<double(double)>& scale);
    // One wheel step: the fields rescaled, the chart redrawn with one paint.
    void WheelZoom(const std::function<double(double)>& scale);
    void Wheel(int angleDelta);

    void CreateExplainer();

    bool shown_ = false;
    design::TScreenArea area_;  // what the window was last fitted to
    QString lastFolder_;
    int wheelRemainder_ = 0;
    std::unique_ptr<TExplainer, TExplainerDeleter> explainer_;
};
