// SPDX-License-Identifier: GPL-3.0-or-later
// The window's controls with their design values, positions and tab order,
// and the window's frame: fixed size (fitted to the screen), centred, white,
// "Verdana" 12 pixels.
#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QScreen>
#include <QValidator>
#include <QVBoxLayout>
#include <limits>

#include "ChartDesign.h"
#include "TPlot3D.h"
#include "TSpinEdit.h"
#include "Tfplot3d.h"
#include "WindowFit.h"

namespace {

const QColor PanelColor(240, 240, 240);
const QColor Navy(0, 0, 128);

constexpr int FormulaMaxLength = 32767;

// Shows and stores every typed letter as a capital.
class TUpperCaseValidator : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int& /*pos*/) const override {
        for (QChar& c : input) c = c.toUpper();
        return Acceptable;
    }
};

void SetColor(QWidget* w, QPalette::ColorRole role, const QColor& color) {
    QPalette p = w->palette();
    p.setColor(role, color);
    w->setPalette(p);
}

template <typename W>
W* Place(W* w, const char* name, int left, int top, int width, int height) {
    w->setObjectName(QString::fromLatin1(name));
    w->setGeometry(left, top, width, height);
    return w;
}

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, int left, int top, int width,
                  int height = 14) {
    return Place(new QLabel(text, parent), name, left, top, width, height);
}

QLineEdit* MakeEdit(QWidget* parent, const char* name, const QString& text, int left, int top, int width,
                    int height = 22) {
    auto* e = Place(new QLineEdit(text, parent), name, left, top, width, height);
    // The interpreter reads a text of any length, so a field takes one too.
    e->setMaxLength(std::numeric_limits<int>::max());
    SetColor(e, QPalette::Base, Qt::white);
    return e;
}

struct SpinDesign {
    TSpinValueType type;
    int decimals;
    double increment;
    double min;
    double max;
    double value;
};

TSpinEdit* MakeSpin(QWidget* parent, const char* name, const SpinDesign& d, int left, int top, int width,
                    int height = 22) {
    auto* s = Place(new TSpinEdit(d.type, parent), name, left, top, width, height);
    s->SetDecimals(d.decimals);
    s->SetIncrement(d.increment);
    s->SetMinValue(d.min);
    s->SetMaxValue(d.max);
    s->SetValue(d.value);
    SetColor(s, QPalette::Base, Qt::white);
    return s;
}

}  // namespace

// --- Small controls -----------------------------------------------------------

TPanel::TPanel(QWidget* parent) : QWidget(parent) {
    setAutoFillBackground(true);
    SetColor(this, QPalette::Window, PanelColor);
}

void TPanel::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    emit Resized();
}

TRadioGroup::TRadioGroup(const QString& caption, const QStringList& items, QWidget* parent)
    : QWidget(parent), box_(new QGroupBox(caption, this)), group_(new QButtonGroup(this)) {
    auto* fill = new QVBoxLayout(this);
    fill->setContentsMargins(0, 0, 0, 0);
    fill->addWidget(box_);
    constexpr int itemHeight = 20;
    constexpr int firstTop = 18;
    for (int i = 0; i < items.size(); ++i) {
        auto* b = new QRadioButton(items[i], box_);
        b->setObjectName(QStringLiteral("Rg1Item%1").arg(i));
        b->setGeometry(8, firstTop + i * (itemHeight + 1), 140, itemHeight);
        group_->addButton(b, i);
    }
    // Like one control: Tab stops at the chosen item only, arrows move within.
    connect(group_, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
        group_->button(id)->setFocusPolicy(checked ? Qt::StrongFocus : Qt::ClickFocus);
    });
    for (QAbstractButton* b : group_->buttons()) b->setFocusPolicy(Qt::ClickFocus);
}

int TRadioGroup::ItemIndex() const { return group_->checkedId(); }

void TRadioGroup::SetItemIndex(int index) {
    if (auto* b = group_->button(index)) b->setChecked(true);
}

QWidget* TRadioGroup::Item(int index) const { return group_->button(index); }

// --- The window -----------------------------------------------------------------

