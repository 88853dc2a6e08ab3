// SPDX-License-Identifier: GPL-3.0-or-later
// Random formulas over the whole formula language, well-formed and
// malformed, for differential tests of the interpreter. Header only, so the
// tests and the large check under tools/ share it.
#pragma once

#include <array>
#include <cstdint>
#include <random>
#include <string>
#include <string_view>

namespace fktint_test {

// Builds random formula texts by recursive descent: Expression joins Terms with operators, Term
// puts signs before an Operand, and Operand can return to Expression through Bracketed and Call,
// each nesting raising depth by one. Next() may then damage the finished text at random places.
// Every choice draws from the one engine rng_, which callers also advance through Value() and
// Rng(). The output for a seed therefore depends on the exact order of calls and draws, and an
// added or moved draw changes what follows it.
class FormulaGenerator {
public:
    explicit FormulaGenerator(std::uint64_t seed) : rng_(seed) {}

    // A formula as Windows-1252 bytes.
    std::string Next() {
        std::string text = Expression(0);
        if (Chance(0.25)) Mutate(text);
        // The + 1 admits the position behind the last character and also works for a text that
        // Mutate has emptied.
        if (Chance(0.05)) text.insert(Below(text.size() + 1), 1, ' ');
        if (Chance(0.02)) text.clear();
        return text;
    }

    // Values for X, P and Q: mostly ordinary, sometimes special.
    double Value() {
        // Cases 4 to 7 share the default, so half of the values lie between -5 and 5. The cast to
        // int comes before the subtraction because Below() is unsigned and 0 - 6 would wrap. Case
        // 3 gives half steps: a draw of 1 becomes (1 - 4) / 2 = -1.5.
        switch (Below(8)) {
            case 0: return 0.0;
            case 1: return static_cast<double>(static_cast<int>(Below(13)) - 6);
            case 2: return Uniform(-1e3, 1e3);
            case 3: return static_cast<double>(static_cast<int>(Below(9)) - 4) / 2;
            default: return Uniform(-5, 5);
        }
    }

    std::mt19937_64& Rng() { return rng_; }

private:
    static constexpr std::array<std::string_view, 72> Names = {
        "SQR", "SQRT", "EXP", "LN", "ABS", "SI", "SIN", "COS", "TAN", "ARCCOS", "LG", "ARCTAN", "SINH",
        "COSH", "TANH", "INT", "SGN", "F1", "F2", "F3", "F4", "COT", "LD", "ARCSIN", "ARSINH", "ARCOSH",
        "ARTANH", "SEC", "GAMMA", "GAUSS", "MCARLO", "CI", "EI", "BETA", "BESSJ0", "BESSJ1", "WURZEL",
        "WURZEL3", "EHOCH", "WURZEL4", "W3", "W4", "LOG", "CSC", "WP", "F5", "VORZEICHEN", "FRAC", "EXPP",
        "GAMMALN", "HEAVISIDE", "SINW", "COSW", "TANW", "COTW", "ARCTANW", "ARCSINW", "GSUMME", "SN", "CN",
        "DN", "EULERPHI", "AI", "BI", "ARCCOT", "ARCSEC", "DIGAMMA", "TIME", "ARCCSC", "COTH", "SZ", "W5"};

    // Operators, the middle dot among them; "^", "~" and "\" less often.
    static constexpr std::string_view Operators = "++--**//%%&&##<<>>;;~^^\\\xB7";
    // Characters for mutations: the whole alphabet plus a few strangers.
    static constexpr std::string_view Alphabet =
        "0123456789.,()[]|+-*/%^\\~#&<>;XYPQRKIHSNCOTAEWLGMBDVFUZ \xB7\xC9=x";

    std::string Expression(int depth) {
        std::string s = Term(depth);
        // Up to three further terms down to depth 3, at most one below that, which keeps nested
        // texts short.
        const std::size_t count = depth > 3 ? Below(2) : Below(4);
        for (std::size_t i = 0; i < count; ++i) {
            s += Operators[Below(Operators.size())];
            s += Term(depth);
        }
        return s;
    }

    std::string Term(int depth) {
        std::string s;
        if (Chance(0.12)) s += '-';
        if (Chance(0.02)) s += '-';
        return s + Operand(depth);
    }

