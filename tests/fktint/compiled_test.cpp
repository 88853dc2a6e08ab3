// SPDX-License-Identifier: GPL-3.0-or-later
// The compiled form against EvalFormula: the same values (bit for bit), the
// same status after each evaluation, the same stores into P and the same
// random draws.
#include <cmath>
#include <cstddef>
#include <limits>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "compiled.h"
#include "differential.h"
#include "eval_case.h"
#include "formula_generator.h"

namespace {

using fktint_test::Inputs;
using fktint_test::Outcome;

std::string Describe(const Outcome& o) {
    return std::to_string(o.value) + " status " + std::to_string(o.status) + " P " + std::to_string(o.pAfter) +
           " draw " + std::to_string(o.nextDraw);
}

void ExpectSameRoads(const std::string& text, const std::vector<Inputs>& inputs) {
    const fktint::CompiledFormula f = fktint::Compile(text);
    for (const Inputs& in : inputs) {
        const Outcome direct = fktint_test::Direct(text, in);
        const Outcome compiled = fktint_test::Compiled(f, in);
        ASSERT_TRUE(direct == compiled) << "\"" << text << "\" at X " << in.x << " P " << in.p << " Q " << in.q
                                        << ": direct " << Describe(direct) << ", compiled " << Describe(compiled);
    }
}

using CompiledFormula = fktint_test::InterpreterTest;

// Formulas whose reading writes status codes between computations, stores
// into P and reads it back, draws at random, or ends early.
const std::vector<std::string>& TrickyTexts() {
    static const std::vector<std::string> texts = {
        "", "   ", "2+3*4", "2^3^2", "X*--X", "X*+2", "2X+1", "X)+1", "X+1*", "(X+1]*2", "X=1",
        "P;5+P", "X;3+P", "LOG(X;1+1)", "LOG(8;2)", "BETA(X;3)", "INT(X)+X^2", "X^2+INT(X)",
        "LN(0)+INT(2.5)", "SGN(LN(0))", "BESSJ0(LN(0))", "X*+5~2", "1/0+X^2", "2^40+4\\2", "1.2.3",
        std::string(400, '9'), "0-" + std::string(400, '9') + "+X", "MCARLO(0)+MCARLO(6)*MCARLO(0.5)",
        "F1(X)+F2(X)+F3(X)+F4(X)+F5(X)", "PH+1", "KX+1", "\xC9*X", "3\xB7X", "[X]+|X|", "-X^2", "(-X^2)",
        "E*SIN(X)", "X*SIN", "IN(1)+2", "S(X)", "SN(X)+CN(X)+DN(X)", "TIME(X*1000)", "Y+P", "X;Q;P",
        std::string(300, '(') + "X+1", std::string(300, '[') + "SIN(" + std::string(300, '|') + "X",
        "X~X", "5~100000000000000000000", "X^2147483646", "0.5^2000000000", "(0-X)^21",
        // Loads folded into the operators that take them.
        "X*X+(P)*(P)", "X^2-(P)^2", "LN(P)+X^2", "LN(P)+(P)^2", "0-X", "1/X", "Q-X", "X/Q", "2/(P)",
        "-2*X", "2--X", "X*X^2", "P;3+P*P", "1E9*X*X", "X-Q+P*Q-X/P", "(P;X)*(P)", "PI-X·X",
        // The loops' work is shared by the whole evaluation.
        "(X+1)~X+(X+1)~X", "(1+X/10000000)^8000000-(1+X/10000000)^8000000", "X~(X-1)+(1-X/10000000)^8000000",
        "(1+X/10000000)^8000000+X~(X-1)", "F2(X)+(X+1)~X*(1+P/9999999)^9999999",
    };
    return texts;
}

TEST_F(CompiledFormula, TrickyFormulas) {
    const std::vector<Inputs> inputs = {{0, 0, 0}, {1.5, 2, 0.5}, {-3, -1, 2}, {1, 1, 1}, {20000, 3, -0.5}};
    for (const bool userFunctions : {false, true}) {
        fktint_test::SetUserFunctions(userFunctions);
        for (const std::string& t : TrickyTexts()) ExpectSameRoads(t, inputs);
    }
}

// A call of a function of its argument alone is answered from its last call
// when the argument repeats, as it does down a column of the grid. What came
// before may have left another status; the repeat must write exactly what
// the call writes (nothing, its own code, or 0 from the special functions).
TEST_F(CompiledFormula, RepeatedArgumentsBetweenChangingStatus) {
    const std::vector<std::string> texts = {
        "LN(P)+SIN(X)", "SIN(X)+LN(P)", "LN(P)+SIN(X)^2", "LN(P)+INT(X)^2", "INT(P)+SQRT(X)^2",
        "LN(P)+BESSJ0(X)^2", "LN(P)+GAMMA(X)", "GAMMA(X)+LN(P)", "LN(X)+LN(P)^2", "TANH(X)+1/P",
        "COSH(X)*LN(P)", "SIN(X)+SIN(X)+SIN(P)", "SIN(X;P)+SIN(P)", "SIN(P;X)+SIN(P)", "SQRT(Q)+X/P",
    };
    std::vector<Inputs> inputs;
    for (const double x : {1.5, 0.0, -2.0, 60.0, -0.0}) {
        for (const double p : {1.0, -1.0, 0.0, 2.5, 1.0, -3.0}) inputs.push_back({x, p, p / 2});
    }
    for (const std::string& t : texts) ExpectSameRoads(t, inputs);
}

// A smaller version of the large run under tools/ (differential_check).
TEST_F(CompiledFormula, RandomCorpus) {
    fktint_test::FormulaGenerator gen(20240615);
    for (int i = 0; i < 20000; ++i) {
        fktint_test::SetUserFunctions(i % 5 == 0);
        const std::string text = gen.Next();
        std::vector<Inputs> inputs;
        for (int k = 0; k < 3; ++k) inputs.push_back({gen.Value(), gen.Value(), gen.Value()});
        // X once more with other P and Q: remembered calls meet their argument again.
        inputs.push_back({inputs[0].x, gen.Value(), gen.Value()});
        ExpectSameRoads(text, inputs);
    }
}

// ---- A column at a time --------------------------------------------------

std::string DescribeColumn(const fktint_test::ColumnOutcome& o) {
    std::ostringstream text;
    for (std::size_t k = 0; k < o.values.size(); ++k) text << ' ' << o.values[k] << '/' << o.statuses[k];
    text << "; P after " << o.pAfter << ", draw " << o.nextDraw;
    return text.str();
}

void ExpectSameColumn(const std::string& text, const fktint::CompiledFormula& f, double x, double q,
                      const std::vector<double>& ps) {
    const fktint_test::ColumnOutcome direct = fktint_test::DirectColumn(text, x, q, ps);
    const fktint_test::ColumnOutcome column = fktint_test::CompiledColumn(f, x, q, ps);
    ASSERT_TRUE(direct == column) << "\"" << text << "\" at X " << x << " Q " << q << ": point by point"
                                  << DescribeColumn(direct) << ", column" << DescribeColumn(column);
}

// Whatever crosses from one point to the next keeps the point road: random
// draws, stored texts (they may draw or store), a store into P. So does a
// formula whose stack is too deep for the column's rows; loads folded into
// their operators take no place there.
TEST_F(CompiledFormula, ColumnRoadOnlyWhereNoEffectCrossesPoints) {
    std::string deep = "P";
    std::string folded = "X";
    for (int k = 0; k < 40; ++k) {
        deep = "P+(" + deep + ")";
        folded = "X+(" + folded + ")";
    }
    const std::vector<std::pair<std::string, bool>> cases = {
        {"X*(P)/4", true},
        {"SIN(X+(P)+Q)*X", true},
        {"LOG(X)+WP(2)+EXPP(1)+BETA(X)", true},  // read P: each lane its own
        {"SN(X)+CN(X)+DN(X)", true},
        {"X^3+X\\2+X~2+(P)^X", true},  // loops: each lane its own allowance
        {"TIME(X*1000)+R+[X]+INT(P)", true},
        {"MCARLO(0)+X", false},
        {"X+F1(X)", false},
        {"F5(X)*0", false},
        {"X;3+P", false},
        {"", false},
        {deep, false},
        {folded, true},
    };
    for (const auto& [text, byColumn] : cases) EXPECT_EQ(fktint::Compile(text).ByColumn(), byColumn) << text;
}

// The column road against EvalFormula point by point, over formulas where
// lanes part ways: some fail and others not, a status written on some lanes
// is read by a later square or power, loops spend each lane's allowance.
TEST_F(CompiledFormula, ColumnEqualsPointByPoint) {
    std::vector<std::string> texts = TrickyTexts();
    const std::vector<std::string> more = {
        "X/(P)", "(P)/X", "1/(P)", "Q/(P)", "(P)*1E9*(P)", "(P)-X", "X-(P)", "Q-(P)", "(P)+1E308*(P)",
        "LN(P)+(P)^2", "(P)^2+LN(P)", "LN(P)+X^2", "SQRT(P)+SGN(X)^2", "INT(P)+SGN(P)", "TANH(P*30)*X",
        "(P)^X", "X^(P)", "(P)~3", "(1+(P)/10000000)^8000000", "(P)\\3", "LOG(X)+WP(P)+EXPP(X)+BETA(P)",
        "SIN(X)*COS(P)+SIN(X)", "LN(X)+LN(P)*0", "|P|+[P]-R", "X%(P)+(P)&X+(P)#X+(P)<X+(P)>X",
        "GAMMA(P)+GAMMA(X)", "SQR(P)+SQR(X)", "EXP(0-(X*X+(P)*(P))/4)*4", "(P)*(P)*(P)*(P)*(P)*1E5",
    };
    texts.insert(texts.end(), more.begin(), more.end());
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const std::vector<double> ps = {0, -0.0, 1, -1, 2.5, nan, inf, -inf, 1e10, -1e10, 1e300, 1e-300, 0.5, 3, 1};
    std::vector<double> longColumn;  // more points than one pass of lanes
    for (int k = 0; k < 150; ++k) longColumn.push_back((k - 75) * 0.37);
    for (const bool userFunctions : {false, true}) {
        fktint_test::SetUserFunctions(userFunctions);
        for (const std::string& t : texts) {
            const fktint::CompiledFormula f = fktint::Compile(t);
            for (const double x : {0.0, 1.5, -3.0, 1e10, nan, -0.0}) {
                for (const double q : {0.0, 0.5}) ExpectSameColumn(t, f, x, q, ps);
            }
            ExpectSameColumn(t, f, 2.0, 0.25, longColumn);
            ExpectSameColumn(t, f, 2.0, 0.25, {});
        }
    }
}

TEST_F(CompiledFormula, RandomCorpusByColumn) {
    fktint_test::FormulaGenerator gen(20261216);
    for (int i = 0; i < 5000; ++i) {
        fktint_test::SetUserFunctions(i % 5 == 0);
        const std::string text = gen.Next();
        std::vector<double> ps;
        for (int k = 0; k < 7; ++k) ps.push_back(gen.Value());
        ExpectSameColumn(text, fktint::Compile(text), gen.Value(), gen.Value(), ps);
    }
}

TEST_F(CompiledFormula, CompilingWritesNoState) {
    fktint::CalcError = fktint::CalcStatus::StepFunction;
    fktint::ParamP = 5;
    const fktint::CompiledFormula f = fktint::Compile("X;2+MCARLO(0)+Z");
    EXPECT_EQ(fktint::CalcError, fktint::CalcStatus::StepFunction);
    EXPECT_EQ(fktint::ParamP, 5);
    EXPECT_GT(f.StepCount(), 0u);
}

TEST_F(CompiledFormula, ReadOnceEvaluateMany) {
    const fktint::CompiledFormula f = fktint::Compile("SIN(X+(P))*X");
    const fktint::CompiledFormula g = fktint::Compile("SIN(X+Y)*X");
    for (double x = -4; x <= 4; x += 0.25) {
        fktint::ParamP = x / 2;
        EXPECT_EQ(fktint::Evaluate(f, x), std::sin(x + x / 2) * x);
        EXPECT_EQ(fktint::CalcError, fktint::CalcStatus::Ok);
        // An unreplaced Y ends the argument and the formula: SIN(X), status 1.
        EXPECT_EQ(fktint::Evaluate(g, x), std::sin(x));
        EXPECT_EQ(fktint::CalcError, fktint::CalcStatus::Unreadable);
    }
}

TEST_F(CompiledFormula, DefaultIsTheEmptyText) {
    const fktint::CompiledFormula f;
    EXPECT_EQ(fktint::Evaluate(f, 2), 0);
    EXPECT_EQ(fktint::CalcError, fktint::CalcStatus::Unreadable);
}

}  // namespace
