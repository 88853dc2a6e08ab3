// SPDX-License-Identifier: GPL-3.0-or-later
// The caption names Q only where the formula does.
#include <gtest/gtest.h>

#include <QString>

#include "Caption.h"

namespace {

// Q counts when no other letter touches it: a digit before it, as in 2Q, is allowed, while SQ and
// QX are other names.
TEST(Caption, QIsNamedOnlyWhereTheFormulaNamesIt) {
    struct Case {
        const char* name;
        const char* formula;
        bool namesQ;
    };
    const Case cases[] = {
        {"Alone", "Q", true},
        {"InAProduct", "X*Q", true},
        {"AfterADigit", "2Q+X", true},
        {"LowerCase", "sin(x+q)", true},
        {"InAFunctionsArgument", "BESSJ0(Q)", true},
        {"LetterOfSqrt", "SQRT(X)", false},
        {"LetterOfAName", "SQ+QX", false},
        {"NoneAtAll", "X*Y", false},
        {"Empty", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(picture::FormulaNamesQ(QString::fromLatin1(c.formula)), c.namesQ);
        // Looks only for the start of the number, so the way 1.5 is written stays open.
        EXPECT_EQ(picture::CaptionText(QString::fromLatin1(c.formula), 1.5).contains(QStringLiteral("Q = 1")), c.namesQ);
    }
    // Spaces around the formula are trimmed.
    EXPECT_EQ(picture::CaptionText(QStringLiteral(" X*Y "), 0), QStringLiteral("F(X,Y) = X*Y"));
}

}  // namespace