    std::string Operand(int depth) {
        const bool deep = depth >= 5;
        // From depth 5 on only cases 0 to 5 can be drawn, none of which recurses; this bound is
        // what ends the recursion. New recursive cases must therefore stay at 6 or above. At
        // lesser depths a call comes up three times in ten, a bracket once.
        switch (Below(deep ? 6 : 10)) {
            case 0:
            case 1: return Number();
            case 2: return Variable();
            case 3: return Constant();
            case 4: return std::string(1, Alphabet[Below(Alphabet.size())]);  // often unreadable
            case 5: return Number();
            case 6: return Bracketed(depth);
            default: return Call(depth);
        }
    }

    // Both a and b are drawn before the case is chosen, even where they go unused. No zeros are
    // padded, so b = 7 yields "12.7". Cases 5 and 8 are malformed on purpose: two points as in
    // "12.345.12", and a lone point.
    std::string Number() {
        const std::string a = std::to_string(Below(100));
        const std::string b = std::to_string(Below(1000));
        switch (Below(12)) {
            case 0: return std::to_string(Below(3));
            case 1: return a + "." + b;
            case 2: return Cat(".", a);
            case 3: return a + ".";
            case 4: return a + "," + b;
            case 5: return a + "." + b + "." + a;
            case 6: return Chance(0.5) ? "2147483646" : std::to_string(Below(40000000));
            case 7: return Chance(0.5) ? std::string(Below(30) + 1, '9') : Cat("0.000", a);
            case 8: return ".";
            default: return std::to_string(Below(25));
        }
    }

    static std::string Cat(std::string_view head, std::string_view tail) {
        std::string s(head);
        s.append(tail);
        return s;
    }

    std::string Variable() {
        static constexpr std::array<std::string_view, 8> v = {"X", "X", "P", "Q", "R", "Y", "(P)", "x"};
        return std::string(v[Below(v.size())]);
    }

    std::string Constant() {
        static constexpr std::array<std::string_view, 6> c = {"PI", "PHI", "\xC9", "K", "PH", "P"};
        if (Chance(0.4)) {
            std::string k = "K";
            // Four times in five a digit follows the K, otherwise any character of the alphabet.
            k += Chance(0.8) ? static_cast<char>('0' + Below(10)) : Alphabet[Below(Alphabet.size())];
            return k;
        }
        return std::string(c[Below(c.size())]);
    }

    std::string Bracketed(int depth) {
        static constexpr std::string_view Openers = "(((([|";
        static constexpr std::string_view Closers = ")))]]|";
        // Opener and closer are drawn independently, so pairs that do not match, such as "(X]",
        // occur as well as matching ones.
        const char open = Openers[Below(Openers.size())];
        std::string s(1, open);
        if (open == '(' && Chance(0.15)) s += "-X^";  // the rewritten form
        s += Expression(depth + 1);
        if (!Chance(0.08)) s += Closers[Below(Closers.size())];
        return s;
    }

    std::string Call(int depth) {
        std::string name(Names[Below(Names.size())]);
        // The kept length runs from 1 to the full name: for "SINH", 1 + Below(4) gives 1 to 4, and
        // 4 leaves it whole.
        if (Chance(0.1)) name = name.substr(0, 1 + Below(name.size()));  // shortened
        std::string s = name;
        if (Chance(0.03)) return s;  // no bracket
        s += '(';
        s += Expression(depth + 1);
        if (Chance(0.2)) {
            s += ';';
            s += Term(depth + 1);
        }
        if (!Chance(0.08)) s += ')';
        return s;
    }

    void Mutate(std::string& text) {
        const std::size_t edits = 1 + Below(3);
        for (std::size_t i = 0; i < edits; ++i) {
            // The position is drawn anew for each edit because the length changes. At the very end
            // an insertion appends, while erasing and replacing do nothing; this also covers an
            // empty text.
            const std::size_t at = Below(text.size() + 1);
            switch (Below(3)) {
                case 0: text.insert(at, 1, Alphabet[Below(Alphabet.size())]); break;
                case 1: if (at < text.size()) text.erase(at, 1); break;
                default: if (at < text.size()) text[at] = Alphabet[Below(Alphabet.size())]; break;
            }
        }
    }

    // The test for 0 keeps n - 1 from wrapping to the largest size. The distribution is built for
    // each call, so no random state lives outside rng_.
    std::size_t Below(std::size_t n) { return n == 0 ? 0 : std::uniform_int_distribution<std::size_t>(0, n - 1)(rng_); }
    bool Chance(double p) { return std::uniform_real_distribution<double>(0.0, 1.0)(rng_) < p; }
    double Uniform(double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(rng_); }

    std::mt19937_64 rng_;
};

}  // namespace fktint_test
