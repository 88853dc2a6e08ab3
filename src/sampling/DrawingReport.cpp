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
#include "Phrase.h"

namespace diagnosis {
namespace {

using fktint::Cause;
using Status = fktint::CalcStatus;
using texts::Plain;
using texts::TPhrase;


// Interpreter bytes (Latin-1 for everything the window types) as UTF-8.
std::string Utf8(std::string_view bytes) {
    // Bytes from 0x80 up become two, taking the upper two bits into the lead byte: 0xB2 gives 0xC2
    // 0xB2, and 0xC9 gives 0xC3 0x89. The result can therefore be longer than the input, so
    // positions and cuts must be worked out on the interpreter bytes, before the conversion.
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
TPhrase Quote(std::string_view piece) {
    // A longer piece keeps its first 16 and last 7 bytes, which with the ellipsis makes 24
    // characters again. The cut is made before Utf8 runs, so it cannot split a two-byte character.
    constexpr std::size_t Longest = 24;
    std::string inner = piece.size() <= Longest
                            ? Utf8(piece)
                            : Utf8(piece.substr(0, Longest - 8)) + "…" + Utf8(piece.substr(piece.size() - 7));
    return TPhrase(FPLOT3D_TEXT("DrawingReport", "„%1“"), {Plain(inner)});
}

// Up to six significant digits, "1e10" rather than "1e+10", a minus sign.
std::string Number(double v) {
    std::array<char, 32> buffer{};
    const auto [end, ec] = compat::to_chars(buffer.data(), buffer.data() + buffer.size(), v, compat::chars_format::general, 6);
    std::string s = ec == std::errc{} ? std::string(buffer.data(), end) : std::string("?");
    // Just the plus sign goes: "1e+10" becomes "1e10", while "1e-07" keeps its exponent as it is.
    if (const auto e = s.find("e+"); e != std::string::npos) s.erase(e + 1, 1);
    // This has to come before the next step, which puts a typographic minus in place of the
    // leading hyphen; after that "-0" would no longer match. A minus inside an exponent stays a
    // plain hyphen.
    if (s == "-0") s = "0";
    if (!s.empty() && s.front() == '-') s.replace(0, 1, "−");
    return s;
}

TPhrase Num(double v) { return Plain(Number(v)); }
template <class N>
TPhrase Whole(N n) {
    return Plain(std::to_string(n));
}

// Indexes count from 0, the positions shown to the user from 1: index 4 is "Stelle 5".
TPhrase Position(std::size_t index) { return TPhrase(FPLOT3D_TEXT("DrawingReport", "Stelle %1"), {Whole(index + 1)}); }

// " (Stelle 5)" after a sentence's subject.
TPhrase InBrackets(TPhrase p) { return Plain(" (") + std::move(p) + Plain(")"); }

// "ist das Argument von LN nicht positiv" and the like: what went wrong at
// the step, as the rest of a sentence.
TPhrase StepPhrase(const fktint::StatusReport& s) {
    const TPhrase name = Plain(std::string(s.function));
    const std::string n = name.Text();
    // For a function the right operand is its argument; the left one is read just for powers,
    // further down.
    const double a = s.right;
    const auto says = [](texts::TSource t, std::vector<TPhrase> fill = {}) { return TPhrase(t, std::move(fill)); };
    switch (s.cause) {
        case Cause::Limited:
            return says(FPLOT3D_TEXT("DrawingReport", "ist der Wert größer als 1e10 und wird auf 1e10 begrenzt"));
        case Cause::Function:
            // The name and the argument are tested together, so a special wording appears only
            // where it is true of the value. SQRT of −4 is told as a negative argument; a name
            // that is not listed, or a listed one whose argument does not fit the test, falls
            // through to the general sentence that quotes the value.
            if (s.status == Status::Domain) {
                if ((n == "LN" || n == "LG" || n == "LD") && a <= 0)
                    return says(FPLOT3D_TEXT("DrawingReport",
                                             "ist das Argument von %1 nicht positiv (%1 gibt es nur für Werte über 0)"),
                                {name});
                if ((n == "SQRT" || n == "WURZEL" || n == "WURZEL4" || n == "W4") && a < 0)
                    return says(FPLOT3D_TEXT("DrawingReport", "ist das Argument von %1 negativ"), {name});
                if ((n == "ARCSIN" || n == "ARCCOS") && std::fabs(a) > 1)
                    return says(FPLOT3D_TEXT("DrawingReport", "liegt das Argument von %1 nicht zwischen −1 und 1"), {name});
                return says(FPLOT3D_TEXT("DrawingReport", "liegt das Argument von %1 außerhalb ihres Bereichs (%1(%2) geht nicht)"),
                            {name, Num(a)});
            }
            // Two-character names that begin with F are told as not defined whatever status
            // remains here, so this test must stay ahead of the ones by status.
            if (n.size() == 2 && n[0] == 'F') return says(FPLOT3D_TEXT("DrawingReport", "ist die Funktion %1 nicht festgelegt"), {name});
            if (s.status == Status::Limited)
                return says(FPLOT3D_TEXT("DrawingReport", "ist %1(%2) nicht darstellbar (Polstelle oder zu groß)"), {name, Num(a)});
            if (s.status == Status::Unreadable)
                return says(FPLOT3D_TEXT("DrawingReport", "ist %1(%2) zu groß oder nicht erlaubt"), {name, Num(a)});
            if (s.status == Status::StepFunction)
                return says(FPLOT3D_TEXT("DrawingReport", "wurde die Stufenfunktion %1 benutzt"), {name});
            return says(FPLOT3D_TEXT("DrawingReport", "hat %1 den Status gelöscht"), {name});
        case Cause::Operator:
            // This is decided before the operator is looked at, and in the words of a power.
            if (s.status == Status::Limited)
                return says(FPLOT3D_TEXT("DrawingReport", "wächst die Potenz über 1e10 und wird auf 1e10 begrenzt"));
            switch (s.op) {
                case '/':
                    return s.right == 0 ? says(FPLOT3D_TEXT("DrawingReport", "wird durch 0 geteilt"))
                                        : says(FPLOT3D_TEXT("DrawingReport", "wird der Quotient unendlich groß"));
                case '%':
                    return says(FPLOT3D_TEXT("DrawingReport", "wird beim Rest % durch 0 geteilt"));
                case '*':
                case fktint::MiddleDot:
                    return says(FPLOT3D_TEXT("DrawingReport", "ist ein Faktor 1e10 oder größer"));
                case '#':
                    return says(FPLOT3D_TEXT("DrawingReport", "ist das Produkt im geometrischen Mittel # negativ"));
                case '~':
                    return says(FPLOT3D_TEXT("DrawingReport", "lässt sich der Binomialkoeffizient ~ nicht bilden"));
                case '^':
                case '\\':
                    // A negative base is the named reason just for ^ with a fractional exponent:
                    // for (−8)^0.5, trunc gives 0, which differs from 0.5. With exponent 3 both
                    // are equal and the general sentence follows, as it does for the backslash
                    // operator.
                    if (s.left < 0 && s.op == '^' && std::trunc(s.right) != s.right)
                        return says(FPLOT3D_TEXT("DrawingReport",
                                                 "hat die Potenz eine negative Basis und keinen ganzen Exponenten"));
                    return says(FPLOT3D_TEXT("DrawingReport",
                                             "lässt sich die Potenz nicht bilden (zu groß, ungeeignete Basis, oder nach einem "
                                             "früheren Fehler)"));
                default:
                    return says(FPLOT3D_TEXT("DrawingReport", "läuft die Rechnung mit %1 über"),
                                {Plain(std::string(1, static_cast<char>(s.op)))});
            }
        default:
            return says(FPLOT3D_TEXT("DrawingReport", "kann der Term nicht gelesen werden"));
    }
}

// Why reading stopped before c, the character at index.
TPhrase StopReason(std::string_view formula, std::size_t readLength, std::size_t index) {
    // The caller must pass an index inside the formula. The unsigned type matters: where char is
    // signed, 0xB2 would be negative and miss the comparison below.
    const auto c = static_cast<unsigned char>(formula[index]);
    const TPhrase at = Quote(formula.substr(index, 1)) + InBrackets(Position(index));
    if (c == 0xB2 || c == 0xB3)
        return TPhrase(FPLOT3D_TEXT("DrawingReport", "%1 ist kein Rechenzeichen; Potenzen schreibt man mit ^, etwa X^2"), {at});
    // The sign of the level picks the sentence: positive is an operator left without its right
    // side, 0 a closing bracket with no partner, negative something that starts a new operand
    // where an operator was due. The superscript digits are dealt with before this, since they
    // need advice of their own.
    const int level = fktint::OperatorLevel(c);
    if (level > 0) return TPhrase(FPLOT3D_TEXT("DrawingReport", "nach %1 fehlt der rechte Operand"), {at});
    if (level == 0) return TPhrase(FPLOT3D_TEXT("DrawingReport", "%1 schließt keine offene Klammer"), {at});
    // The star goes in exactly where reading stopped: "2X" with a read length of 1 is offered as
    // "2*X".
    const std::string fix = Utf8(formula.substr(0, readLength)) + "*" + Utf8(formula.substr(readLength));
    return TPhrase(FPLOT3D_TEXT("DrawingReport", "vor %1 fehlt ein Rechenzeichen (etwa „%2“)"), {at, Plain(fix)});
}

// Builds up to two sentences: what the first error was, then how far the reading got. The result
// is empty when there is nothing to tell, and callers use that to decide on separators and on what
// they still have to say. Positions in the report must already be positions in this formula,
// because they index it directly.
TPhrase ReadingSentences(std::string_view formula, const fktint::ReadingReport& r) {
    TPhrase out;
    const std::size_t at = r.errorAt.begin;
    switch (r.firstError) {
        case Cause::EmptyText:
            return TPhrase(FPLOT3D_TEXT("DrawingReport", "Es ist kein Funktionsterm eingegeben."));
        case Cause::UnknownName:
            out = TPhrase(FPLOT3D_TEXT("DrawingReport",
                                       "%1 (%2) ist kein bekannter Funktionsname; danach wird nicht weiter gelesen."),
                          {Quote(formula.substr(at, r.errorAt.length)), Position(at)});
            break;
        case Cause::CannotStart:
            // The position may equal the formula's length when the text ends where an operand was
            // due, so each access is guarded by a length test and the last branch speaks of the
            // end instead of quoting a character.
            if (at < formula.size() && formula[at] >= 'a' && formula[at] <= 'z') {
                out = TPhrase(FPLOT3D_TEXT("DrawingReport", "%1 (%2): nur Großbuchstaben sind erlaubt."),
                              {Quote(formula.substr(at, 1)), Position(at)});
            } else if (at < formula.size()) {
                out = TPhrase(FPLOT3D_TEXT("DrawingReport",
                                           "Vor %1 (%2) fehlt ein Operand (eine Zahl, X, Y, eine Klammer oder Funktion)."),
                              {Quote(formula.substr(at, 1)), Position(at)});
            } else {
                out = TPhrase(FPLOT3D_TEXT("DrawingReport",
                                           "Am Ende fehlt ein Operand (eine Zahl, X, Y, eine Klammer oder Funktion)."));
            }
            break;
        case Cause::TooDeep:
            out = TPhrase(FPLOT3D_TEXT("DrawingReport", "Ab %1 sind Klammern und Funktionen tiefer als 256 Ebenen geschachtelt."),
                          {Position(at)});
            break;
        case Cause::NumberTooLong:
            out = TPhrase(FPLOT3D_TEXT("DrawingReport", "Die Zahl ab %1 ist zu groß; sie gilt als 1e10."), {Position(at)});
            break;
        default:
            break;
    }
    // The length test also guarantees that there is a character at readLength, which StopReason
    // reads without checking.
    if (r.restIgnored && r.readLength < formula.size()) {
        if (!out.Empty()) out += Plain(" ");
        // After an unknown name or a missing operand the stop says nothing new.
        const bool stopExplains = r.firstError == Cause::None || r.firstError == Cause::NotAnOperator;
        const TPhrase read = Quote(formula.substr(0, r.readLength));
        if (stopExplains) {
            const TPhrase why = StopReason(formula, r.readLength, r.readLength);
            out += r.readLength == 0 ? TPhrase(FPLOT3D_TEXT("DrawingReport", "Nichts wurde gelesen: %1."), {why})
                                     : TPhrase(FPLOT3D_TEXT("DrawingReport", "Nur %1 wurde gelesen: %2."), {read, why});
        } else {
            const TPhrase rest = Quote(formula.substr(r.readLength));
            out += r.readLength == 0
                       ? TPhrase(FPLOT3D_TEXT("DrawingReport", "Nichts wurde gelesen, der Rest %1 nicht."), {rest})
                       : TPhrase(FPLOT3D_TEXT("DrawingReport", "Nur %1 wurde gelesen, der Rest %2 nicht."), {read, rest});
        }
    }
    return out;
}

// "An 5 von 100 Punkten" and what happened there.
TPhrase AtPoints(int count, int all, TPhrase what) {
    // The clause passed in has to begin with its verb, since it follows "An 5 von 100 Punkten"
    // directly; StepPhrase is worded that way.
    return count == all ? TPhrase(FPLOT3D_TEXT("DrawingReport", "An allen %1 Punkten %2"), {Whole(all), std::move(what)})
                        : TPhrase(FPLOT3D_TEXT("DrawingReport", "An %1 von %2 Punkten %3"),
                                  {Whole(count), Whole(all), std::move(what)});
}

// What the chart shows there: the value, and where it was cut.
TPhrase ValueText(double raw, double drawn) {
    // NaN is unequal to itself, so two NaN values need their own test; otherwise they would be
    // told as a value that was drawn somewhere else.
    if (raw == drawn || (std::isnan(raw) && std::isnan(drawn)))
        return TPhrase(FPLOT3D_TEXT("DrawingReport", "dort ist z = %1"), {Num(drawn)});
    return TPhrase(FPLOT3D_TEXT("DrawingReport", "dort ist der Wert %1, gezeichnet bei z = %2"), {Num(raw), Num(drawn)});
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
    // The two helpers below share this cursor. Each successful take moves it past one character
    // and the blanks before it, so at the end it is the length of the whole left side: "Z = X"
    // gives 3, and the blank after the equals sign stays with the rest, where TrimmedFront removes
    // it.
    std::size_t k = 0;
    const auto skip = [&] {
        while (k < f.size() && IsBlank(f[k])) ++k;
    };
    // The argument is a set of characters to choose from, not a word: ",.;" accepts any one of the
    // three.
    const auto take = [&](std::string_view choices) {
        skip();
        if (k < f.size() && choices.find(f[k]) != std::string_view::npos) {
            ++k;
            return true;
        }
        return false;
    };
    // After a Z the answer is final: without an equals sign next, the result is 0 and the other
    // form is not tried.
    if (take("Z")) return take("=") ? k : 0;
    k = 0;
    if (take("F") && take("(") && take("X") && take(",.;") && take("Y") && take(")") && take("=")) return k;
    return 0;
}

// The reading of a formula as the window reads it (every Y as (P)), in
// positions of the formula; the program-wide values are kept.
fktint::ReadingReport ReadingOf(std::string_view formula) {
    // Must be constructed before the evaluation, which is run here for its reading alone; the
    // value at 0.0 is dropped.
    const fktint::InterpreterStateKeeper keep;
    return ToFormulaPositions(formula, fktint::Explain(sampling::SampledFormula(formula), 0.0)).reading;
}

// True when a "*" at readLength is a sensible repair: something was read, something is left, no
// other error came first, and the next character is neither an operator, a closing bracket nor a
// superscript digit. The first line also keeps the index below in range.
bool MissingOperatorAt(std::string_view formula, const fktint::ReadingReport& r) {
    if (!r.restIgnored || r.readLength == 0 || r.readLength >= formula.size()) return false;
    if (r.firstError != Cause::None && r.firstError != Cause::NotAnOperator) return false;
    const auto c = static_cast<unsigned char>(formula[r.readLength]);
    return c != 0xB2 && c != 0xB3 && fktint::OperatorLevel(c) < 0;
}

// The formula with a "*" wherever an operator is missing, up to a few of
// them; the position of the first one.
std::pair<std::string, std::size_t> WithOperators(std::string_view formula, fktint::ReadingReport r) {
    // Each pass inserts one star and reads the mended text again, because the next gap shows up
    // only once the reading gets past this one. The limit of 8 bounds the number of readings for a
    // long text without operators. What lies behind the last repair is left as typed.
    std::string mended(formula);
    std::size_t first = std::string::npos;
    for (int n = 0; n < 8 && MissingOperatorAt(mended, r); ++n) {
        std::size_t at = r.readLength;
        while (at > 0 && IsBlank(mended[at - 1])) --at;  // right after the operand: "X Y" gives "X* Y"
        mended.insert(at, 1, '*');
        // Stays npos if nothing was inserted. SuggestionPhrase therefore calls this only after
        // MissingOperatorAt has said yes, since Around cannot work with npos.
        if (first == std::string::npos) first = at;
        r = ReadingOf(mended);
    }
    return {mended, first};
}

// A piece of a long formula around position at.
TPhrase Around(std::string_view s, std::size_t at) {
    // Up to 12 bytes are shown whole. Beyond that the window holds at most 11: five before the
    // position, the one at it and five after. For 30 bytes and position 10 it runs from 5 up to
    // but not including 16, with an ellipsis on both sides; at position 3 it starts at 0 and has
    // none in front.
    constexpr std::size_t Side = 5;
    if (s.size() <= 2 * Side + 2) return Quote(s);
    const std::size_t from = at > Side ? at - Side : 0;
    const std::size_t to = std::min(s.size(), at + Side + 1);
    return TPhrase(FPLOT3D_TEXT("DrawingReport", "„%1“"), {Plain(std::string(from > 0 ? "…" : "") + Utf8(s.substr(from, to - from)) +
                                                                std::string(to < s.size() ? "…" : ""))});
}

// Rewrites the superscript digits as powers, so that X followed by 0xB2 becomes "X^2". The result
// is still in interpreter bytes and has to go through Quote or Utf8 before it is shown.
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

// The cause is tested first because the span refers to an unknown name only then; for other causes
// substr could be given a position that means something else.
bool UnknownExponential(std::string_view formula, const fktint::ReadingReport& r) {
    return r.firstError == Cause::UnknownName && formula.substr(r.errorAt.begin, r.errorAt.length).starts_with("E^");
}

// The lower limit of an interval not below its upper one, the first of x, y, z.
struct TUpsideDown {
    // The letter as the user sees it, put straight into the sentences.
    char axis = 0;
    double low = 0, high = 0;
};
std::optional<TUpsideDown> UpsideDown(const std::optional<sampling::TFieldValues>& f) {
    // Without field values there is nothing to judge, and the limits count as in order.
    if (!f) return std::nullopt;
    const TUpsideDown all[] = {{'x', f->xLow, f->xHigh}, {'y', f->yLow, f->yHigh}, {'z', f->zLow, f->zHigh}};
    // Written as "not below" rather than "above", so that equal limits count too, and so does a
    // NaN, for which every comparison is false.
    for (const TUpsideDown& u : all)
        if (!(u.low < u.high)) return u;
    return std::nullopt;
}

TPhrase UpsideDownHeadline(const TUpsideDown& u) {
    const TPhrase axis = Plain(std::string(1, u.axis));
    // Equal limits are told apart because swapping them would change nothing.
    if (u.low == u.high) return TPhrase(FPLOT3D_TEXT("DrawingReport", "%1-Grenzen gleich (%2): eine ändern."), {axis, Num(u.low)});
    return TPhrase(FPLOT3D_TEXT("DrawingReport", "%1-Grenzen tauschen: %2 liegt über %3."), {axis, Num(u.low), Num(u.high)});
}

TPhrase UpsideDownMessage(const TUpsideDown& u) {
    const TPhrase axis = Plain(std::string(1, u.axis));
    const TPhrase fields = TPhrase(FPLOT3D_TEXT("DrawingReport", "die beiden Felder bei „< %1 <“"), {axis});
    if (u.low == u.high)
        return TPhrase(FPLOT3D_TEXT("DrawingReport", "Untere und obere %1-Grenze sind beide %2; eine davon in %3 ändern."),
                       {axis, Num(u.low), fields});
    return TPhrase(FPLOT3D_TEXT("DrawingReport", "Die untere %1-Grenze (%2) liegt nicht unter der oberen (%3); %4 tauschen."),
                   {axis, Num(u.low), Num(u.high), fields});
}

// The menu items that help, named as the menu shows them.
TPhrase FitAction() { return TPhrase(FPLOT3D_TEXT("DrawingReport", "Darstellung → z-Bereich anpassen")); }
TPhrase GapsAction() { return TPhrase(FPLOT3D_TEXT("DrawingReport", "Darstellung → Undefinierte Punkte auslassen")); }

// At least one of the two counts must be above 0, or the sentence has holes; MessagePhrase checks
// this before the call. With 12 points above an upper limit of 5 and none below, the middle part
// reads "über z = 5 an 12" and only the largest value is named.
TPhrase CutMessage(const TCutValues& c, int allPoints) {
    TPhrase above, below;
    if (c.above > 0) above = TPhrase(FPLOT3D_TEXT("DrawingReport", "über z = %1 an %2"), {Num(c.zHigh), Whole(c.above)});
    if (c.below > 0) below = TPhrase(FPLOT3D_TEXT("DrawingReport", "unter z = %1 an %2"), {Num(c.zLow), Whole(c.below)});
    // When one side is empty, the sum is simply the other side; the joining "und" is needed for
    // two.
    const TPhrase where = above.Empty() || below.Empty() ? above + below
                                                         : TPhrase(FPLOT3D_TEXT("DrawingReport", "%1 und %2"), {above, below});
    TPhrase extremes;
    if (c.above > 0) extremes = TPhrase(FPLOT3D_TEXT("DrawingReport", "größter Wert %1"), {Num(c.largest)});
    if (c.below > 0) {
        if (!extremes.Empty()) extremes += Plain(", ");
        extremes += TPhrase(FPLOT3D_TEXT("DrawingReport", "kleinster Wert %1"), {Num(c.smallest)});
    }
    return TPhrase(FPLOT3D_TEXT("DrawingReport", "Werte %1 von %2 Punkten abgeschnitten (%3) – %4."),
                   {where, Whole(allPoints), extremes, FitAction()});
}

// Undefined points the gaps option would leave out: failed, not unreadable
// everywhere.
bool GapsWouldHelp(const TDrawingReport& report) {
    if (report.options.gaps) return false;
    // One suitable group is enough. A failure at all points does not count, since leaving out
    // every point would leave nothing to draw, and neither does one that comes from the reading,
    // which has to be mended in the formula.
    return std::any_of(report.failures.begin(), report.failures.end(), [&report](const TFailureGroup& g) {
        return sampling::Failed(g.step.status) && !fktint::IsReadingCause(g.step.cause) && g.count < report.allPoints;
    });
}

}  // namespace

// The interpreter reads the sampled text, in which a Y is written as (P), so its positions run
// ahead of the typed formula after each Y. This maps them back through FormulaIndex. The same
// formula must be passed that the sampled text was made from.
fktint::Explanation ToFormulaPositions(std::string_view formula, fktint::Explanation e) {
    const auto span = [formula](fktint::TextSpan s) {
        // An empty span has no last character to map, and the subtraction below would step in
        // front of its beginning.
        if (s.length == 0) return fktint::TextSpan{sampling::FormulaIndex(formula, s.begin), 0};
        // First and last character are mapped separately and the length is taken from the two
        // results. If the three characters of (P) at 2 to 4 all lead back to a Y at 2, the length
        // is 2 + 1 − 2 = 1.
        const std::size_t b = sampling::FormulaIndex(formula, s.begin);
        return fktint::TextSpan{b, sampling::FormulaIndex(formula, s.begin + s.length - 1) + 1 - b};
    };
    e.reading.readLength = sampling::FormulaIndex(formula, e.reading.readLength);
    e.reading.errorAt = span(e.reading.errorAt);
    e.status.at = span(e.status.at);
    return e;
}

// The message and the headline are both empty exactly when their test of this says so, so a new
// kind of finding has to be added here as well or it stays unseen. The counts in pointsWithStatus
// play no part.
bool TDrawingReport::Clean() const {
    return !reading.restIgnored && reading.firstError == Cause::None && failures.empty() && cut.above == 0 &&
           cut.below == 0 && !UpsideDown(options.fields);
}

// Sorts the failing points of a finished drawing into groups with the same cause, then compares
// computed and drawn values to find what was cut. The statuses come from the record; the formula
// is evaluated again just to learn why a point failed.
TDrawingReport Diagnose(std::string_view formula, const sampling::TSampleRecord& record, const TMatrix& grid,
                        const TDrawingOptions& options) {
    TDrawingReport report;
    report.formula = std::string(formula);
    report.allPoints = static_cast<int>(record.status.size());
    report.options = options;
    const std::string sampled = sampling::SampledFormula(formula);
    // Comes before the explainer and the loop, because the loop overwrites ParamP, which the rest
    // of the program also sees.
    const fktint::InterpreterStateKeeper keep;
    const fktint::Explainer explainer(sampled);
    report.reading = ToFormulaPositions(formula, explainer.At(0.0)).reading;
    // Characters the explanations of one drawing may read: every point of
    // any formula a pupil types, not of a pasted megabyte.
    constexpr std::size_t Budget = 4'000'000;
    // Points lie in one row with y running fastest: k / n is the index into xs and k % n the one
    // into ys. With n = 3, k = 5 means xs[1] and ys[2], which is Cell(2, 3), as the grid counts
    // from 1.
    const auto n = static_cast<std::size_t>(record.points);
    // The reading above is charged as the first run, and each explanation costs the formula's size
    // again. At a size of 1000, the first 4000 failing points are explained.
    std::size_t spent = explainer.Size();
    for (std::size_t k = 0; k < record.status.size(); ++k) {
        const Status status = record.status[k];
        // The status serves as an index, and this test keeps it within those up to Limited.
        if (status <= Status::Limited) ++report.pointsWithStatus[static_cast<std::size_t>(status)];
        if (status != Status::Unreadable && status != Status::Domain && status != Status::Limited) continue;
        fktint::StatusReport s;
        s.status = status;
        // Once the budget is used up, a point keeps its bare status. It is still counted, in a
        // group with others of that status that were not looked into either.
        if (spent <= Budget) {
            spent += explainer.Size();
            // The y value must be in place before At runs, since the sampled formula reads it from
            // P and At receives just x.
            fktint::ParamP = record.ys[k % n];
            s = ToFormulaPositions(formula, explainer.At(record.xs[k / n])).status;
        }
        // The operands are left out of the comparison on purpose of grouping by place: LN of −1
        // and LN of −2 at the same position are one failure, not two.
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
            // push_back may move the vector's storage, so the iterator from the search cannot be
            // used any more. The count is raised after this for new and old groups alike.
            group = report.failures.end() - 1;
        }
        ++group->count;
        // One differing value is enough to clear the flag for good; the message then leaves out
        // the value, which would be true of some points only.
        if (record.raw[k] != record.raw[group->firstPoint]) group->sameValue = false;
    }
    // The headline uses the first group and the message the first three, so the most frequent come
    // to the front. Being stable, the sort keeps groups of equal size in the order in which they
    // first occurred.
    std::stable_sort(report.failures.begin(), report.failures.end(),
                     [](const TFailureGroup& a, const TFailureGroup& b) { return a.count > b.count; });
    // Point and cell can be matched only if the grid has the record's size; otherwise the cut
    // stays as it was initialised and no cutting is reported.
    if (grid.NrOfColumns() == record.points && grid.NrOfRows() == record.points) {
        TCutValues& cut = report.cut;
        for (std::size_t k = 0; k < record.status.size(); ++k) {
            const double raw = record.raw[k];
            // Points without a value of their own are left out, so that a substitute value is not
            // told as one that was cut.
            if (!sampling::HasOwnValue(record.status[k], raw)) continue;
            const double drawn = grid.Cell(static_cast<int>(k / n) + 1, static_cast<int>(k % n) + 1);
            if (raw > drawn) {
                // The first cut value is taken as it is, because the starting content of largest
                // is no measurement: with values all below 0, a starting 0 would win. The counter
                // must therefore be raised after this line. The other side works the same way with
                // min.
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

TPhrase MessagePhrase(const TDrawingReport& report) {
    if (report.Clean()) return {};
    const auto upsideDown = UpsideDown(report.options.fields);
    TPhrase out = upsideDown ? UpsideDownMessage(*upsideDown) : TPhrase();
    // Skips empty phrases, so callers can pass on whatever a helper returns without leaving double
    // blanks.
    const auto add = [&out](TPhrase sentence) {
        if (sentence.Empty()) return;
        if (!out.Empty()) out += Plain(" ");
        out += std::move(sentence);
    };
    add(ReadingSentences(report.formula, report.reading));
    const fktint::ReadingReport& r = report.reading;
    const std::string_view f = report.formula;
    if (const std::size_t left = LeftSideLength(f); left > 0) {
        add(TPhrase(FPLOT3D_TEXT("DrawingReport", "%1 gehört nicht in das Feld: dort steht nur die rechte Seite, %2."),
                    {Quote(TrimmedFront(f.substr(0, left))), Quote(TrimmedFront(f.substr(left)))}));
    } else if (UnknownExponential(f, r)) {
        add(TPhrase(FPLOT3D_TEXT("DrawingReport", "Die e-Funktion schreibt man EXP(…) oder mit der Eulerschen Zahl É als É^….")));
    }
    // Has to be taken before the failure sentences are added. If the reading trouble has been
    // told, a group that stems from it gets a short clause pointing back instead of the same
    // explanation again.
    const bool readingTold = !out.Empty();
    constexpr std::size_t Shown = 3;
    for (std::size_t n = 0; n < report.failures.size() && n < Shown; ++n) {
        const TFailureGroup& g = report.failures[n];
        TPhrase what;
        if (fktint::IsReadingCause(g.step.cause) && readingTold) {
            // This is the group of points left unexplained once Diagnose had used up its budget,
            // or for which no cause was found.
            what = TPhrase(FPLOT3D_TEXT("DrawingReport", "gilt darum Status 1"));
        } else if (g.step.cause == Cause::None) {
            what = TPhrase(FPLOT3D_TEXT("DrawingReport", "endet die Rechnung mit Status %1 (nicht näher untersucht)"),
                           {Whole(fktint::StatusCode(g.step.status))});
        } else {
            what = StepPhrase(g.step);
            if (g.step.cause != Cause::Limited && g.step.at.length > 0) what += InBrackets(Position(g.step.at.begin));
        }
        TPhrase sentence = AtPoints(g.count, report.allPoints, std::move(what));
        // The first point is worth naming only if others were fine; for a failure everywhere it
        // would say nothing.
        if (g.count < report.allPoints)
            sentence += TPhrase(FPLOT3D_TEXT("DrawingReport", ", zuerst bei x = %1, y = %2"), {Num(g.x), Num(g.y)});
        if (g.sameValue) sentence += Plain("; ") + ValueText(g.raw, g.drawn);
        if (!out.Empty()) out += Plain(" ");
        out += std::move(sentence) + Plain(".");
    }
    if (report.failures.size() > Shown)
        out += Plain(" ") + TPhrase(FPLOT3D_TEXT("DrawingReport", "Dazu kommen Punkte mit weiteren Fehlern."));
    if (GapsWouldHelp(report))
        add(TPhrase(FPLOT3D_TEXT("DrawingReport", "%1 lässt diese Punkte aus, statt sie beim Ersatzwert zu zeichnen."),
                    {GapsAction()}));
    // With limits in the wrong order the counts describe a range the user is already being told to
    // change, so they are left out.
    if (!upsideDown && (report.cut.above > 0 || report.cut.below > 0)) add(CutMessage(report.cut, report.allPoints));
    return out;
}

std::string Message(const TDrawingReport& report) { return MessagePhrase(report).Text(); }

// Returns the first finding that applies, the most basic first: limits, missing text, a concrete
// repair, other reading trouble, then failures and cutting. The order matters, because the later
// branches rely on the earlier ones having been ruled out.
TPhrase HeadlinePhrase(const TDrawingReport& report) {
    if (report.Clean()) return {};
    if (const auto u = UpsideDown(report.options.fields)) return UpsideDownHeadline(*u);
    const fktint::ReadingReport& r = report.reading;
    const std::string_view f = report.formula;
    if (r.firstError == Cause::EmptyText) return TPhrase(FPLOT3D_TEXT("DrawingReport", "Kein Funktionsterm eingegeben."));
    if (TPhrase s = SuggestionPhrase(f, r); !s.Empty()) return s;
    if (r.firstError == Cause::UnknownName) {
        return TPhrase(FPLOT3D_TEXT("DrawingReport", "%1 ist unbekannt."), {Quote(f.substr(r.errorAt.begin, r.errorAt.length))});
    }
    if (r.firstError != Cause::None || r.restIgnored) {
        // Both quotes below need text: something that was read and a character where it stopped.
        // With either missing, the general sentence stands in.
        if (r.readLength == 0 || r.readLength >= f.size())
            return TPhrase(FPLOT3D_TEXT("DrawingReport", "Der Term kann nicht gelesen werden."));
        return TPhrase(FPLOT3D_TEXT("DrawingReport", "Nur %1 gelesen, ab %2 nicht."),
                       {Quote(f.substr(0, r.readLength)), Quote(f.substr(r.readLength, 1))});
    }
    // Only cutting can be left here: the report is not clean, and limits, reading and failures
    // have all been ruled out above.
    if (report.failures.empty()) return TPhrase(FPLOT3D_TEXT("DrawingReport", "z-Werte abgeschnitten: z-Bereich anpassen."));
    // What first, then where: the label has room for two short lines.
    const TFailureGroup& g = report.failures.front();
    const fktint::StatusReport& s = g.step;
    const TPhrase name = Plain(std::string(s.function));
    const TPhrase code = Whole(fktint::StatusCode(s.status));
    TPhrase what;
    if (s.cause == Cause::Function && s.status == Status::Domain) {
        what = TPhrase(FPLOT3D_TEXT("DrawingReport", "%1 nicht definiert"), {name});
    } else if (s.cause == Cause::Function) {
        what = TPhrase(FPLOT3D_TEXT("DrawingReport", "%1 meldet Status %2"), {name, code});
    } else if (s.cause == Cause::Operator && s.op == '/' && s.status == Status::Domain && s.right == 0) {
        what = TPhrase(FPLOT3D_TEXT("DrawingReport", "Division durch 0"));
    } else if ((s.cause == Cause::Operator || s.cause == Cause::Limited) && s.status == Status::Limited) {
        what = TPhrase(FPLOT3D_TEXT("DrawingReport", "Über 1e10 begrenzt"));
    } else if (s.cause == Cause::Operator) {
        what = TPhrase(FPLOT3D_TEXT("DrawingReport", "Fehler bei %1"), {Quote(std::string(1, static_cast<char>(s.op)))});
    } else {
        what = TPhrase(FPLOT3D_TEXT("DrawingReport", "Status %1"), {code});
    }
    // Where the menu item helps, it takes the place of the number of points, as there is no room
    // for both.
    if (GapsWouldHelp(report)) return TPhrase(FPLOT3D_TEXT("DrawingReport", "%1: Undef. Punkte auslassen"), {what});
    const int all = report.allPoints;
    const TPhrase where = g.count == all ? TPhrase(FPLOT3D_TEXT("DrawingReport", "an allen %1 Punkten"), {Whole(all)})
                                         : TPhrase(FPLOT3D_TEXT("DrawingReport", "an %1 von %2 Punkten"),
                                                   {Whole(g.count), Whole(all)});
    return TPhrase(FPLOT3D_TEXT("DrawingReport", "%1 %2."), {what, where});
}

std::string Headline(const TDrawingReport& report) { return HeadlinePhrase(report).Text(); }

// Offers a concrete repair, or an empty phrase when none is known. A left side is looked for
// first, without regard to the reading report, because it makes the rest of the term unreadable
// whatever follows.
TPhrase SuggestionPhrase(std::string_view formula, const fktint::ReadingReport& r) {
    if (const std::size_t left = LeftSideLength(formula); left > 0)
        return TPhrase(FPLOT3D_TEXT("DrawingReport", "%1 weglassen: %2."),
                       {Quote(TrimmedFront(formula.substr(0, left))), Quote(TrimmedFront(formula.substr(left)))});
    if (UnknownExponential(formula, r)) return TPhrase(FPLOT3D_TEXT("DrawingReport", "Statt „E^“: „EXP(…)“ oder „É^…“."));
    // From here on the character at readLength is read, so the length test must come first.
    if (!r.restIgnored || r.readLength >= formula.size()) return {};
    const auto stop = static_cast<unsigned char>(formula[r.readLength]);
    if (stop == 0xB2 || stop == 0xB3) return TPhrase(FPLOT3D_TEXT("DrawingReport", "Potenz mit ^: %1."), {Quote(Powers(formula))});
    if (MissingOperatorAt(formula, r)) {
        const auto [mended, at] = WithOperators(formula, r);
        return TPhrase(FPLOT3D_TEXT("DrawingReport", "Rechenzeichen fehlt: %1?"), {Around(mended, at)});
    }
    return {};
}

std::string Suggestion(std::string_view formula, const fktint::ReadingReport& reading) {
    return SuggestionPhrase(formula, reading).Text();
}

// Explains a single evaluation: the reading sentences, then the failing step with its status and
// substitute value. A step that failed because of the reading is left out if the reading was
// already told. When the status is none of the three and the reading was complete, the phrase is
// empty.
TPhrase EvaluationPhrase(std::string_view formula, const fktint::Explanation& e) {
    TPhrase out = ReadingSentences(formula, e.reading);
    const fktint::StatusReport& s = e.status;
    if ((s.status == Status::Unreadable || s.status == Status::Domain || s.status == Status::Limited) &&
        !(fktint::IsReadingCause(s.cause) && !out.Empty())) {
        TPhrase here = StepPhrase(s);
        if (s.cause != Cause::Limited && s.at.length > 0) here += InBrackets(Position(s.at.begin));
        if (!out.Empty()) out += Plain(" ");
        out += TPhrase(FPLOT3D_TEXT("DrawingReport", "Status %1: hier %2; Ersatzwert %3."),
                       {Whole(fktint::StatusCode(s.status)), here, Num(s.stepValue)});
    }
    return out;
}

std::string ExplainEvaluation(std::string_view formula, const fktint::Explanation& e) {
    return EvaluationPhrase(formula, e).Text();
}

}  // namespace diagnosis
