// SPDX-License-Identifier: GPL-3.0-or-later
// The window's controls with their design values, positions and tab order,
// and the window's frame: fixed size (fitted to the screen), centred, white,
// "Verdana" 12 pixels.
#include <QAccessibleWidget>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QScrollArea>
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
// The window text of a light desktop. Every background the window fixes gets
// it as its text colour, so that a dark desktop's light text never lands on
// the fixed light grey or white.
const QColor LightDesktopText(0, 0, 0);

constexpr int FormulaMaxLength = 32767;

// Shows and stores every typed letter as a capital.
class TUpperCaseValidator : public QValidator {
public:
    using QValidator::QValidator;
    // The text is changed in place and the line edit takes it back. Each character is replaced by
    // exactly one, so the length and the cursor position stay valid, and no input is refused.
    State validate(QString& input, int& /*pos*/) const override {
        for (QChar& c : input) c = c.toUpper();
        return Acceptable;
    }
};

// Works on a copy of the palette, so the widget's other colour roles keep their values.
void SetColor(QWidget* w, QPalette::ColorRole role, const QColor& color) {
    QPalette p = w->palette();
    p.setColor(role, color);
    w->setPalette(p);
}

// A fixed background with the text colour that goes with it: the window's and
// the panels' (Window), the fields' (Base). Children take both over.
void SetFixedBackground(QWidget* w, QPalette::ColorRole background, const QColor& color) {
    QPalette p = w->palette();
    p.setColor(background, color);
    p.setColor(background == QPalette::Base ? QPalette::Text : QPalette::WindowText, LightDesktopText);
    w->setPalette(p);
}

// Returns the pointer with its own type, so a control can be created, named and placed in one
// expression. Left and top count from the parent's corner.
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
    SetFixedBackground(e, QPalette::Base, Qt::white);
    return e;
}

// Filled by position, so the order of the members matters: {vtFloat, 1, 0.1, 0, 9.9, ...} means
// one decimal, steps of 0.1 and a range from 0 to 9.9.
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
    SetFixedBackground(s, QPalette::Base, Qt::white);
    return s;
}

// The chart is a picture of data to assistive tools, not an empty widget.
QAccessibleInterface* ChartAccessible(const QString& /*className*/, QObject* object) {
    auto* chart = qobject_cast<TPlot3D*>(object);
    return chart != nullptr ? new QAccessibleWidget(chart, QAccessible::Chart) : nullptr;
}

}  // namespace

// --- Small controls -----------------------------------------------------------

TPanel::TPanel(QWidget* parent) : QWidget(parent) {
    setAutoFillBackground(true);
    SetFixedBackground(this, QPalette::Window, PanelColor);
}

void TPanel::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // Sent after the new size is in force, so a slot that reads width() gets the new width.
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
        // The buttons stand 21 pixels apart, at 18, 39 and 60 for three items. The last one ends
        // at 80, just inside the height of 82 that Rg1 gets.
        b->setGeometry(8, firstTop + i * (itemHeight + 1), 140, itemHeight);
        // The id is the item's index, which is what ItemIndex, SetItemIndex and Item rely on.
        group_->addButton(b, i);
    }
    // Like one control: Tab stops at the chosen item only, arrows move within.
    connect(group_, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
        // A change of choice toggles two buttons: the old one loses its Tab stop and the new one
        // gains it.
        group_->button(id)->setFocusPolicy(checked ? Qt::StrongFocus : Qt::ClickFocus);
    });
    // Nothing is chosen yet, so no item is a Tab stop until the first SetItemIndex or click.
    for (QAbstractButton* b : group_->buttons()) b->setFocusPolicy(Qt::ClickFocus);
}

int TRadioGroup::ItemIndex() const { return group_->checkedId(); }

void TRadioGroup::SetItemIndex(int index) {
    // An index without a button leaves the choice as it was, so -1 does not clear it. The group is
    // exclusive, so checking one button unchecks the other.
    if (auto* b = group_->button(index)) b->setChecked(true);
}

QWidget* TRadioGroup::Item(int index) const { return group_->button(index); }

// --- The window -----------------------------------------------------------------

