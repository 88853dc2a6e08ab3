// SPDX-License-Identifier: GPL-3.0-or-later
// Hostile input through the real window: huge pastes, characters the formula
// code page cannot hold, control characters, degenerate and non-finite
// limits, extreme sizes and long wheel runs. After each, the window must still
// draw a sane picture and come back to its start-up picture once the design
// values are restored.
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QImage>
#include <QWheelEvent>
#include <cmath>
#include <random>
#include <string>

#include "ChartDesign.h"
#include "window_fixture.h"

namespace {

// Counts QChar units, 1048576 of them. A QChar takes two bytes, so such a text fills about 2 MB of
// memory.
constexpr int OneMegabyte = 1 << 20;

// A 1 MB text made of one piece over and over.
QString Repeated(const QString& piece) {
    // The text ends with a whole piece, so it can run past OneMegabyte by less than one piece, and
    // the reserve covers that without a second allocation. A piece of 11 characters is added 95326
    // times and gives 1048586. The piece must not be empty, or the loop would not end.
    QString text;
    text.reserve(OneMegabyte + piece.size());
    while (text.size() < OneMegabyte) text += piece;
    return text;
}

// 1 MB of printable ASCII from a fixed seed.
QString Noise() {
    // The seed fixes the generator, but the standard leaves the method of uniform_int_distribution
    // open, so the text repeats from run to run with the same library and may differ with another.
    // Both ends, 32 and 126, can be drawn.
    std::mt19937 random(20260315);
    std::uniform_int_distribution<int> printable(32, 126);
    QString text(OneMegabyte, QChar(u' '));
    for (QChar& c : text) c = QChar(printable(random));
    return text;
}

// Each test puts bad input into the window, checks the picture after it and ends with
// ExpectRecovers, which compares with the picture taken in SetUp. Inputs within one test follow
// each other in the same window, so a later one also meets whatever state the earlier ones left
// behind.
class BadInputTest : public WindowTest {
protected:
    // The base fixture has to come first because it provides the window. Pending events are then
    // handled before the reference picture is taken, so that a late layout or paint event does not
    // make it differ from later pictures.
    void SetUp() override {
        WindowTest::SetUp();
        QApplication::processEvents();
        startPicture = Picture();
    }

    // Repaints first so that the picture shows the present state. The deep copy keeps startPicture
    // apart from the chart's own image, which later repaints draw over.
    QImage Picture() const {
        Chart().Repaint();
        return Chart().OffscreenImage().copy();
    }

    // Goes through the real clipboard and replaces its content. Selecting everything first makes
    // the paste replace the old text instead of adding to it. The field keeps the focus, which
    // PressEnter depends on.
    void Paste(QLineEdit* field, const QString& text) const {
        QApplication::clipboard()->setText(text);
        FocusOn(field);
        field->selectAll();
        field->paste();
    }

    // The key goes to whichever widget has the focus, so a caller must have focused a field
    // before.
    void PressEnter() const { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); }

