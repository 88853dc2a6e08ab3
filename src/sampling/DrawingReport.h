// SPDX-License-Identifier: GPL-3.0-or-later
// The explanation of a drawing in words a pupil understands: how far the
// formula was read, and which points failed, how and with what value. Built
// after the sampling from what it recorded, never during it. No widgets:
// fplot3d-eval uses the same sentences. Each is also a texts::TPhrase, for
// the window to show in its language.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Phrase.h"
#include "TMatrix.h"
#include "diagnosis.h"
#include "sampling.h"

namespace diagnosis {

// An explanation of a formula's SampledFormula, in positions of the formula.
fktint::Explanation ToFormulaPositions(std::string_view formula, fktint::Explanation e);

// Points that failed in the same way: same status, the same step.
struct TFailureGroup {
    fktint::StatusReport step;  // at the group's first point; positions in the formula
    int count = 0;
    std::size_t firstPoint = 0;  // index into the TSampleRecord
    double x = 0, y = 0;         // the first point
    double raw = 0;              // the formula's value there
    double drawn = 0;            // the chart's value there, clipped to the z interval
    bool sameValue = true;       // every point of the group has the first point's raw value
};

// Points whose own value (status 0 or 3) the z interval cut.
struct TCutValues {
    int above = 0, below = 0;
    double zHigh = 0, zLow = 0;        // where they were cut
    double largest = 0, smallest = 0;  // the values cut at each end
};

// What the window drew with besides the formula: the six fields (when
// known, an interval that is upside down is named) and whether undefined
// points are left out (when not, the hint offers it).
struct TDrawingOptions {
    std::optional<sampling::TFieldValues> fields;
    bool gaps = false;
};

struct TDrawingReport {
    std::string formula;  // the formula as typed (interpreter bytes, Y not replaced)
    fktint::ReadingReport reading;  // positions in formula
    int allPoints = 0;              // the grid's points: N x N
    std::array<int, 5> pointsWithStatus{};
    std::vector<TFailureGroup> failures;  // statuses 1, 2 and 4; most points first
    TCutValues cut;
    TDrawingOptions options;

    // Nothing to tell: read to its end, no point with status 1, 2 or 4 (3 is
    // no warning), no value cut, no interval upside down.
    bool Clean() const;
};

// Explains each point the sampling left with status 1, 2 or 4, through the
// direct road, keeping every program-wide value as the drawing left it;
// counts the values the z interval cut.
TDrawingReport Diagnose(std::string_view formula, const sampling::TSampleRecord& record, const TMatrix& grid,
                        const TDrawingOptions& options = {});

// The window's message (UTF-8, German); empty for a clean drawing.
std::string Message(const TDrawingReport& report);
texts::TPhrase MessagePhrase(const TDrawingReport& report);
// Its gist in one short sentence, for little room: what to change where a
// change is known (the mended formula, an option to switch on, the interval
// to turn round), else what went wrong.
std::string Headline(const TDrawingReport& report);
texts::TPhrase HeadlinePhrase(const TDrawingReport& report);

// What to change in a formula that was not read to its end, from its text
// alone: a missing operator, "E^", a leading "Z=" or "F(X,Y)=", "X²".
// Empty where no change is known.
std::string Suggestion(std::string_view formula, const fktint::ReadingReport& reading);
texts::TPhrase SuggestionPhrase(std::string_view formula, const fktint::ReadingReport& reading);

// The sentences for one evaluation of formula (fplot3d-eval --explain),
// positions in formula; empty when it was read to its end with status 0 or 3.
std::string ExplainEvaluation(std::string_view formula, const fktint::Explanation& e);
texts::TPhrase EvaluationPhrase(std::string_view formula, const fktint::Explanation& e);

}  // namespace diagnosis
