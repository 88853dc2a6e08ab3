// SPDX-License-Identifier: GPL-3.0-or-later
// A formula read once and evaluated many times. Reading a text does not
// depend on any value, so its steps can be written down in the order in
// which the reader would take them and replayed for each X: every value,
// status code, store into P, read of P and Q and random draw comes out
// exactly as EvalFormula gives it. How the steps are written down (loads
// folded into the operators that take them, calls answered from their last
// argument) is the interpreter's own: detail/compiled_steps.h.
#pragma once

#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

#include "diagnosis.h"
#include "fktint.h"

namespace fktint {

class CompiledFormula;

// Normalises and reads text once. Writes no program-wide state.
CompiledFormula Compile(std::string_view text);

// What EvalFormula(text, x) gives for the compiled text, with the same
// effects on CalcError, ParamP and the random generator.
double Evaluate(const CompiledFormula& formula, double x);

// The points of a grid column, X fixed and P given per point: the same as
// setting ParamP to ps[k], then values[k] = Evaluate(formula, x) and
// statuses[k] = CalcError, for k in order, and it leaves CalcError, ParamP
// and the random generator as that would. The three spans have one size.
void EvaluateColumn(const CompiledFormula& formula, double x, std::span<const double> ps, std::span<double> values,
                    std::span<CalcStatus> statuses);

namespace detail {
struct Step;
struct CallMemo;
}  // namespace detail

class CompiledFormula {
public:
    CompiledFormula();  // the empty text: 0 with status Unreadable
    CompiledFormula(const CompiledFormula&);
    CompiledFormula(CompiledFormula&&) noexcept;
    CompiledFormula& operator=(const CompiledFormula&);
    CompiledFormula& operator=(CompiledFormula&&) noexcept;
    ~CompiledFormula();

    std::size_t StepCount() const;

    // Whether EvaluateColumn runs each step over all points of the column at
    // once. Formulas whose effects cross points (random draws, stored texts,
    // a store into P) are evaluated point by point.
    bool ByColumn() const { return byColumn_; }

private:
    friend CompiledFormula Compile(std::string_view text);
    friend double Evaluate(const CompiledFormula& formula, double x);
    friend void EvaluateColumn(const CompiledFormula& formula, double x, std::span<const double> ps,
                               std::span<double> values, std::span<CalcStatus> statuses);
    friend const ReadingReport& Reading(const CompiledFormula& formula);

    std::vector<detail::Step> steps_;  // none for the empty text
    std::size_t stackSize_ = 0;
    bool byColumn_ = false;
    bool spendsAllowance_ = false;  // a power, root or product loop
    // A sampling walks down a column with X fixed, so a function of X alone
    // meets the same argument again and again. Not part of the value.
    mutable std::vector<detail::CallMemo> memos_;
    // How far the text was read; from the same reading as the steps.
    ReadingReport reading_{.firstError = Cause::EmptyText, .errorAt = {}};
};

}  // namespace fktint