    // Sends one wheel event to the middle of the target. The delta is in eighths of a degree, 120
    // for a usual step, so 240 means two steps. sendEvent returns after the event has been
    // handled, so the event can live on the stack and the caller can check the result at once.
    void Wheel(QWidget* target, int angleDelta) const {
        const QPointF at(target->width() / 2.0, target->height() / 2.0);
        QWheelEvent event(at, target->mapToGlobal(at), QPoint(), QPoint(0, angleDelta), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(target, &event);
    }

    // Takes n from 1 to 6 and does not check it. SetFields relies on the order: 1 to 3 hold the
    // lower limits, 4 to 6 the upper ones.
    QLineEdit* Field(int n) const {
        QLineEdit* fields[] = {window->Control<QLineEdit>("E1"), window->Control<QLineEdit>("E2"), window->Control<QLineEdit>("E3"), window->Control<QLineEdit>("E4"), window->Control<QLineEdit>("E5"), window->Control<QLineEdit>("E6")};
        return fields[n - 1];
    }

    // Only fills in the texts. The tests press Enter afterwards to have them taken over.
    void SetFields(const QString& lower, const QString& upper) const {
        for (int n = 1; n <= 3; ++n) Field(n)->setText(lower);
        for (int n = 4; n <= 6; ++n) Field(n)->setText(upper);
    }

    // The chart's geometry never sees a limit that is not a number.
    void ExpectFiniteGeometry() const {
        const sampling::TChartRanges r = design::RangesOf(Chart());
        for (const double v : {r.xLow, r.xHigh, r.yUpperField, r.yLowerField, r.zLow, r.zHigh}) EXPECT_TRUE(std::isfinite(v)) << v;
        // Tests for unequal ends, not for low below high, because crossed limits such as 4 and -4
        // are a valid case here. What must not reach the chart is a range of zero width.
        EXPECT_NE(r.xLow, r.xHigh);
        EXPECT_NE(r.yUpperField, r.yLowerField);
        EXPECT_NE(r.zLow, r.zHigh);
        EXPECT_TRUE(std::isfinite(Chart().ZScale()));
        EXPECT_TRUE(std::isfinite(Chart().ZOffset()));
    }

    // A picture of the chart's size that shows a surface and holds only the
    // colours the design can give: background and cube greys (red = green,
    // blue not below), the gradation from fuchsia to yellow, and the maroon
    // mesh.
    void ExpectSanePicture() const {
        ExpectFiniteGeometry();
        const QImage image = Picture();
        ASSERT_EQ(image.size(), Chart().size());
        const QRgb background = qRgb(255, 255, 255);
        long drawn = 0;
        long strange = 0;
        for (int y = 0; y < image.height(); ++y) {
            // Reading the line as QRgb needs an image format with 32 bits per pixel.
            const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
            for (int x = 0; x < image.width(); ++x) {
                // Sets alpha to opaque so that the comparisons with qRgb values depend on the
                // colour alone.
                const QRgb p = line[x] | 0xff000000u;
                if (p == background) continue;
                ++drawn;
                const int r = qRed(p), g = qGreen(p), b = qBlue(p);
                const bool grey = r == g && b >= r;
                // Green and blue add up to 255 along the gradation, as in (255, 100, 155). The
                // difference of 1 allows for rounding of the two parts.
                const bool gradation = r == 255 && std::abs(g + b - 255) <= 1;
                const bool mesh = p == qRgb(128, 0, 0);
                if (!grey && !gradation && !mesh) ++strange;
            }
        }
        // Widened before the multiplication. At least one pixel in a hundred must differ from
        // white: a picture of 400 by 300 needs more than 1200.
        const long pixels = static_cast<long>(image.width()) * image.height();
        EXPECT_GT(drawn, pixels / 100) << "hardly anything drawn";
        EXPECT_EQ(strange, 0) << "pixels in colours the chart cannot give";
    }

    // Back to the design values: the start-up picture again, pixel for pixel.
    void ExpectRecovers() const {
        // Stopped first so that no timeout comes between restoring the values and taking the
        // picture.
        window->Control<QTimer>("Timer1")->stop();
        window->Control<TSpinEdit>("Rx1")->SetValue(design::ViewAngleX);
        window->Control<TSpinEdit>("Rx2")->SetValue(design::ViewAngleZ);
        // Worked out from the present chart height instead of a fixed number, as the start-up
        // picture depends on the size too.
        window->Control<TSpinEdit>("Rx3")->SetValue(design::MagnificationForHeight(Chart().Height()));
        window->Control<QLineEdit>("E7")->setText(design::Formula);
        window->Control<QAction>("M6")->trigger();
        FocusOn(window->Control<QLineEdit>("E7"));
        PressEnter();
        EXPECT_EQ(window->State().FormulaText, design::Formula.toStdString());
        // Compared inside EXPECT_TRUE, so a failure prints the message and not a dump of the image
        // objects.
        EXPECT_TRUE(Picture() == startPicture) << "the start-up picture did not come back";
    }

    QImage startPicture;
};

struct TextCase {
    const char* name;
    QString text;
};

// Built on the first call and kept, so the tests that walk through these texts share one set
// instead of building some 20 MB again.
const std::vector<TextCase>& HugeTexts() {
    static const std::vector<TextCase> cases{
        {"long sum", Repeated(QStringLiteral("SIN(X+Y)*Q+"))},
        {"open brackets", Repeated(QStringLiteral("("))},
        {"mixed brackets", Repeated(QStringLiteral("([|"))},
        {"blanks", Repeated(QStringLiteral(" "))},
        {"minus x power", Repeated(QStringLiteral("(-X^"))},
        {"letters Y", Repeated(QStringLiteral("Y"))},
        {"operators", Repeated(QStringLiteral("^~\\%#"))},
        {"digits and points", Repeated(QStringLiteral("9.9."))},
        {"function names", Repeated(QStringLiteral("GAMMA(TIME(F1(MCARLO("))},
        {"noise", Noise()},
    };
    return cases;
}

TEST_F(BadInputTest, MegabytePastedIntoTheFormulaField) {
    for (const TextCase& c : HugeTexts()) {
        SCOPED_TRACE(c.name);
        Paste(window->Control<QLineEdit>("E7"), c.text);
        // The field keeps the text up to its maximum length, in capitals.
        const int kept = window->Control<QLineEdit>("E7")->maxLength();
        // Makes sure the text is really cut; otherwise the checks on the kept part and on the hint
        // would have nothing to show.
        ASSERT_LT(kept, c.text.size());
        EXPECT_EQ(window->Control<QLineEdit>("E7")->text().size(), kept);
        EXPECT_TRUE(window->Control<QLineEdit>("E7")->text() == c.text.left(kept).toUpper());
        PressEnter();
        // The interpreter's text has one byte for each character of the field, blanks and stray
        // signs included.
        EXPECT_EQ(window->State().FormulaText.size(), static_cast<std::size_t>(window->Control<QLineEdit>("E7")->text().size()));
        // The cut is told, not silent.
        EXPECT_TRUE(window->HintMessage().startsWith(QStringLiteral("Das Formelfeld fasst höchstens 32767 Zeichen")))
            << window->HintMessage().toStdString();
        ExpectSanePicture();
    }
    ExpectRecovers();
}

// Unlike the formula field, the interval fields take the megabyte uncut. Each text goes into each
// of the six fields in turn, and the wheel is then turned down over the field and up over the
// chart, so both ways of changing limits start from the bad text.
TEST_F(BadInputTest, MegabytePastedIntoEachIntervalFieldThenWheel) {
    for (const TextCase& c : HugeTexts()) {
        for (int n = 1; n <= 6; ++n) {
            SCOPED_TRACE(std::string(c.name) + " in E" + std::to_string(n));
            Paste(Field(n), c.text);
            EXPECT_EQ(Field(n)->text().size(), c.text.size());  // the whole megabyte
            EXPECT_TRUE(Field(n)->text() == c.text);
            PressEnter();
            ExpectSanePicture();
            Wheel(Field(n), -QWheelEvent::DefaultDeltasPerStep);
            Wheel(window->Control<TPlot3D>("P3D1"), 240);
            ExpectSanePicture();
            // The wheel rewrote every field as a plain number.
            EXPECT_LT(Field(n)->text().size(), 400);
        }
        window->Control<QAction>("M6")->trigger();
    }
    ExpectRecovers();
}

// A character the code page lacks becomes one question mark for each UTF-16 unit, so the emoji
// gives two and the combining accent one of its own. The last case is the opposite check: these
// two characters have a place in the code page and arrive as the bytes C9 and B7.
TEST_F(BadInputTest, CharactersOutsideTheCodePageStartNothing) {
    struct Case {
        const char* name;
        QString typed;
        std::string reaches;  // the formula bytes the interpreter gets
    };
    const Case cases[] = {
        {"CJK", QStringLiteral("X+\u6570\u5b66"), "X+??"},
        {"emoji, two UTF-16 units", QStringLiteral("X*\U0001F600+1"), "X*??+1"},
        {"combining acute", QStringLiteral("X\u0301+1"), "X?+1"},
        {"right-to-left mark", QStringLiteral("\u200fX"), "?X"},
        {"replacement character", QStringLiteral("\ufffd"), "?"},
        {"e and middle dot keep their bytes", QStringLiteral("\u00c9\u00b7X"), "\xc9\xb7X"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        window->Control<QLineEdit>("E7")->setText(c.typed);
        FocusOn(window->Control<QLineEdit>("E7"));
        PressEnter();
        EXPECT_EQ(window->State().FormulaText, c.reaches);
        for (int n = 1; n <= 6; ++n) Field(n)->setText(c.typed);
        PressEnter();
        ExpectSanePicture();
        // Clears the bad limits for the next case without pressing Enter; the next Enter takes
        // them over.
        SetFields(QStringLiteral("-4"), QStringLiteral("4"));
    }
    ExpectRecovers();
}

// The string of controls holds 32 + 1 + 32 = 65 characters and begins with NUL. QString stores its
// length, so a NUL inside does not end it, and the size check after Enter shows that the way to
// the formula bytes does not stop there either.
TEST_F(BadInputTest, NulAndControlCharacters) {
    QString controls;
    for (char16_t c = 0; c < 32; ++c) controls += QChar(c);
    controls += QChar(0x7f);
    for (char16_t c = 0x80; c < 0xa0; ++c) controls += QChar(c);
    const QString texts[] = {
        QStringLiteral("X+") + QChar(0) + QStringLiteral("+1"),
        QString(QChar(0)),
        controls,
        QStringLiteral("SIN(X") + controls + QStringLiteral(")*Y"),
    };
    for (const QString& text : texts) {
        SCOPED_TRACE(text.toStdString());
        window->Control<QLineEdit>("E7")->setText(text);
        SetFields(text, text);
        FocusOn(window->Control<QLineEdit>("E7"));
        PressEnter();
        EXPECT_EQ(window->State().FormulaText.size(), static_cast<std::size_t>(window->Control<QLineEdit>("E7")->text().size()));
        ExpectSanePicture();
        Wheel(window->Control<TPlot3D>("P3D1"), QWheelEvent::DefaultDeltasPerStep);
        ExpectSanePicture();
    }
    ExpectRecovers();
}

TEST_F(BadInputTest, DegenerateAndNonFiniteLimits) {
    struct Case {
        const char* name;
        QString lower;
        QString upper;
    };
    // Written as 1 and 300 zeros because the formula language has no exponent part. The tiny width
    // case uses the next double after 1, and the subnormal one is 1e-321, below the smallest
    // normal double of about 2.2e-308.
    const QString huge = QStringLiteral("1") + QString(300, QChar(u'0'));
    const Case cases[] = {
        {"all six equal", QStringLiteral("1"), QStringLiteral("1")},
        {"all six zero", QStringLiteral("0"), QStringLiteral("0")},
        {"crossed", QStringLiteral("4"), QStringLiteral("-4")},
        {"1e300 below, 1e300 above", QStringLiteral("-") + huge, huge},
        {"1e300 both", huge, huge},
        {"infinite below", QStringLiteral("0-EXP(100)^4^4"), QStringLiteral("EXP(100)^4^4")},
        {"not a number", QStringLiteral("EXP(100)^4^4-EXP(100)^4^4"),
         QStringLiteral("EXP(100)^4^4-EXP(100)^4^4")},
        {"tiny width", QStringLiteral("1"), QStringLiteral("1.0000000000000002")},
        {"subnormal", QStringLiteral("0"), QStringLiteral("0.") + QString(320, QChar(u'0')) + "1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetFields(c.lower, c.upper);
        FocusOn(window->Control<QLineEdit>("E1"));
        PressEnter();
        ExpectSanePicture();
        for (QAction* zoom : {window->Control<QAction>("M7"), window->Control<QAction>("M8")}) {
            zoom->trigger();
            ExpectSanePicture();
        }
        // Turning and resizing redraw with the same limits.
        window->Control<TSpinEdit>("Rx1")->SetValue(30);
        window->Control<TSpinEdit>("Rx2")->SetValue(200);
        window->Control<TSpinEdit>("Rx3")->SetValue(2);
        ExpectSanePicture();
        // The angles go back for the next case, but the magnification of 2 stays until
        // ExpectRecovers.
        window->Control<TSpinEdit>("Rx1")->SetValue(design::ViewAngleX);
        window->Control<TSpinEdit>("Rx2")->SetValue(design::ViewAngleZ);
    }
    ExpectRecovers();
}

TEST_F(BadInputTest, MagnificationAtBothEnds) {
    window->Control<QCheckBox>("CB1")->click();  // the cube and the scales draw far out too
    window->Control<QCheckBox>("CB4")->click();
    for (const QString& typed : {QStringLiteral("0"), QStringLiteral("2"), QStringLiteral("999999999"),
                                 QStringLiteral("-5"), QStringLiteral("1e308")}) {
        SCOPED_TRACE(typed.toStdString());
        // Typed as text, so values outside the range go through the same path as user input. The
        // chart must end up between 0.001 and 3.0 for each of them. Only the image size is checked
        // after that, since a tiny surface may cover less than the one percent ExpectSanePicture
        // asks for.
        window->Control<TSpinEdit>("Rx3")->SetText(typed);
        EXPECT_GE(Chart().Magnification(), 0.001);
        EXPECT_LE(Chart().Magnification(), 3.0);
        Chart().Repaint();
        const QImage image = Chart().OffscreenImage();
        EXPECT_EQ(image.size(), Chart().size());
    }
    // A second click turns each box back. ExpectRecovers does not touch them, so this has to come
    // before it.
    window->Control<QCheckBox>("CB1")->click();
    window->Control<QCheckBox>("CB4")->click();
    ExpectRecovers();
}

TEST_F(BadInputTest, TenThousandWheelStepsInARow) {
    for (const int direction : {-1, 1}) {
        SCOPED_TRACE(direction);
        const int delta = direction * QWheelEvent::DefaultDeltasPerStep;
        // Even steps go to the formula field and odd ones to the chart, 2500 each per direction.
        // The second direction starts from wherever the first one ended. The cast gives both
        // branches the same pointer type.
        for (int i = 0; i < 5000; ++i) Wheel(i % 2 ? static_cast<QWidget*>(window->Control<TPlot3D>("P3D1")) : window->Control<QLineEdit>("E7"), delta);
        ExpectSanePicture();
        // Leaves room for any finite limit in plain digits: the largest double has 309 of them
        // before the point.
        for (int n = 1; n <= 6; ++n) EXPECT_LT(Field(n)->text().size(), 400);
    }
    ExpectRecovers();
}

}  // namespace
