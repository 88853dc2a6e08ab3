// SPDX-License-Identifier: GPL-3.0-or-later
#include "DrawingReport.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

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
    return !reading.restIgnored && reading.firstError == Cause::None && failures.empty();
}

TDrawingReport Diagnose(std::string_view formula, const sampling::TSampleRecord& record, const TMatrix& grid) {
    TDrawingReport report;
    report.formula = std::string(formula);
    report.allPoints = static_cast<int>(record.status.size());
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
    return report;
}

std::string Message(const TDrawingReport& report) {
    if (report.Clean()) return {};
    std::string out = ReadingSentences(report.formula, report.reading);
    constexpr std::size_t Shown = 3;
    for (std::size_t n = 0; n < report.failures.size() && n < Shown; ++n) {
        const TFailureGroup& g = report.failures[n];
        std::string sentence = PointText(g.count, report.allPoints);
        if (fktint::IsReadingCause(g.step.cause) && !out.empty()) {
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
    return out;
}

std::string Headline(const TDrawingReport& report) {
    if (report.Clean()) return {};
    const fktint::ReadingReport& r = report.reading;
    const std::string_view f = report.formula;
    if (r.firstError == Cause::EmptyText) return "Kein Funktionsterm eingegeben.";
    if (r.firstError == Cause::UnknownName) {
        return Quote(f.substr(r.errorAt.begin, r.errorAt.length)) + " ist unbekannt.";
    }
    if (r.firstError != Cause::None || r.restIgnored) {
        if (r.readLength == 0 || r.readLength >= f.size()) return "Der Term kann nicht gelesen werden.";
        return "Nur " + Quote(f.substr(0, r.readLength)) + " gelesen, ab " + Quote(f.substr(r.readLength, 1)) +
               " nicht.";
    }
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
    const int all = report.allPoints;
    const std::string where = g.count == all ? "an allen " + std::to_string(all) + " Punkten"
                                             : "an " + std::to_string(g.count) + " von " + std::to_string(all) +
                                                   " Punkten";
    return what + " " + where + ".";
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
