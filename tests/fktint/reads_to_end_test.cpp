// SPDX-License-Identifier: GPL-3.0-or-later
// The check that a formula is read to its last character, on formulas whose
// reading is known from the reader's rules.
#include <gtest/gtest.h>

#include "reads_to_end.h"

namespace {

struct ReadCase {
    const char* name;
    const char* text;
    bool readsToEnd;
};

TEST(ReadsToEnd, TellsFormulasReadWholeFromThoseCutShort) {
    const ReadCase cases[] = {
        {"plain", "SIN(X)*X", true},
        {"leading minus", "-X^2", true},
        {"store into P", "LOG(X;2)", true},
        {"P read after a store", "X;3+P", true},
        {"absolute value bars", "|X|-|(P)|", true},
        {"random draws", "MCARLO(0)*X", true},
        {"stray closing bracket", "X)+1", false},
        {"stray bar", "X|", false},
        {"last character never an operator", "X+1*", false},
        {"unreadable character at the end", "2X", false},
        {"unknown name", "QQ(X)", false},
        {"unclosed function", "SIN(X", false},
        {"empty text", "", false},
    };
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(fktint_test::ReadsToEnd(c.text, 0.7, -1.3, 0.5), c.readsToEnd);
    }
}

}  // namespace
