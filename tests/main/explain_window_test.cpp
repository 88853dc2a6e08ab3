// SPDX-License-Identifier: GPL-3.0-or-later
// The window explains a drawing: formulas and interval fields against the
// part of the formula read, the points that failed and the message in the
// hint below "Zeichnen"; the marks of unreadable interval fields; the
// value tooltip over the surface.
#include <QHelpEvent>
#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <QToolTip>
#include <array>
#include <string>
#include <vector>

#include "ChartDesign.h"
#include "window_fixture.h"

namespace {

const QString Hint = QStringLiteral("Funktionsterm der Form\nF(X,Y) eingeben.");

struct DrawCase {
    const char* name;
    QString formula;
    int readTo = -1;                      // start of the selected unread rest; -1: nothing selected
    QStringList message = {};             // pieces of the full message; empty: a clean drawing
    QString xLow = QStringLiteral("-4");  // the x low field; the others stay -4 ... 4
};

std::ostream& operator<<(std::ostream& os, const DrawCase& c) { return os << c.name; }

class ExplainDrawing : public WindowTest, public ::testing::WithParamInterface<DrawCase> {};

TEST_P(ExplainDrawing, MessageAndUnreadRest) {
    const DrawCase& c = GetParam();
    window->Control<QLineEdit>("E1")->setText(c.xLow);
    window->Control<QLineEdit>("E7")->setText(c.formula);
    window->Control<QPushButton>("D1")->click();

    const QString message = window->HintMessage();
    for (const QString& piece : c.message) EXPECT_TRUE(message.contains(piece)) << message.toStdString() << "\n  lacks: " << piece.toStdString();
    if (c.message.isEmpty()) {
        EXPECT_EQ(message, QString());
        EXPECT_EQ(window->Control<QLabel>("Label1")->text(), Hint);
        EXPECT_EQ(window->Control<QLabel>("Label1")->toolTip(), QString());
    } else {
        EXPECT_NE(window->Control<QLabel>("Label1")->text(), Hint);
        EXPECT_TRUE(window->Control<QLabel>("Label1")->toolTip().contains(message.toHtmlEscaped()));
        EXPECT_EQ(window->Control<QLabel>("Label1")->palette().color(QPalette::WindowText), QColor(0xC0, 0x00, 0x00));
        // The label keeps its place and size; its text fits in.
        EXPECT_EQ(window->Control<QLabel>("Label1")->geometry(), QRect(16, 560, 150, 28));
        const QFontMetrics fm(window->Control<QLabel>("Label1")->font());
        for (const QString& line : window->Control<QLabel>("Label1")->text().split(u'\n')) EXPECT_LE(fm.horizontalAdvance(line), 150) << line.toStdString();
        EXPECT_LE(fm.lineSpacing() * window->Control<QLabel>("Label1")->text().count(u'\n'), 28);
    }
    if (c.readTo < 0) {
        EXPECT_FALSE(window->Control<QLineEdit>("E7")->hasSelectedText());
    } else {
        EXPECT_EQ(window->Control<QLineEdit>("E7")->selectionStart(), c.readTo);
        EXPECT_EQ(window->Control<QLineEdit>("E7")->selectedText(), c.formula.mid(c.readTo));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Rows, ExplainDrawing,
    ::testing::Values(
        DrawCase{"Clean", QStringLiteral("SIN(X+Y+Q)*X")},
        DrawCase{"StepFunctionIsNoWarning", QStringLiteral("INT(X)")},
        DrawCase{"WithinDomain", QStringLiteral("LN(X)"), -1, {}, QStringLiteral("0.5")},
        DrawCase{"DigitThenLetter", QStringLiteral("2X"), 1,
                 {QStringLiteral("Nur „2“ wurde gelesen"), QStringLiteral("vor „X“ (Stelle 2) fehlt ein Rechenzeichen"),
                  QStringLiteral("„2*X“")}},
        DrawCase{"SuperscriptTwo", QStringLiteral("X²"), 1,
                 {QStringLiteral("Nur „X“ wurde gelesen"), QStringLiteral("„²“ (Stelle 2) ist kein Rechenzeichen"),
                  QStringLiteral("X^2")}},
        DrawCase{"TrailingPlus", QStringLiteral("SIN(X)+"), 6,
                 {QStringLiteral("Nur „SIN(X)“ wurde gelesen"),
                  QStringLiteral("nach „+“ (Stelle 7) fehlt der rechte Operand")}},
        DrawCase{"UnknownName", QStringLiteral("SINUS(X)"), 6,
                 {QStringLiteral("„SINUS“ (Stelle 1) ist kein bekannter Funktionsname"),
                  QStringLiteral("An allen 1296 Punkten"), QStringLiteral("z = 0")}},
        DrawCase{"LogOverNegative", QStringLiteral("LN(X)"), -1,
                 {QStringLiteral("An 648 von 1296 Punkten ist das Argument von LN nicht positiv"),
                  QStringLiteral("dort ist z = 0")}},
        DrawCase{"DivisionByZero", QStringLiteral("1/X"), -1,
                 {QStringLiteral("An 36 von 1296 Punkten wird durch 0 geteilt (Stelle 2)"),
                  QStringLiteral("dort ist der Wert 1e10, gezeichnet bei z = 4")}},
        DrawCase{"Limited", QStringLiteral("EXP(X*40)"), -1,
                 {QStringLiteral("Punkten ist der Wert größer als 1e10 und wird auf 1e10 begrenzt"),
                  QStringLiteral("gezeichnet bei z = 4")}},
        // An unreadable field counts as 0: x runs from 0 to 4, so LN fails in one column only.
        DrawCase{"UnreadableField", QStringLiteral("LN(X-1)"), -1,
                 {QStringLiteral("An 324 von 1296 Punkten ist das Argument von LN nicht positiv")}, QStringLiteral("vier")}),
    [](const testing::TestParamInfo<DrawCase>& row) { return std::string(row.param.name); });

// A field that counts as 0 is marked with a tooltip that says why; the mark
// goes once it reads.
TEST_F(WindowTest, UnreadableIntervalFieldsAreMarked) {
    const QColor plain = window->Control<QLineEdit>("E2")->palette().color(QPalette::Base);
    struct Field {
        QString text;
        bool marked;
        QString why;
    };
    const std::vector<Field> rows = {
        {QStringLiteral("vier"), true, QStringLiteral("„VIER“ (Stelle 1) ist kein bekannter Funktionsname")},
        {QStringLiteral("1/0"), true, QStringLiteral("durch 0 geteilt")},
        {QStringLiteral("INT(2)"), true, QStringLiteral("INT und HEAVISIDE")},
        {QStringLiteral(""), true, QStringLiteral("kein Funktionsterm")},
        {QStringLiteral("-4,5"), false, QString()},
        {QStringLiteral("2x"), false, QString()},  // X counts as 1: 2, the x unread
        {QStringLiteral("q-4"), false, QString()},
    };
    for (const Field& f : rows) {
        window->Control<QLineEdit>("E2")->setText(f.text);
        window->Control<QPushButton>("D1")->click();
        EXPECT_EQ(window->Control<QLineEdit>("E2")->palette().color(QPalette::Base) != plain, f.marked) << f.text.toStdString();
        EXPECT_EQ(window->Control<QLineEdit>("E2")->toolTip().contains(QStringLiteral("zählt als 0")), f.marked) << f.text.toStdString();
        EXPECT_TRUE(window->Control<QLineEdit>("E2")->toolTip().contains(f.why.toHtmlEscaped())) << window->Control<QLineEdit>("E2")->toolTip().toStdString();
        EXPECT_EQ(window->Control<QLineEdit>("E5")->palette().color(QPalette::Base), plain);
    }
}

// The tooltip names the grid point nearest the pointer on the front-most
// cell, with the formula's value where the z interval cut it.
TEST_F(WindowTest, PointTooltip) {
    window->Control<QLineEdit>("E7")->setText(QStringLiteral("X*2"));
    window->Control<QPushButton>("D1")->click();
    const auto pixelOf = [this](int i, int j) {
        return Chart().Project(Chart().GridModelX(i), Chart().GridModelY(j), Chart().ModelZ(Chart().Grid().Cell(i, j)));
    };
    struct Point {
        int i, j;
        QString tip;
    };
    const std::vector<Point> rows = {
        {32, 18, QStringLiteral("x = 3.108\ny = 0\nz = 4\nF(X,Y) = 6.216, abgeschnitten")},
        {10, 27, QStringLiteral("x = -1.776\ny = 2\nz = -3.552")},
    };
    for (const Point& r : rows) {
        const QPoint p = pixelOf(r.i, r.j) + QPoint(1, 1);
        EXPECT_EQ(window->PointTip(p), r.tip);
        QHelpEvent help(QEvent::ToolTip, p, Chart().mapToGlobal(p));
        QApplication::sendEvent(&Chart(), &help);
        EXPECT_EQ(QToolTip::text(), r.tip);
    }
    EXPECT_EQ(window->PointTip({3, 3}), QString());  // the background
    window->Control<QTimer>("Timer1")->start();
    EXPECT_EQ(window->PointTip(pixelOf(10, 27)), QString());  // nothing while the animation runs
    window->Control<QTimer>("Timer1")->stop();
}

}  // namespace
