// SPDX-License-Identifier: GPL-3.0-or-later
// The spin edit's rules: value kept as text, reading without bounds, setting
// with bounds, typed-key filter, stepping and the bounds on leaving.
#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QClipboard>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QLineEdit>
#include <QLocale>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>
#include <string>

#include "TSpinEdit.h"

namespace {

// Exercises TSpinEdit as a widget without a window, mostly through tables of cases. A Spec holds
// the settings of one edit, Make turns it into a live edit with a starting text, and the tests
// then set values, send keys or send focus events and compare text, value and the number of
// Changed signals. Tests on the SpinEditLocale fixture run once per locale and translate their
// texts with Localised; the plain tests expect a decimal point and so need the C locale, which the
// fixture puts back after itself.
struct Spec {
    TSpinValueType type;
    double min;
    double max;
    int decimals;
    double increment;
};

constexpr Spec kAngle{TSpinValueType::vtInteger, 0, 360, 0, 1};
constexpr Spec kSize{TSpinValueType::vtFloat, 0, 2, 2, 0.02};
constexpr Spec kQ{TSpinValueType::vtFloat, -10, 10, 2, 0.01};
constexpr Spec kGradation{TSpinValueType::vtFloat, 0, 9.9, 1, 0.1};
// The minimum has a fraction although the edit holds integers, so text that is no number must read
// as 1, not 1.7.
constexpr Spec kOddMin{TSpinValueType::vtInteger, 1.7, 20, 0, 1};
// Equal bounds switch clamping off: 5 stays 5.00 here instead of becoming 0.00.
constexpr Spec kUnbounded{TSpinValueType::vtFloat, 0, 0, 2, 1};

// The text comes last and goes in as it is: SetText does not apply the bounds, so a test can start
// from "500" in an edit that ends at 360. The caller owns the edit, which has no parent.
std::unique_ptr<TSpinEdit> Make(const Spec& s, const QString& text = {}) {
    auto e = std::make_unique<TSpinEdit>(s.type);
    e->SetMinValue(s.min);
    e->SetMaxValue(s.max);
    e->SetDecimals(s.decimals);
    e->SetIncrement(s.increment);
    e->SetText(text);
    return e;
}

// The tables run under the C locale and under German, the users' own, where
// the decimal separator is a comma: there every point of a row's texts is a
// comma and every comma a point.
class SpinEditLocale : public testing::TestWithParam<QLocale::Language> {
protected:
    // The default locale reaches only QLocale objects made after this call, so it is set before a
    // test builds its edit.
    void SetUp() override { QLocale::setDefault(QLocale(GetParam(), QLocale::AnyTerritory)); }
    // The default is shared by the whole process; left at German, the tests outside this fixture
    // would meet commas where they expect points.
    void TearDown() override { QLocale::setDefault(QLocale::c()); }

