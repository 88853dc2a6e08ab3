// SPDX-License-Identifier: GPL-3.0-or-later
#include "diagnosis.h"

#include <cmath>
#include <string>
#include <vector>

#include "fktint.h"
#include "functions.h"
#include "normalise.h"
#include "operators.h"
#include "random.h"
#include "reader.h"
#include "shared_steps.h"
#include "status_watch.h"

namespace fktint {
namespace detail {

namespace {

// 1-based normalised position to a 0-based index of the caller's text; a
// position behind the normalised text maps behind the caller's text.
std::size_t CallerIndex(const std::vector<std::size_t>& from, std::size_t pos, std::size_t callerSize) {
    // Testing pos >= 1 first keeps pos - 1 from wrapping, so position 0 also gives callerSize.
    // With from = {0, 2, 3}, position 2 gives index 2 and position 4 gives callerSize.
    return pos >= 1 && pos - 1 < from.size() ? from[pos - 1] : callerSize;
}

// Runs from the first character's origin to the last one's, so characters that normalisation
// dropped in between are counted in. With from = {0, 2, 3}, position 1 and length 2 give begin 0
// and length 3.
TextSpan CallerSpan(const std::vector<std::size_t>& from, std::size_t pos, std::size_t length,
                    std::size_t callerSize) {
    const std::size_t begin = CallerIndex(from, pos, callerSize);
    if (length == 0 || begin >= callerSize) return {begin, 0};
    const std::size_t last = CallerIndex(from, pos + length - 1, callerSize);
    // When the span overruns the normalised text, last is already callerSize; the minimum keeps
    // last + 1 from reaching beyond it.
    return {begin, std::min(last + 1, callerSize) - begin};
}

// The place noted last, in 1-based normalised positions. A step that writes a status code is taken
// to stand there.
struct Pending {
    Site site = Site::Stop;
    std::size_t pos = 0;
    std::size_t length = 0;
};

// The direct road's steps, watching which of them writes a status code.
class ExplainingBackend {
public:
    using Value = double;

    ExplainingBackend(double x, ReadingTracker& tracker) : x_(x), tracker_(tracker) {}

    double Constant(double v) const { return v; }
    double VarX() const { return x_; }
    // Qualified, since the bare name would find this member function instead of the program-wide
    // value.
    double ParamP() const { return fktint::ParamP; }
    double ParamQ() const { return fktint::ParamQ; }
    double ParamR() const { return fktint::ParamR; }
    double Negate(double v) const { return -v; }
    double Floor(double v) const { return WholePart(v); }
    double Abs(double v) const { return std::fabs(v); }

    // Feeds the reading report and also marks the place for a following step, so a step's Note has
    // to come before the step itself.
    void Note(Site site, std::size_t pos, std::size_t length, int depth) {
        tracker_.Note(site, pos, length, depth);
        pending_ = {site, pos, length};
    }

    // CalcError is set before Wrote, which copies it into the report.
    void Error(CalcStatus code) {
        CalcError = code;
        Wrote(CauseOf(pending_.site), code == CalcStatus::Domain ? MaxMagnitude : 0.0);
    }

    // The marker shows a write even when the step stores the code that was there already, which
    // comparing before and after would miss. WatchStatus puts the old code back, so a written code
    // has to be stored again here.
    double Apply(unsigned char op, double l, double r) {
        const auto w = WatchStatus([&] { return ApplyOperator(op, l, r); }, ReadsStatus(op));
        if (w.written) {
            CalcError = *w.written;
            Wrote(Cause::Operator, w.value);
            // Filled in after Wrote, which starts from an empty report and would wipe these
            // fields.
            writer_.op = op;
            writer_.left = l;
            writer_.right = r;
        }
        return w.value;
    }

    // Whatever code stands when the call ends is credited to this function, even if several steps
    // inside it wrote one.
    double Call(const FunctionEntry& f, double a, int depth) {
        const auto w = WatchStatus([&] { return ComputeFunction(f, a, depth); });
        if (w.written) {
            CalcError = *w.written;
            Wrote(Cause::Function, w.value);
            writer_.function = f.name;
            writer_.right = a;
        }
        return w.value;
    }

