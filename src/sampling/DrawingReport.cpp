// SPDX-License-Identifier: GPL-3.0-or-later
#include "DrawingReport.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <utility>

#include "SampledFormula.h"
#include "fktint.h"
#include "stdcompat.h"

namespace diagnosis {
namespace {

using fktint::Cause;
using Status = fktint::CalcStatus;


// Interpreter bytes (Latin-1 for everything the window types) as UTF-8.
std::string Utf8(std::string_view bytes) {
    std::string out;
    for (const char ch : bytes) {
        const auto c = static_cast<unsigned char>(ch);
        if (c < 0x80) {
            out.push_back(ch);
        } else {
            out.push_back(static_cast<char>(0xC0 | (c >> 6)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }
    return out;
}

// A piece of the formula in German quotes, shortened in the middle when long.
std::string Quote(std::string_view piece) {
    constexpr std::size_t Longest = 24;
    std::string inner = piece.size() <= Longest
                            ? Utf8(piece)
                            : Utf8(piece.substr(0, Longest - 8)) + "…" + Utf8(piece.substr(piece.size() - 7));
    return "„" + inner + "“";
}

// Up to six significant digits, "1e10" rather than "1e+10", a minus sign.
std::string Number(double v) {
    std::array<char, 32> buffer{};
    const auto [end, ec] = compat::to_chars(buffer.data(), buffer.data() + buffer.size(), v, compat::chars_format::general, 6);
    std::string s = ec == std::errc{} ? std::string(buffer.data(), end) : std::string("?");
    if (const auto e = s.find("e+"); e != std::string::npos) s.erase(e + 1, 1);
    if (s == "-0") s = "0";
    if (!s.empty() && s.front() == '-') s.replace(0, 1, "−");
    return s;
}

std::string Position(std::size_t index) { return "Stelle " + std::to_string(index + 1); }

// "ist das Argument von LN nicht positiv" and the like: what went wrong at
// the step, as the rest of a sentence.
std::string StepPhrase(const fktint::StatusReport& s) {
    const std::string name(s.function);
    const double a = s.right;
    switch (s.cause) {
        case Cause::Limited:
            return "ist der Wert größer als 1e10 und wird auf 1e10 begrenzt";
        case Cause::Function:
            if (s.status == Status::Domain) {
                if ((name == "LN" || name == "LG" || name == "LD") && a <= 0)
                    return "ist das Argument von " + name + " nicht positiv (" + name + " gibt es nur für Werte über 0)";
                if ((name == "SQRT" || name == "WURZEL" || name == "WURZEL4" || name == "W4") && a < 0)
                    return "ist das Argument von " + name + " negativ";
                if ((name == "ARCSIN" || name == "ARCCOS") && std::fabs(a) > 1)
                    return "liegt das Argument von " + name + " nicht zwischen −1 und 1";
                return "liegt das Argument von " + name + " außerhalb ihres Bereichs (" + name + "(" + Number(a) +
                       ") geht nicht)";
            }
            if (name.size() == 2 && name[0] == 'F') return "ist die Funktion " + name + " nicht festgelegt";
            if (s.status == Status::Limited) return "ist " + name + "(" + Number(a) + ") nicht darstellbar (Polstelle oder zu groß)";
            if (s.status == Status::Unreadable) return "ist " + name + "(" + Number(a) + ") zu groß oder nicht erlaubt";
            if (s.status == Status::StepFunction) return "wurde die Stufenfunktion " + name + " benutzt";
            return "hat " + name + " den Status gelöscht";
        case Cause::Operator:
            if (s.status == Status::Limited) return "wächst die Potenz über 1e10 und wird auf 1e10 begrenzt";
            switch (s.op) {
                case '/':
                    return s.right == 0 ? "wird durch 0 geteilt" : "wird der Quotient unendlich groß";
                case '%':
                    return "wird beim Rest % durch 0 geteilt";
                case '*':
                case fktint::MiddleDot:
                    return "ist ein Faktor 1e10 oder größer";
                case '#':
                    return "ist das Produkt im geometrischen Mittel # negativ";
                case '~':
                    return "lässt sich der Binomialkoeffizient ~ nicht bilden";
                case '^':
                case '\\':
                    if (s.left < 0 && s.op == '^' && std::trunc(s.right) != s.right)
                        return "hat die Potenz eine negative Basis und keinen ganzen Exponenten";
                    return "lässt sich die Potenz nicht bilden (zu groß, ungeeignete Basis, oder nach einem "
                           "früheren Fehler)";
                default:
                    return "läuft die Rechnung mit " + std::string(1, static_cast<char>(s.op)) + " über";
            }
        default:
            return "kann der Term nicht gelesen werden";
    }
}

// Why reading stopped before c, the character at index.
std::string StopReason(std::string_view formula, std::size_t readLength, std::size_t index) {
    const auto c = static_cast<unsigned char>(formula[index]);
    const std::string at = Quote(formula.substr(index, 1)) + " (" + Position(index) + ")";
    if (c == 0xB2 || c == 0xB3) return at + " ist kein Rechenzeichen; Potenzen schreibt man mit ^, etwa X^2";
    const int level = fktint::OperatorLevel(c);
    if (level > 0) return "nach " + at + " fehlt der rechte Operand";
    if (level == 0) return at + " schließt keine offene Klammer";
    const std::string fix = Utf8(formula.substr(0, readLength)) + "*" + Utf8(formula.substr(readLength));
    return "vor " + at + " fehlt ein Rechenzeichen (etwa „" + fix + "“)";
}

std::string ReadingSentences(std::string_view formula, const fktint::ReadingReport& r) {
    std::string out;
    const std::size_t at = r.errorAt.begin;
    switch (r.firstError) {
        case Cause::EmptyText:
            return "Es ist kein Funktionsterm eingegeben.";
        case Cause::UnknownName:
            out = Quote(formula.substr(at, r.errorAt.length)) + " (" + Position(at) +
                  ") ist kein bekannter Funktionsname; danach wird nicht weiter gelesen.";
            break;
        case Cause::CannotStart:
            if (at < formula.size() && formula[at] >= 'a' && formula[at] <= 'z') {
                out = Quote(formula.substr(at, 1)) + " (" + Position(at) + "): nur Großbuchstaben sind erlaubt.";
            } else {
                out = (at < formula.size() ? "Vor " + Quote(formula.substr(at, 1)) + " (" + Position(at) + ")"
                                           : std::string("Am Ende")) +
                      " fehlt ein Operand (eine Zahl, X, Y, eine Klammer oder Funktion).";
            }
            break;
        case Cause::TooDeep:
            out = "Ab " + Position(at) + " sind Klammern und Funktionen tiefer als 256 Ebenen geschachtelt.";
            break;
        case Cause::NumberTooLong:
            out = "Die Zahl ab " + Position(at) + " ist zu groß; sie gilt als 1e10.";
            break;
        default:
            break;
    }
    if (r.restIgnored && r.readLength < formula.size()) {
        if (!out.empty()) out += " ";
        // After an unknown name or a missing operand the stop says nothing new.
        const bool stopExplains = r.firstError == Cause::None || r.firstError == Cause::NotAnOperator;
        out += (r.readLength == 0 ? std::string("Nichts") : "Nur " + Quote(formula.substr(0, r.readLength))) +
               " wurde gelesen" +
               (stopExplains ? ": " + StopReason(formula, r.readLength, r.readLength)
                             : ", der Rest " + Quote(formula.substr(r.readLength)) + " nicht") +
               ".";
    }
    return out;
}

std::string PointText(int count, int all) {
    return count == all ? "An allen " + std::to_string(all) + " Punkten"
                        : "An " + std::to_string(count) + " von " + std::to_string(all) + " Punkten";
}

// What the chart shows there: the value, and where it was cut.
std::string ValueText(double raw, double drawn) {
    if (raw == drawn || (std::isnan(raw) && std::isnan(drawn))) return "dort ist z = " + Number(drawn);
    return "dort ist der Wert " + Number(raw) + ", gezeichnet bei z = " + Number(drawn);
}

bool IsBlank(char c) { return c == ' '; }

std::string_view TrimmedFront(std::string_view s) {
    while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
    return s;
}

// The length of a leading "Z=" or "F(X,Y)=" (blanks anywhere, the comma
// also as "." or ";"), 0 when there is none: the left side of an equation,
// which the field does not want.
std::size_t LeftSideLength(std::string_view f) {
    std::size_t k = 0;
    const auto skip = [&] {
        while (k < f.size() && IsBlank(f[k])) ++k;
    };
    const auto take = [&](std::string_view choices) {
        skip();
        if (k < f.size() && choices.find(f[k]) != std::string_view::npos) {
            ++k;
            return true;
        }
        return false;
    };
    if (take("Z")) return take("=") ? k : 0;
    k = 0;
    if (take("F") && take("(") && take("X") && take(",.;") && take("Y") && take(")") && take("=")) return k;
    return 0;
}

// The reading of a formula as the window reads it (every Y as (P)), in
// positions of the formula; the program-wide values are kept.
fktint::ReadingReport ReadingOf(std::string_view formula) {
    const fktint::InterpreterStateKeeper keep;
    return ToFormulaPositions(formula, fktint::Explain(sampling::SampledFormula(formula), 0.0)).reading;
}

bool MissingOperatorAt(std::string_view formula, const fktint::ReadingReport& r) {
    if (!r.restIgnored || r.readLength == 0 || r.readLength >= formula.size()) return false;
    if (r.firstError != Cause::None && r.firstError != Cause::NotAnOperator) return false;
    const auto c = static_cast<unsigned char>(formula[r.readLength]);
    return c != 0xB2 && c != 0xB3 && fktint::OperatorLevel(c) < 0;
}

// The formula with a "*" wherever an operator is missing, up to a few of
// them; the position of the first one.
std::pair<std::string, std::size_t> WithOperators(std::string_view formula, fktint::ReadingReport r) {
    std::string mended(formula);
    std::size_t first = std::string::npos;
    for (int n = 0; n < 8 && MissingOperatorAt(mended, r); ++n) {
        std::size_t at = r.readLength;
        while (at > 0 && IsBlank(mended[at - 1])) --at;  // right after the operand: "X Y" gives "X* Y"
        mended.insert(at, 1, '*');
        if (first == std::string::npos) first = at;
        r = ReadingOf(mended);
    }
    return {mended, first};
}

// A piece of a long formula around position at.
std::string Around(std::string_view s, std::size_t at) {
    constexpr std::size_t Side = 5;
    if (s.size() <= 2 * Side + 2) return Quote(s);
    const std::size_t from = at > Side ? at - Side : 0;
    const std::size_t to = std::min(s.size(), at + Side + 1);
    return "„" + std::string(from > 0 ? "…" : "") + Utf8(s.substr(from, to - from)) +
           std::string(to < s.size() ? "…" : "") + "“";
}

std::string Powers(std::string_view f) {
    std::string out;
    for (const char ch : f) {
        const auto c = static_cast<unsigned char>(ch);
        if (c == 0xB2) {
            out += "^2";
        } else if (c == 0xB3) {
            out += "^3";
        } else {
            out.push_back(ch);
        }
    }
    return out;
}

bool UnknownExponential(std::string_view formula, const fktint::ReadingReport& r) {
    return r.firstError == Cause::UnknownName && formula.substr(r.errorAt.begin, r.errorAt.length).starts_with("E^");
}

// The lower limit of an interval not below its upper one, the first of x, y, z.
struct TUpsideDown {
    char axis = 0;
    double low = 0, high = 0;
};
std::optional<TUpsideDown> UpsideDown(const std::optional<sampling::TFieldValues>& f) {
    if (!f) return std::nullopt;
    const TUpsideDown all[] = {{'x', f->xLow, f->xHigh}, {'y', f->yLow, f->yHigh}, {'z', f->zLow, f->zHigh}};
    for (const TUpsideDown& u : all)
        if (!(u.low < u.high)) return u;
    return std::nullopt;
}

std::string UpsideDownHeadline(const TUpsideDown& u) {
    const std::string axis(1, u.axis);
    if (u.low == u.high) return axis + "-Grenzen gleich (" + Number(u.low) + "): eine ändern.";
    return axis + "-Grenzen tauschen: " + Number(u.low) + " liegt über " + Number(u.high) + ".";
}

std::string UpsideDownMessage(const TUpsideDown& u) {
    const std::string axis(1, u.axis);
    const std::string fields = "die beiden Felder bei „< " + axis + " <“";
    if (u.low == u.high)
        return "Untere und obere " + axis + "-Grenze sind beide " + Number(u.low) + "; eine davon in " + fields +
               " ändern.";
    return "Die untere " + axis + "-Grenze (" + Number(u.low) + ") liegt nicht unter der oberen (" + Number(u.high) +
           "); " + fields + " tauschen.";
}

constexpr std::string_view FitAction = "Darstellung → z-Bereich anpassen";
constexpr std::string_view GapsAction = "Darstellung → Undefinierte Punkte auslassen";

std::string CutMessage(const TCutValues& c, int allPoints) {
    std::string where;
    if (c.above > 0) where = "über z = " + Number(c.zHigh) + " an " + std::to_string(c.above);
    if (c.below > 0)
        where += (where.empty() ? "" : " und ") + std::string("unter z = ") + Number(c.zLow) + " an " +
                 std::to_string(c.below);
    std::string extremes;
    if (c.above > 0) extremes = "größter Wert " + Number(c.largest);
    if (c.below > 0) extremes += (extremes.empty() ? "" : ", ") + std::string("kleinster Wert ") + Number(c.smallest);
    return "Werte " + where + " von " + std::to_string(allPoints) + " Punkten abgeschnitten (" + extremes + ") – " +
           std::string(FitAction) + ".";
}

// Undefined points the gaps option would leave out: failed, not unreadable
// everywhere.
bool GapsWouldHelp(const TDrawingReport& report) {
    if (report.options.gaps) return false;
    return std::any_of(report.failures.begin(), report.failures.end(), [&report](const TFailureGroup& g) {
        return (g.step.status == Status::Unreadable || g.step.status == Status::Domain) &&
               !fktint::IsReadingCause(g.step.cause) && g.count < report.allPoints;
    });
}

}  // namespace

fktint::Explanation ToFormulaPositions(std::string_view formula, fktint::Explanation e) {
    const auto span = [formula](fktint::TextSpan s) {
        if (s.length == 0) return fktint::TextSpan{sampling::FormulaIndex(formula, s.begin), 0};
        const std::size_t b = sampling::FormulaIndex(formula, s.begin);
        return fktint::TextSpan{b, sampling::FormulaIndex(formula, s.begin + s.length - 1) + 1 - b};
    };
    e.reading.readLength = sampling::FormulaIndex(formula, e.reading.readLength);
    e.reading.errorAt = span(e.reading.errorAt);
    e.status.at = span(e.status.at);
    return e;
}

bool TDrawingReport::Clean() const {
    return !reading.restIgnored && reading.firstError == Cause::None && failures.empty() && cut.above == 0 &&
           cut.below == 0 && !UpsideDown(options.fields);
}

TDrawingReport Diagnose(std::string_view formula, const sampling::TSampleRecord& record, const TMatrix& grid,
                        const TDrawingOptions& options) {
    TDrawingReport report;
    report.formula = std::string(formula);
    report.allPoints = static_cast<int>(record.status.size());
    report.options = options;
    const std::string sampled = sampling::SampledFormula(formula);
    const fktint::InterpreterStateKeeper keep;
    const fktint::Explainer explainer(sampled);
    report.reading = ToFormulaPositions(formula, explainer.At(0.0)).reading;
    // Characters the explanations of one drawing may read: every point of
    // any formula a pupil types, not of a pasted megabyte.
    constexpr std::size_t Budget = 4'000'000;
    const auto n = static_cast<std::size_t>(record.points);
    std::size_t spent = explainer.Size();
    for (std::size_t k = 0; k < record.status.size(); ++k) {
        const Status status = record.status[k];
        if (status <= Status::Limited) ++report.pointsWithStatus[static_cast<std::size_t>(status)];
        if (status != Status::Unreadable && status != Status::Domain && status != Status::Limited) continue;
        fktint::StatusReport s;
        s.status = status;
        if (spent <= Budget) {
            spent += explainer.Size();
            fktint::ParamP = record.ys[k % n];
            s = ToFormulaPositions(formula, explainer.At(record.xs[k / n])).status;
        }
        auto same = [&s](const TFailureGroup& g) {
            return g.step.status == s.status && g.step.cause == s.cause && g.step.at == s.at && g.step.op == s.op;
        };
        auto group = std::find_if(report.failures.begin(), report.failures.end(), same);
        if (group == report.failures.end()) {
            const int i = static_cast<int>(k / n) + 1;
            const int j = static_cast<int>(k % n) + 1;
            report.failures.push_back({.step = s,
                                       .firstPoint = k,
                                       .x = record.xs[static_cast<std::size_t>(i - 1)],
                                       .y = record.ys[static_cast<std::size_t>(j - 1)],
                                       .raw = record.raw[k],
                                       .drawn = grid.Cell(i, j)});
            group = report.failures.end() - 1;
        }
        ++group->count;
        if (record.raw[k] != record.raw[group->firstPoint]) group->sameValue = false;
    }
    std::stable_sort(report.failures.begin(), report.failures.end(),
                     [](const TFailureGroup& a, const TFailureGroup& b) { return a.count > b.count; });
    if (grid.NrOfColumns() == record.points && grid.NrOfRows() == record.points) {
        TCutValues& cut = report.cut;
        for (std::size_t k = 0; k < record.status.size(); ++k) {
            const Status status = record.status[k];
            const double raw = record.raw[k];
            if ((status != Status::Ok && status != Status::StepFunction) || !std::isfinite(raw)) continue;
            const double drawn = grid.Cell(static_cast<int>(k / n) + 1, static_cast<int>(k % n) + 1);
            if (raw > drawn) {
                cut.largest = cut.above == 0 ? raw : std::max(cut.largest, raw);
                cut.zHigh = drawn;
                ++cut.above;
            } else if (raw < drawn) {
                cut.smallest = cut.below == 0 ? raw : std::min(cut.smallest, raw);
                cut.zLow = drawn;
                ++cut.below;
            }
        }
    }
    return report;
}

std::string Message(const TDrawingReport& report) {
    if (report.Clean()) return {};
    const auto upsideDown = UpsideDown(report.options.fields);
    std::string out = upsideDown ? UpsideDownMessage(*upsideDown) : std::string();
    const auto add = [&out](const std::string& sentence) {
        if (sentence.empty()) return;
        if (!out.empty()) out += " ";
        out += sentence;
    };
    add(ReadingSentences(report.formula, report.reading));
    const fktint::ReadingReport& r = report.reading;
    const std::string_view f = report.formula;
    if (const std::size_t left = LeftSideLength(f); left > 0) {
        add(Quote(TrimmedFront(f.substr(0, left))) + " gehört nicht in das Feld: dort steht nur die rechte Seite, " +
            Quote(TrimmedFront(f.substr(left))) + ".");
    } else if (UnknownExponential(f, r)) {
        add("Die e-Funktion schreibt man EXP(…) oder mit der Eulerschen Zahl É als É^….");
    }
    const bool readingTold = !out.empty();
    constexpr std::size_t Shown = 3;
    for (std::size_t n = 0; n < report.failures.size() && n < Shown; ++n) {
        const TFailureGroup& g = report.failures[n];
        std::string sentence = PointText(g.count, report.allPoints);
        if (fktint::IsReadingCause(g.step.cause) && readingTold) {
            sentence += " gilt darum Status 1";
        } else if (g.step.cause == Cause::None) {
            sentence += " endet die Rechnung mit Status " + std::to_string(fktint::StatusCode(g.step.status)) + " (nicht näher untersucht)";
        } else {
            sentence.push_back(' ');
            sentence += StepPhrase(g.step);
            if (g.step.cause != Cause::Limited && g.step.at.length > 0) {
                sentence += " (" + Position(g.step.at.begin) + ")";
            }
        }
        if (g.count < report.allPoints) sentence += ", zuerst bei x = " + Number(g.x) + ", y = " + Number(g.y);
        if (g.sameValue) sentence += "; " + ValueText(g.raw, g.drawn);
        if (!out.empty()) out += " ";
        out += sentence + ".";
    }
    if (report.failures.size() > Shown) out += " Dazu kommen Punkte mit weiteren Fehlern.";
    if (GapsWouldHelp(report)) add(std::string(GapsAction) + " lässt diese Punkte aus, statt sie beim Ersatzwert zu zeichnen.");
    if (!upsideDown && (report.cut.above > 0 || report.cut.below > 0)) add(CutMessage(report.cut, report.allPoints));
    return out;
}

std::string Headline(const TDrawingReport& report) {
    if (report.Clean()) return {};
    if (const auto u = UpsideDown(report.options.fields)) return UpsideDownHeadline(*u);
    const fktint::ReadingReport& r = report.reading;
    const std::string_view f = report.formula;
    if (r.firstError == Cause::EmptyText) return "Kein Funktionsterm eingegeben.";
    if (std::string s = Suggestion(f, r); !s.empty()) return s;
    if (r.firstError == Cause::UnknownName) {
        return Quote(f.substr(r.errorAt.begin, r.errorAt.length)) + " ist unbekannt.";
    }
    if (r.firstError != Cause::None || r.restIgnored) {
        if (r.readLength == 0 || r.readLength >= f.size()) return "Der Term kann nicht gelesen werden.";
        return "Nur " + Quote(f.substr(0, r.readLength)) + " gelesen, ab " + Quote(f.substr(r.readLength, 1)) +
               " nicht.";
    }
    if (report.failures.empty()) return "z-Werte abgeschnitten: z-Bereich anpassen.";
    // What first, then where: the label has room for two short lines.
    const TFailureGroup& g = report.failures.front();
    const fktint::StatusReport& s = g.step;
    std::string what;
    if (s.cause == Cause::Function && s.status == Status::Domain) {
        what = std::string(s.function) + " nicht definiert";
    } else if (s.cause == Cause::Function) {
        what = std::string(s.function) + " meldet Status " + std::to_string(fktint::StatusCode(s.status));
    } else if (s.cause == Cause::Operator && s.op == '/' && s.status == Status::Domain && s.right == 0) {
        what = "Division durch 0";
    } else if ((s.cause == Cause::Operator || s.cause == Cause::Limited) && s.status == Status::Limited) {
        what = "Über 1e10 begrenzt";
    } else if (s.cause == Cause::Operator) {
        what = "Fehler bei " + Quote(std::string(1, static_cast<char>(s.op)));
    } else {
        what = "Status " + std::to_string(fktint::StatusCode(s.status));
    }
    if (GapsWouldHelp(report)) return what + ": Undef. Punkte auslassen";
    const int all = report.allPoints;
    const std::string where = g.count == all ? "an allen " + std::to_string(all) + " Punkten"
                                             : "an " + std::to_string(g.count) + " von " + std::to_string(all) +
                                                   " Punkten";
    return what + " " + where + ".";
}

std::string Suggestion(std::string_view formula, const fktint::ReadingReport& r) {
    if (const std::size_t left = LeftSideLength(formula); left > 0)
        return Quote(TrimmedFront(formula.substr(0, left))) + " weglassen: " +
               Quote(TrimmedFront(formula.substr(left))) + ".";
    if (UnknownExponential(formula, r)) return "Statt „E^“: „EXP(…)“ oder „É^…“.";
    if (!r.restIgnored || r.readLength >= formula.size()) return {};
    const auto stop = static_cast<unsigned char>(formula[r.readLength]);
    if (stop == 0xB2 || stop == 0xB3) return "Potenz mit ^: " + Quote(Powers(formula)) + ".";
    if (MissingOperatorAt(formula, r)) {
        const auto [mended, at] = WithOperators(formula, r);
        return "Rechenzeichen fehlt: " + Around(mended, at) + "?";
    }
    return {};
}

std::string ExplainEvaluation(std::string_view formula, const fktint::Explanation& e) {
    std::string out = ReadingSentences(formula, e.reading);
    const fktint::StatusReport& s = e.status;
    if ((s.status == Status::Unreadable || s.status == Status::Domain || s.status == Status::Limited) && !(fktint::IsReadingCause(s.cause) && !out.empty())) {
        std::string sentence = "Status " + std::to_string(fktint::StatusCode(s.status)) + ": hier " + StepPhrase(s);
        if (s.cause != Cause::Limited && s.at.length > 0) sentence += " (" + Position(s.at.begin) + ")";
        if (!out.empty()) out += " ";
        out += sentence + "; Ersatzwert " + Number(s.stepValue) + ".";
    }
    return out;
}

}  // namespace diagnosis