void Tfplot3d::CreateControls() {
    QFont font(QStringLiteral("Verdana"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(12);
    setFont(font);
    setWindowTitle(tr("Flächenfunktionsdarstellung"));

    // Before the chart exists, so that its first accessible face is a chart's.
    static const bool chartRole = [] {
        QAccessible::installFactory(ChartAccessible);
        return true;
    }();
    Q_UNUSED(chartRole);

    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("fplot3d"));
    client->setAutoFillBackground(true);
    SetFixedBackground(client, QPalette::Window, Qt::white);
    setCentralWidget(client);

    P3D1 = new TPlot3D(client);
    P3D1->setObjectName(QStringLiteral("P3D1"));
    P3D1->setGeometry(0, 0, design::ChartWidth, design::ChartHeight);
    P3D1->setCursor(Qt::PointingHandCursor);
    // Turned, zoomed and copied by keys too: a click or Tab gives it the focus.
    P3D1->setFocusPolicy(Qt::StrongFocus);
    P3D1->setAccessibleName(tr("Fläche"));
    design::ApplyChartDesign(*P3D1);

    P4 = new TPanel(client);
    P4->setObjectName(QStringLiteral("P4"));
    P4->setFixedWidth(design::SidePanelWidth);
    // Where the screen leaves the panel less than its designed height, its
    // controls scroll; at the designed size the scroll area is invisible.
    auto* sideScroll = new QScrollArea(P4);
    sideScroll->setObjectName(QStringLiteral("P4Scroll"));
    sideScroll->setFrameShape(QFrame::NoFrame);
    sideScroll->setFocusPolicy(Qt::NoFocus);
    sideScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    sideScroll->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    sideScroll->viewport()->setAutoFillBackground(false);
    side_ = new QWidget;
    side_->setObjectName(QStringLiteral("P4Controls"));
    side_->setFixedSize(design::SidePanelWidth, design::ClientHeight - design::BottomPanelHeight);
    sideScroll->setWidget(side_);
    auto* sideFill = new QVBoxLayout(P4);
    sideFill->setContentsMargins(0, 0, 0, 0);
    sideFill->addWidget(sideScroll);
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
    L8 = MakeLabel(P2, "L8", tr("F(X,Y) ="), 16, 16, 49);
    E7 = MakeEdit(P2, "E7", design::Formula, 80, 14, 505);
    E7->setValidator(new TUpperCaseValidator(E7));
    // Unlike an interval field, read once per picture, the formula is read at
    // each of the 1,296 grid points, and the animation and the wheel redraw
    // with it: a megabyte held the window for minutes per picture.
    E7->setMaxLength(FormulaMaxLength);
    L8->setBuddy(E7);
    E7->setAccessibleName(tr("Funktionsterm F(X,Y)"));
}

void Tfplot3d::CreateSidePanel() {
    L9 = MakeLabel(side_, "L9", tr("Darstellung"), 16, 16, 72);
    SetColor(L9, QPalette::WindowText, Navy);
    L1 = MakeLabel(side_, "L1", tr("x-Winkel"), 32, 40, 54);
    Rx1 = MakeSpin(side_, "Rx1", {TSpinValueType::vtInteger, 0, 1, 0, 360, design::ViewAngleX}, 104, 36, 60);
    L2 = MakeLabel(side_, "L2", tr("z-Winkel"), 32, 68, 54);
    Rx2 = MakeSpin(side_, "Rx2", {TSpinValueType::vtInteger, 0, 1, 0, 360, design::ViewAngleZ}, 104, 64, 60);
    L3 = MakeLabel(side_, "L3", tr("Größe"), 51, 100, 37);
    Rx3 = MakeSpin(side_, "Rx3", {TSpinValueType::vtFloat, 2, 0.02, 0, 2, design::MagnificationPer540}, 104, 96, 60);
    L4 = MakeLabel(side_, "L4", tr("Abstufung"), 22, 128, 64);
    Rx4 = MakeSpin(side_, "Rx4", {TSpinValueType::vtFloat, 1, 0.1, 0, 9.9, design::Gradation}, 104, 124, 60);

    L10 = MakeLabel(side_, "L10", tr("Koordinatenintervalle"), 16, 160, 135);
    SetColor(L10, QPalette::WindowText, Navy);
    E1 = MakeEdit(side_, "E1", design::LowerLimit, 22, 188, 50);
    L5 = MakeLabel(side_, "L5", tr("< x <"), 76, 192, 33);
    E4 = MakeEdit(side_, "E4", design::UpperLimit, 120, 188, 50);
    E2 = MakeEdit(side_, "E2", design::LowerLimit, 22, 216, 50);
    L7 = MakeLabel(side_, "L7", tr("< y <"), 76, 220, 33);
    E5 = MakeEdit(side_, "E5", design::UpperLimit, 120, 216, 50);
    E3 = MakeEdit(side_, "E3", design::LowerLimit, 22, 244, 50);
    L6 = MakeLabel(side_, "L6", tr("< z <"), 76, 248, 33);
    E6 = MakeEdit(side_, "E6", design::UpperLimit, 120, 244, 50);

    CB4 = Place(new QCheckBox(tr("Koordinaten zeigen"), side_), "CB4", 20, 280, 173, 17);
    CB1 = Place(new QCheckBox(tr("Koordinatenachsen"), side_), "CB1", 20, 297, 149, 17);
    CB3 = Place(new QCheckBox(tr("Gitter anzeigen"), side_), "CB3", 20, 315, 141, 17);
    CB3->setChecked(true);

    Rg1 = Place(new TRadioGroup(tr("Simulation"),
                                {tr("x-Achsendrehung"), tr("z-Achsendrehung"),
                                 tr("Änderung von Q")},
                                side_),
                "Rg1", 16, 340, 153, 82);
    Rg1->SetItemIndex(1);

    D2 = Place(new QPushButton(tr("Simulation"), side_), "D2", 16, 436, 153, 25);
    Rx6 = MakeSpin(side_, "Rx6", {TSpinValueType::vtInteger, 0, 1, 1, 20, 10}, 16, 473, 40, 21);
    Rx6->SetEditorEnabled(false);
    Rx6->setFrame(false);
    SetFixedBackground(Rx6, QPalette::Base, PanelColor);
    L11 = MakeLabel(side_, "L11", tr("Q ="), 72, 474, 23);
    Rx5 = MakeSpin(side_, "Rx5", {TSpinValueType::vtFloat, 2, 0.01, -10, 10, 1}, 104, 472, 60);
    D1 = Place(new QPushButton(tr("Zeichnen"), side_), "D1", 16, 518, 153, 25);
    Label1 = MakeLabel(side_, "Label1", tr("Funktionsterm der Form\nF(X,Y) eingeben."), 16, 560, 150, 28);
    for (QPushButton* b : {D1, D2}) b->setAutoDefault(false);
    // The buttons' keys, as the menu shows its items'.
    const auto key = [](Qt::Key k) { return QKeySequence(k).toString(QKeySequence::NativeText); };
    D1->setToolTip(tr("Zeichnen (%1)").arg(key(Qt::Key_Return)));
    D2->setToolTip(tr("Simulation starten oder anhalten (%1)").arg(key(Qt::Key_F2)));
    NameFields();
}

void Tfplot3d::NameFields() {
    // A screen reader says a field's label; a label stands beside the angle,
    // size and gradation fields, the interval fields share one per row.
    const struct {
        QLabel* label;
        TSpinEdit* field;
    } labelled[] = {{L1, Rx1}, {L2, Rx2}, {L3, Rx3}, {L4, Rx4}, {L11, Rx5}};
    for (const auto& l : labelled) l.label->setBuddy(l.field);
    const struct {
        QWidget* field;
        QString name;
    } named[] = {
        {E1, tr("Untere Grenze von x")}, {E4, tr("Obere Grenze von x")}, {E2, tr("Untere Grenze von y")},
        {E5, tr("Obere Grenze von y")},  {E3, tr("Untere Grenze von z")}, {E6, tr("Obere Grenze von z")},
        {Rx5, tr("Q")},                  {Rx6, tr("Schrittweite von Q")},
    };
    for (const auto& n : named) n.field->setAccessibleName(n.name);
}

void Tfplot3d::SetTabOrder() {
    // The bottom panel comes first, then the right one in its own order.
    const QList<QWidget*> order{E7,  Rx1, Rx2, Rx4, Rx3,          E1,           E2,           E3,  E4,  E5,
                                E6,  CB3, CB4, CB1, Rg1->Item(0), Rg1->Item(1), Rg1->Item(2), Rx5, Rx6, D2,
                                D1,  P3D1};
    for (qsizetype i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);
    // The chart, created first, takes the focus too now: the formula field
    // still has it at start.
    E7->setFocus(Qt::OtherFocusReason);
}

void Tfplot3d::PlaceOnScreen() {
    // Fixed frame: no resizing, no minimise or maximise box, a close box.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a screen there is nothing to fit to: the window takes its design size plus the
    // menu's height, and area_ stays empty.
    if (!screen) {
        setFixedSize(design::ClientWidth, design::ClientHeight + menuBar()->sizeHint().height());
        return;
    }
    // The window manager's frame is not known before the window is shown: a
    // usual title bar and border until then.
    const QMargins frameGuess(1, 30, 1, 1);
    // moveEvent swaps the guess for the real frame once the window is shown, and calls FitTo again
    // only if that changes the fit.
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