void Tfplot3d::CreateControls() {
    QFont font(QStringLiteral("Verdana"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(12);
    setFont(font);
    setWindowTitle(QStringLiteral("Flächenfunktionsdarstellung"));

    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("fplot3d"));
    client->setAutoFillBackground(true);
    SetColor(client, QPalette::Window, Qt::white);
    setCentralWidget(client);

    P3D1 = new TPlot3D(client);
    P3D1->setObjectName(QStringLiteral("P3D1"));
    P3D1->setGeometry(0, 0, design::ChartWidth, design::ChartHeight);
    P3D1->setCursor(Qt::PointingHandCursor);
    design::ApplyChartDesign(*P3D1);

    P4 = new TPanel(client);
    P4->setObjectName(QStringLiteral("P4"));
    P4->setFixedWidth(design::SidePanelWidth);
    P2 = new TPanel(client);
    P2->setObjectName(QStringLiteral("P2"));
    P2->setFixedHeight(design::BottomPanelHeight);

    // The chart takes what the bottom and right panels leave.
    auto* rows = new QVBoxLayout(client);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(0);
    auto* top = new QHBoxLayout;
    top->setContentsMargins(0, 0, 0, 0);
    top->setSpacing(0);
    top->addWidget(P3D1, 1);
    top->addWidget(P4);
    rows->addLayout(top, 1);
    rows->addWidget(P2);

    CreateFormulaPanel();
    CreateSidePanel();
    SetTabOrder();

    // A Qt timer never queues ticks: a step slower than 15 ms slows the
    // animation down instead of piling up steps.
    Timer1.setParent(this);
    Timer1.setObjectName(QStringLiteral("Timer1"));
    Timer1.setInterval(15);
    Timer1.setSingleShot(false);

    client->setFixedSize(design::ClientWidth, design::ClientHeight);
}

void Tfplot3d::CreateFormulaPanel() {
    L8 = MakeLabel(P2, "L8", QStringLiteral("F(X,Y) ="), 16, 16, 49);
    E7 = MakeEdit(P2, "E7", design::Formula, 80, 14, 505);
    E7->setValidator(new TUpperCaseValidator(E7));
    // Unlike an interval field, read once per picture, the formula is read at
    // each of the 1,296 grid points, and the animation and the wheel redraw
    // with it: a megabyte held the window for minutes per picture.
    E7->setMaxLength(FormulaMaxLength);
}

void Tfplot3d::CreateSidePanel() {
    L9 = MakeLabel(P4, "L9", QStringLiteral("Darstellung"), 16, 16, 72);
    SetColor(L9, QPalette::WindowText, Navy);
    L1 = MakeLabel(P4, "L1", QStringLiteral("x-Winkel"), 32, 40, 54);
    Rx1 = MakeSpin(P4, "Rx1", {TSpinValueType::vtInteger, 0, 1, 0, 360, design::ViewAngleX}, 104, 36, 60);
    L2 = MakeLabel(P4, "L2", QStringLiteral("z-Winkel"), 32, 68, 54);
    Rx2 = MakeSpin(P4, "Rx2", {TSpinValueType::vtInteger, 0, 1, 0, 360, design::ViewAngleZ}, 104, 64, 60);
    L3 = MakeLabel(P4, "L3", QStringLiteral("Größe"), 51, 100, 37);
    Rx3 = MakeSpin(P4, "Rx3", {TSpinValueType::vtFloat, 2, 0.02, 0, 2, design::MagnificationPer540}, 104, 96, 60);
    L4 = MakeLabel(P4, "L4", QStringLiteral("Abstufung"), 22, 128, 64);
    Rx4 = MakeSpin(P4, "Rx4", {TSpinValueType::vtFloat, 1, 0.1, 0, 9.9, design::Gradation}, 104, 124, 60);

    L10 = MakeLabel(P4, "L10", QStringLiteral("Koordinatenintervalle"), 16, 160, 135);
    SetColor(L10, QPalette::WindowText, Navy);
    E1 = MakeEdit(P4, "E1", design::LowerLimit, 22, 188, 50);
    L5 = MakeLabel(P4, "L5", QStringLiteral("< x <"), 76, 192, 33);
    E4 = MakeEdit(P4, "E4", design::UpperLimit, 120, 188, 50);
    E2 = MakeEdit(P4, "E2", design::LowerLimit, 22, 216, 50);
    L7 = MakeLabel(P4, "L7", QStringLiteral("< y <"), 76, 220, 33);
    E5 = MakeEdit(P4, "E5", design::UpperLimit, 120, 216, 50);
    E3 = MakeEdit(P4, "E3", design::LowerLimit, 22, 244, 50);
    L6 = MakeLabel(P4, "L6", QStringLiteral("< z <"), 76, 248, 33);
    E6 = MakeEdit(P4, "E6", design::UpperLimit, 120, 244, 50);

    CB4 = Place(new QCheckBox(QStringLiteral("Koordinaten zeigen"), P4), "CB4", 20, 280, 173, 17);
    CB1 = Place(new QCheckBox(QStringLiteral("Koordinatenachsen"), P4), "CB1", 20, 297, 149, 17);
    CB3 = Place(new QCheckBox(QStringLiteral("Gitter anzeigen"), P4), "CB3", 20, 315, 141, 17);
    CB3->setChecked(true);

    Rg1 = Place(new TRadioGroup(QStringLiteral("Simulation"),
                                {QStringLiteral("x-Achsendrehung"), QStringLiteral("z-Achsendrehung"),
                                 QStringLiteral("Änderung von Q")},
                                P4),
                "Rg1", 16, 340, 153, 82);
    Rg1->SetItemIndex(1);

    D2 = Place(new QPushButton(QStringLiteral("Simulation"), P4), "D2", 16, 436, 153, 25);
    Rx6 = MakeSpin(P4, "Rx6", {TSpinValueType::vtInteger, 0, 1, 1, 20, 10}, 16, 473, 40, 21);
    Rx6->SetEditorEnabled(false);
    Rx6->setFrame(false);
    SetColor(Rx6, QPalette::Base, PanelColor);
    L11 = MakeLabel(P4, "L11", QStringLiteral("Q ="), 72, 474, 23);
    Rx5 = MakeSpin(P4, "Rx5", {TSpinValueType::vtFloat, 2, 0.01, -10, 10, 1}, 104, 472, 60);
    D1 = Place(new QPushButton(QStringLiteral("Zeichnen"), P4), "D1", 16, 518, 153, 25);
    Label1 = MakeLabel(P4, "Label1", QStringLiteral("Funktionsterm der Form\nF(X,Y) eingeben."), 16, 560, 150, 28);
    for (QPushButton* b : {D1, D2}) b->setAutoDefault(false);
}

void Tfplot3d::SetTabOrder() {
    // The bottom panel comes first, then the right one in its own order.
    const QList<QWidget*> order{E7,  Rx1, Rx2, Rx4, Rx3,          E1,           E2,           E3,  E4,  E5,
                                E6,  CB3, CB4, CB1, Rg1->Item(0), Rg1->Item(1), Rg1->Item(2), Rx5, Rx6, D2,
                                D1};
    for (qsizetype i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);
}

void Tfplot3d::PlaceOnScreen() {
    // Fixed frame: no resizing, no minimise or maximise box, a close box.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) {
        setFixedSize(design::ClientWidth, design::ClientHeight + menuBar()->sizeHint().height());
        return;
    }
    // The window manager's frame is not known before the window is shown: a
    // usual title bar and border until then.
    const QMargins frameGuess(1, 30, 1, 1);
    FitTo({screen->geometry(), screen->availableGeometry(), frameGuess});
}

void Tfplot3d::FitTo(const design::TScreenArea& area) {
    area_ = area;
    const int menuHeight = menuBar()->sizeHint().height();
    const design::TWindowFit fit = design::FitWindow(area, menuHeight);
    const QSize chartBefore = P3D1->size();
    centralWidget()->setFixedSize(fit.client);
    setFixedSize(fit.client.width(), fit.client.height() + menuHeight);
    // Lays the chart and the panels out now, also while the window is hidden.
    centralWidget()->layout()->invalidate();
    centralWidget()->layout()->activate();
    move(fit.position);
    if (state_.Ready && P3D1->size() != chartBefore) FormCreate();
}
