// SPDX-License-Identifier: GPL-3.0-or-later
// fplot3d-eval: evaluates formulas of the formula language from the command
// line or from standard input, one result line per formula.
#include <cmath>
#include <cstdio>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include "DrawingReport.h"
#include "LicenceNotice.h"
#include "SampledFormula.h"
#include "diagnosis.h"
#include "fktint.h"
#include "stdcompat.h"
#include "windows1252.h"

namespace {

// Reads the whole command line first, then evaluates the collected formulas or, if there are none,
// standard input line by line. Each formula is converted to Windows-1252, P and Q are set in the
// interpreter's global state, and the result is printed with the status and P read back from that
// state. Because evaluation starts only after the last argument, an option also applies to
// formulas written before it. A usage fault ends the run with code 2 before anything is evaluated;
// a formula's own failure shows only in its printed status.
constexpr std::string_view Usage =
    "usage: fplot3d-eval [--x V] [--p V] [--q V] [--y V] [--explain] [FORMULA ...]";

constexpr std::string_view Help =
    "Evaluates each FORMULA (or, without one, each line of standard input)\n"
    "and prints one line per formula: <value> <CalcError> <P after>.\n"
    "\n"
    "Options (V is a decimal number with a point; options may stand anywhere):\n"
    "  --x V      the value of X (default 0)\n"
    "  --p V      P before each formula (default 0)\n"
    "  --q V      Q before each formula (default 0)\n"
    "  --y V      P := V, and every Y of the formula is written (P) first,\n"
    "             as the window does\n"
    "  --explain  after each result line, a line that says (in German) how\n"
    "             far the formula was read and which step set the status,\n"
    "             and, where a change is known, a line with what to change\n"
    "             (the hint's visible line in the window)\n"
    "  --help     this text\n"
    "  --version  the program version\n"
    "  --         everything after it is a formula\n"
    "\n"
    "A formula may begin with a single \"-\" (such as -X^2); arguments that\n"
    "begin with \"--\" are options. Input is UTF-8: E with acute accent is e,\n"
    "the middle dot multiplies. Lines may end in CR LF.\n"
    "CalcError: 0 ok, 1 unreadable, 2 domain or arithmetic failure,\n"
    "3 step function used, 4 value limited.\n";

struct Options {
    double x = 0.0;
    double p = 0.0;
    double q = 0.0;
    // Optional because --y 0 must differ from no --y: only a given value has Y rewritten.
    std::optional<double> y;
    bool explain = false;
    std::vector<std::string> formulas;
};

// Accepts the text only if the number reaches its last character: "1.5" passes, while "1,5" stops
// at the comma and is refused. Infinity and NaN are refused as well, although they can be parsed.
std::optional<double> ParseNumber(std::string_view text) {
    double v = 0.0;
    const auto [ptr, ec] = compat::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc() || ptr != text.data() + text.size() || !std::isfinite(v)) return std::nullopt;
    return v;
}

// P and Q are set anew for each formula, since a formula may store into P and would otherwise
// change the start of the next one. With both --y and --p given, --y decides P. The text as typed
// is kept beside the rewritten one because the explanations refer to it.
void EvaluateLine(const Options& o, const std::string& utf8) {
    const std::string formula = Utf8ToWindows1252(utf8);
    std::string text = formula;
    fktint::ParamQ = o.q;
    fktint::ParamP = o.y.value_or(o.p);
    // Y as the window's sampler writes it.
    if (o.y) text = sampling::SampledFormula(text);
    if (!o.explain) {
        // Evaluated in a statement of its own: status and P are read afterwards, and the arguments
        // of a single printf call have no fixed order. 17 significant digits are enough to restore
        // the exact double.
        const double v = fktint::EvalFormula(text, o.x);
        std::printf("%.17g %d %.17g\n", v, fktint::StatusCode(fktint::CalcError), fktint::ParamP);
        return;
    }
    // Explain gives the same value and effects as EvalFormula.
    fktint::Explanation e = fktint::Explain(text, o.x);
    std::printf("%.17g %d %.17g\n", e.value, fktint::StatusCode(fktint::CalcError), fktint::ParamP);
    // Positions in the explanation count in the rewritten text, where each Y has become the longer
    // "(P)"; they are mapped back to what the user typed.
    if (o.y) e = diagnosis::ToFormulaPositions(formula, e);
    std::string why = diagnosis::ExplainEvaluation(formula, e);
    // An empty explanation means there is nothing to complain about, but status 3 still gets a
    // line of its own.
    if (why.empty()) {
        why = e.status.status == fktint::CalcStatus::StepFunction ? "Alles gelesen; eine Stufenfunktion wurde benutzt (Status 3)."
                                   : "Alles gelesen, kein Fehler.";
    }
    std::printf("  %s\n", why.c_str());
    // What the window's hint shows for the same slip.
    if (const std::string change = diagnosis::Suggestion(formula, e.reading); !change.empty())
        std::printf("  %s\n", change.c_str());
}

int BadUsage(std::string_view why) {
    std::fprintf(stderr, "fplot3d-eval: %.*s; %.*s\n", static_cast<int>(why.size()), why.data(),
                 static_cast<int>(Usage.size()), Usage.data());
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    bool optionsEnded = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // A single dash does not make an option, so -X^2 lands here as a formula. After "--" even
        // a second "--" is a formula.
        if (optionsEnded || !arg.starts_with("--")) {
            o.formulas.emplace_back(arg);
            continue;
        }
        if (arg == "--") {
            optionsEnded = true;
        } else if (arg == "--help") {
            std::printf("%.*s\n%.*s", static_cast<int>(Usage.size()), Usage.data(),
                        static_cast<int>(Help.size()), Help.data());
            return 0;
        } else if (arg == "--explain") {
            o.explain = true;
        } else if (arg == "--version") {
            std::printf("fplot3d-eval %s\n%s", FPLOT3D_VERSION, kLicenceNotice);
            return 0;
        } else if (arg == "--x" || arg == "--p" || arg == "--q" || arg == "--y") {
            if (i + 1 >= argc) return BadUsage(std::string(arg) + " needs a value");
            // The value is taken without looking at its dash, so --q -3 sets Q to -3. When an
            // option is repeated, the last value stays.
            const std::optional<double> v = ParseNumber(argv[++i]);
            if (!v) return BadUsage(std::string(arg) + " needs a finite number, not \"" + argv[i] + "\"");
            if (arg == "--x") o.x = *v;
            if (arg == "--p") o.p = *v;
            if (arg == "--q") o.q = *v;
            if (arg == "--y") o.y = *v;
        } else {
            return BadUsage("unknown option " + std::string(arg));
        }
    }

    if (!o.formulas.empty()) {
        for (const std::string& f : o.formulas) EvaluateLine(o, f);
        return 0;
    }
    // Must come before the first read. Results go out through printf and std::cout is not used, so
    // the separate buffers cannot mix up the output.
    std::ios::sync_with_stdio(false);
    std::string line;
    while (std::getline(std::cin, line)) {
        // An empty line is evaluated too, which keeps the results in step with the input lines.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        EvaluateLine(o, line);
    }
    return 0;
}