    // Normalised positions until the caller maps them.
    const StatusReport& Writer() const { return writer_; }
    const Pending& WriterAt() const { return writerAt_; }

private:
    // Starts afresh so that nothing of an earlier writer survives; the last writer wins. The place
    // is copied because pending_ moves on with the next Note.
    void Wrote(Cause cause, double value) {
        writer_ = StatusReport{};
        writer_.status = CalcError;
        writer_.cause = cause;
        writer_.stepValue = value;
        writerAt_ = pending_;
    }

    double x_;
    ReadingTracker& tracker_;
    Pending pending_;
    StatusReport writer_;
    Pending writerAt_;
};

}  // namespace

ReadingReport ReportReading(const ReadingTracker& tracker, const std::vector<std::size_t>& from,
                            std::size_t callerSize) {
    ReadingReport r;
    // A stop of 0 means that none was recorded. For 3 normalised characters it becomes 4, just
    // behind the text, so readLength is callerSize and restIgnored is false.
    const std::size_t stop = tracker.stop == 0 ? from.size() + 1 : tracker.stop;
    r.readLength = CallerIndex(from, stop, callerSize);
    r.restIgnored = stop <= from.size();
    r.firstError = CauseOf(tracker.error);
    if (r.firstError != Cause::None) r.errorAt = CallerSpan(from, tracker.errorPos, tracker.errorLength, callerSize);
    return r;
}

}  // namespace detail

Explainer::Explainer(std::string_view text)
    : text_(text), normalised_(detail::NormaliseFormula(text)), origins_(detail::NormalisedOrigins(text)) {
    if (origins_.size() != normalised_.size()) origins_.assign(normalised_.size(), 0);  // cannot happen
}

// Const for the Explainer alone: CalcError, and P or the random generator if the formula touches
// them, stay changed afterwards. InterpreterStateKeeper undoes that.
Explanation Explainer::At(double x) const {
    detail::StartEvaluation();
    Explanation e;
    if (text_.empty()) {
        CalcError = CalcStatus::Unreadable;
        e.reading.firstError = Cause::EmptyText;
        e.status.status = CalcStatus::Unreadable;
        e.status.cause = Cause::EmptyText;
        return e;
    }
    CalcError = CalcStatus::Ok;
    detail::ReadingTracker tracker;
    detail::ExplainingBackend backend(x, tracker);
    const double v = detail::Reader<detail::ExplainingBackend>(normalised_, 0, backend).ReadExpression();
    e.reading = detail::ReportReading(tracker, origins_, text_.size());
    e.status = backend.Writer();
    const detail::Pending& at = backend.WriterAt();
    // Without a writer the place is still position 0, which would map to the end of the text, so
    // it is left at its default.
    if (e.status.cause != Cause::None) e.status.at = detail::CallerSpan(origins_, at.pos, at.length, text_.size());

    // The final clamp is a step of its own.
    const auto clamp = detail::WatchStatus([v] { return detail::ClampResult(v); });
    // ClampResult stores into CalcError even when it limits nothing, but then it stores the marker
    // back, which counts as no write. A value of 3e10 becomes 1e10 with status 4, replacing the
    // earlier writer's report.
    e.value = clamp.value;
    if (clamp.written) {
        CalcError = *clamp.written;
        e.status = StatusReport{};
        e.status.cause = Cause::Limited;
        e.status.at = {0, e.reading.readLength};
        e.status.stepValue = e.value;
    }
    e.status.status = CalcError;
    return e;
}

Explanation Explain(std::string_view text, double x) { return Explainer(text).At(x); }

// Q, R and the stored texts are not kept, so a change to them outlasts the keeper.
InterpreterStateKeeper::InterpreterStateKeeper()
    : status_(CalcError), p_(ParamP), random_(detail::RandomState()) {}

InterpreterStateKeeper::~InterpreterStateKeeper() {
    CalcError = status_;
    ParamP = p_;
    detail::SetRandomState(random_);
}

}  // namespace fktint