    // Swaps both marks in a single pass, so a character already changed is not changed back: under
    // German "1.5,2" becomes "1,5.2". Under the C locale the text is returned untouched.
    static std::string Localised(const char* text) {
        std::string s = text;
        if (QLocale().decimalPoint() != QStringLiteral(",")) return s;
        for (char& c : s) c = c == '.' ? ',' : c == ',' ? '.' : c;
        return s;
    }
};

INSTANTIATE_TEST_SUITE_P(Locales, SpinEditLocale, testing::Values(QLocale::C, QLocale::German),
                         [](const testing::TestParamInfo<QLocale::Language>& row) {
                             return QLocale::languageToString(row.param).toStdString();
                         });

struct ReadCase {
    const char* name;
    Spec spec;
    const char* text;
    double value;
};

// A failed read shows as the minimum. The kQ rows make this visible, because their minimum of -10
// cannot be mistaken for a parsed 0. Bounds play no part in reading: "400" gives 400 although
// kAngle ends at 360, and "1.5e1" gives 15 although kQ ends at 10.
TEST_P(SpinEditLocale, TextToValueWithoutBounds) {
    const ReadCase cases[] = {
        {"plain integer", kAngle, "115", 115},
        {"integer above the maximum is read as typed", kAngle, "400", 400},
        {"integer below the minimum is read as typed", kAngle, "-5", -5},
        {"integer with plus sign", kAngle, "+7", 7},
        {"integer with surrounding blanks", kAngle, " 12 ", 12},
        {"letters read as minimum", kAngle, "abc", 0},
        {"empty reads as minimum", kAngle, "", 0},
        {"lone sign reads as minimum", kAngle, "-", 0},
        {"decimal in an integer edit is no integer", kAngle, "1.5", 0},
        {"integer minimum's whole part", kOddMin, "x", 1},
        {"integer beyond 32 bits is no integer", kOddMin, "99999999999", 1},
        {"float with separator", kQ, "1.25", 1.25},
        {"float with exponent", kQ, "1.5e1", 15},
        {"float with signed exponent", kQ, "25E-1", 2.5},
        {"float leading separator", kQ, ".5", 0.5},
        {"float trailing separator", kQ, "-3.", -3},
        {"float empty reads as minimum", kQ, "", -10},
        {"float, the other mark is a separator too", kQ, "1,5", 1.5},
        {"float, the other mark leading", kQ, ",25", 0.25},
        {"float with both marks is no number", kQ, "1.5,2", -10},
        {"float, two of the other mark is no number", kQ, "1,5,2", -10},
        {"integer takes neither mark", kAngle, "1,5", 0},
        {"float two signs", kQ, "--1", -10},
        {"float sign in the middle", kQ, "1+2", -10},
        {"float infinity text is no number", kQ, "inf", -10},
        {"float above the maximum is read as typed", kSize, "3", 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto e = Make(c.spec, QString::fromStdString(Localised(c.text)));
        EXPECT_DOUBLE_EQ(e->Value(), c.value);
    }
}

struct SetCase {
    const char* name;
    Spec spec;
    double value;
    const char* text;
};

TEST_P(SpinEditLocale, ValueIsBoundedThenWritten) {
    const SetCase cases[] = {
        {"integer rounds", kAngle, 115.6, "116"},
        {"integer half to even down", kAngle, 116.5, "116"},
        {"integer half to even up", kAngle, 115.5, "116"},
        {"integer above maximum", kAngle, 400, "360"},
        {"integer below minimum", kAngle, -3, "0"},
        {"float two decimals", kSize, 653.0 / 540.0 * 1.1, "1.33"},
        {"float above maximum", kSize, 5, "2.00"},
        {"float one decimal", kGradation, 8, "8.0"},
        {"float negative", kQ, -9.9, "-9.90"},
        {"float below minimum", kQ, -10.1, "-10.00"},
        {"tiny negative is zero without sign", kQ, -0.001, "0.00"},
        {"equal bounds do not clamp", kUnbounded, 5, "5.00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto e = Make(c.spec);
        e->SetValue(c.value);
        EXPECT_EQ(e->text().toStdString(), Localised(c.text));
    }
}

TEST(SpinEditSet, ChangedOnlyWhenTheTextChanges) {
    auto e = Make(kQ, "1.00");
    // Attached after Make, so the starting text is not counted as a change.
    QSignalSpy spy(e.get(), &TSpinEdit::Changed);
    e->SetValue(1.0);
    EXPECT_EQ(spy.count(), 0);
    // With two decimals 1.001 is again "1.00", and the signal follows the text, not the number
    // passed in.
    e->SetValue(1.001);  // shows the same text
    EXPECT_EQ(spy.count(), 0);
    e->SetValue(0.0);
    EXPECT_EQ(spy.count(), 1);
    EXPECT_EQ(e->text(), QString("0.00"));
}

// From 1.10, one step up and two down run 1.12, 1.10, 1.08, with one signal for each step.
TEST(SpinEditStep, ArrowKeysAndStepsAddTheIncrementWithinBounds) {
    auto e = Make(kSize, "1.10");
    QSignalSpy spy(e.get(), &TSpinEdit::Changed);
    QTest::keyClick(e.get(), Qt::Key_Up);
    EXPECT_EQ(e->text(), QString("1.12"));
    QTest::keyClick(e.get(), Qt::Key_Down);
    QTest::keyClick(e.get(), Qt::Key_Down);
    EXPECT_EQ(e->text(), QString("1.08"));
    EXPECT_EQ(spy.count(), 3);
    // 1.99 + 0.02 would be 2.01, so this step is cut to the maximum of 2.
    e->SetText("1.99");
    e->stepBy(1);
    EXPECT_EQ(e->text(), QString("2.00"));
    e->stepBy(1);  // stays at the maximum, no change raised
    EXPECT_EQ(e->text(), QString("2.00"));
    QTest::keyClick(e.get(), Qt::Key_PageUp);  // only the arrow keys step
    EXPECT_EQ(e->text(), QString("2.00"));
}

// The step starts from the typed number, not from the nearest bound: 500 - 1 = 499 is then clamped
// to 360. Clamping first would give 359.
TEST(SpinEditStep, StepFromATypedOutOfRangeValueClamps) {
    auto e = Make(kAngle, "500");
    e->stepBy(-1);
    EXPECT_EQ(e->text(), QString("360"));
}

struct TypeCase {
    const char* name;
    Spec spec;
    const char* keys;
    const char* text;
};

// Characters are filtered one at a time by kind, not by whether the whole text is a number. That
// is why "-+4" gets in, although it cannot be read as a value. Under German the row "1, 5" is
// typed as "1. 5" and must leave "1.5".
TEST_P(SpinEditLocale, OnlyNumberCharactersGetIn) {
    const TypeCase cases[] = {
        {"integer drops letters and separator", kAngle, "1a2.3", "123"},
        {"integer keeps signs", kAngle, "-+4", "-+4"},
        {"float keeps separator and exponent", kQ, "1.5e2", "1.5e2"},
        {"float keeps the other mark, drops the blank", kQ, "1, 5", "1,5"},
        {"integer drops the other mark", kAngle, "1,5", "15"},
        {"float drops other letters", kQ, "2x", "2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto e = Make(c.spec);
        QSignalSpy spy(e.get(), &TSpinEdit::Changed);
        QTest::keyClicks(e.get(), QString::fromStdString(Localised(c.keys)));
        EXPECT_EQ(e->text().toStdString(), Localised(c.text));
        // The edit starts empty, so the length of its text equals the number of keys accepted; a
        // dropped key must not raise a signal.
        EXPECT_EQ(spy.count(), e->text().size());  // one change per accepted key
    }
}

TEST(SpinEditTyping, BoundsApplyWhenTheFocusLeaves) {
    auto e = Make(kSize, "");
    QTest::keyClicks(e.get(), "3");
    EXPECT_DOUBLE_EQ(e->Value(), 3.0);  // read as typed while editing
    // The edit is never shown and has no real focus to lose, so the event is built here and sent
    // to it directly.
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(e.get(), &out);
    EXPECT_EQ(e->text(), QString("2.00"));
}

// "abc" counts as the minimum when read, but leaving must not write that 0.00 over it. "1.5" lies
// within 0 to 2 and is not rewritten as "1.50" either.
TEST(SpinEditTyping, LeavingWithANonNumberOrAValueInsideKeepsTheText) {
    for (const char* text : {"abc", "1.5"}) {
        SCOPED_TRACE(text);
        auto e = Make(kSize, text);
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(e.get(), &out);
        EXPECT_EQ(e->text(), QString(text));
    }
}

TEST(SpinEditLocked, TextCannotBeTypedCutOrPastedButSteps) {
    // The unlocked edit is the control: it shows that the clipboard and the paste key work here,
    // so the paste refused further down is due to the lock.
    QGuiApplication::clipboard()->setText("7");
    auto open = Make(Spec{TSpinValueType::vtInteger, 1, 20, 0, 1}, "10");
    open->findChild<QLineEdit*>()->selectAll();
    QTest::keySequence(open.get(), QKeySequence::Paste);
    ASSERT_EQ(open->text(), QString("7"));  // an ordinary edit takes the paste

    auto e = Make(Spec{TSpinValueType::vtInteger, 1, 20, 0, 1}, "10");
    e->SetEditorEnabled(false);
    QTest::keyClicks(e.get(), "5");
    QTest::keyClick(e.get(), Qt::Key_Backspace);
    // Cut needs a selection to act on; without one it would leave the text alone even in an
    // unlocked edit.
    e->findChild<QLineEdit*>()->selectAll();
    QTest::keySequence(e.get(), QKeySequence::Cut);
    QTest::keySequence(e.get(), QKeySequence::Paste);
    EXPECT_EQ(e->text(), QString("10"));
    // The lock covers editing only, so the arrow key and stepBy still change the value.
    QTest::keyClick(e.get(), Qt::Key_Up);
    EXPECT_EQ(e->text(), QString("11"));
    e->stepBy(-1);
    EXPECT_EQ(e->text(), QString("10"));
}

// Screen readers ask Qt's bridge for the value and the range.
TEST(SpinEditAccessible, ReportsValueMinimumAndMaximum) {
    // The value reported must match what Value() reads, including text with the other decimal mark
    // ("1,25" is 1.25 under the C locale) and the minimum for text that is no number. The range
    // comes from the Spec unchanged.
    struct Case {
        const char* name;
        Spec spec;
        const char* text;
        double value;
    };
    const Case cases[] = {
        {.name = "angle", .spec = kAngle, .text = "115", .value = 115},
        {.name = "Q with a point", .spec = kQ, .text = "-2.5", .value = -2.5},
        {.name = "Q with a comma", .spec = kQ, .text = "1,25", .value = 1.25},
        {.name = "no number reads as the minimum", .spec = kGradation, .text = "x", .value = 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto e = Make(c.spec, c.text);
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(e.get());
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->role(), QAccessible::SpinBox);
        QAccessibleValueInterface* v = a->valueInterface();
        ASSERT_NE(v, nullptr);
        EXPECT_DOUBLE_EQ(v->currentValue().toDouble(), c.value);
        EXPECT_DOUBLE_EQ(v->minimumValue().toDouble(), c.spec.min);
        EXPECT_DOUBLE_EQ(v->maximumValue().toDouble(), c.spec.max);
    }
}

TEST(SpinEditAccessible, SettingThroughTheBridgeKeepsTheBounds) {
    auto e = Make(kSize, "1.10");
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(e.get());
    ASSERT_NE(a, nullptr);
    QSignalSpy spy(e.get(), &TSpinEdit::Changed);
    // A value from outside takes the same path as SetValue in effect: 5 is clamped to 2.00 and
    // raises one signal.
    a->valueInterface()->setCurrentValue(5.0);
    EXPECT_EQ(e->text(), QString("2.00"));
    EXPECT_EQ(spy.count(), 1);
}

}  // namespace
