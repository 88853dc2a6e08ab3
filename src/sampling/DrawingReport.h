// SPDX-License-Identifier: GPL-3.0-or-later
// The explanation of a drawing in words a pupil understands: how far the
// formula was read, and which points failed, how and with what value. Built
// after the sampling from what it recorded, never during it. No widgets:
// fplot3d-eval uses the same sentences.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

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

struct TDrawingReport {
    std::string formula;  // the formula as typed (interpreter bytes, Y not replaced)
    fktint::ReadingReport reading;  // positions in formula
    int allPoints = 0;              // the grid's points: N x N
    std::array<int, 5> pointsWithStatus{};
    std::vector<TFailureGroup> failures;  // statuses 1, 2 and 4; most points first

    // Read to its end and no point with status 1, 2 or 4 (3 is no warning).
    bool Clean() const;
};

// Explains each point the sampling left with status 1, 2 or 4, through the
// direct road, keeping every program-wide value as the drawing left it.
TDrawingReport Diagnose(std::string_view formula, const sampling::TSampleRecord& record, const TMatrix& grid);

// The window's message (UTF-8, German); empty for a clean drawing.
std::string Message(const TDrawingReport& report);
// Its gist in one short sentence, for little room.
std::string Headline(const TDrawingReport& report);

// The sentences for one evaluation of formula (fplot3d-eval --explain),
// positions in formula; empty when it was read to its end with status 0 or 3.
std::string ExplainEvaluation(std::string_view formula, const fktint::Explanation& e);

}  // namespace diagnosis
