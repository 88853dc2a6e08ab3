// SPDX-License-Identifier: GPL-3.0-or-later
#include "reference.h"

#include <array>

namespace fktint {
namespace {

using enum ReferenceKind;

constexpr std::string_view Operators = "Operatoren";
constexpr std::string_view Operands = "Operanden, Klammern und Konstanten";
constexpr std::string_view Powers = "Wurzeln und Potenzen";
constexpr std::string_view Exponentials = "Exponentialfunktion und Logarithmen";
constexpr std::string_view Trigonometric = "Winkelfunktionen";
constexpr std::string_view Hyperbolic = "Hyperbelfunktionen";
constexpr std::string_view Absolute = "Betrag und Vorzeichen";
constexpr std::string_view Steps = "Stufen, Zahlteile und anderes";
constexpr std::string_view Distributions = "Verteilungen";
constexpr std::string_view Special = "Spezielle Funktionen";
constexpr std::string_view User = "Benutzerfunktionen";

// The examples avoid the points where their function fails: a surface over
// -4 ... 4 samples x = 0 and y = 0 exactly.
constexpr auto Entries = std::to_array<ReferenceEntry>({
    // ---- What pupils need first: roots and powers, e and logarithms, the
    //      angle functions, the absolute value --------------------------------
    {Function, Powers, "SQRT", "SQRT(a)", "Quadratwurzel; für a < 0 nicht definiert", "SQRT(X^2+Y^2)"},
    {Function, Powers, "WURZEL", "WURZEL(a)", "Quadratwurzel, wie SQRT", "WURZEL(X^2+Y^2)"},
    {Function, Powers, "SQR", "SQR(a)", "Quadrat a²; ab 1e10 Betrag 1e10 (ohne Status)", "SQR(X)+SQR(Y)"},
    {Function, Powers, "WURZEL3", "WURZEL3(a)", "Kubikwurzel, mit dem Vorzeichen von a (W3(0-8) = −2)",
     "WURZEL3(X*Y)"},
    {Function, Powers, "W3", "W3(a)", "Kubikwurzel, wie WURZEL3", "W3(X*Y)"},
    {Function, Powers, "WURZEL4", "WURZEL4(a)", "vierte Wurzel; für a < 0 nicht definiert", "WURZEL4(X^2+Y^2)"},
    {Function, Powers, "W4", "W4(a)", "vierte Wurzel, wie WURZEL4", "W4(X^2+Y^2)"},
    {Function, Powers, "W5", "W5(a)", "fünfte Wurzel, mit dem Vorzeichen von a", "W5(X*Y)"},
    {Function, Powers, "WP", "WP(a)", "P-te Wurzel aus a (WP(X;3)); für a ≤ 0 oder P = 0 nicht definiert",
     "WP(X^2+1;3)"},

    {Function, Exponentials, "EXP", "EXP(a)", "e hoch a, a begrenzt auf −100 … 100", "EXP(-(X^2+Y^2)/4)"},
    {Function, Exponentials, "EHOCH", "EHOCH(a)", "e hoch a, wie EXP", "EHOCH(X/2)"},
    {Function, Exponentials, "EXPP", "EXPP(a)", "P hoch a (EXPP(X;2) ist 2^X); für P < 0 nicht definiert", "EXPP(X;2)"},
    {Function, Exponentials, "LN", "LN(a)", "natürlicher Logarithmus; für a ≤ 0 nicht definiert", "LN(X^2+Y^2+1)"},
    {Function, Exponentials, "LG", "LG(a)", "Zehnerlogarithmus; für a ≤ 0 nicht definiert", "LG(X^2+1)"},
    {Function, Exponentials, "LD", "LD(a)", "Zweierlogarithmus; für a ≤ 0 nicht definiert", "LD(X^2+1)"},
    {Function, Exponentials, "LOG", "LOG(a)",
     "Logarithmus zur Basis P (LOG(X;2)); für a ≤ 0, P ≤ 0 oder P = 1 nicht definiert", "LOG(X^2+1;3)"},

    // ---- Trigonometric functions: radians, degrees in the W forms -----------
    {Function, Trigonometric, "SIN", "SIN(a)", "Sinus, a im Bogenmaß", "SIN(X+Y)"},
    {Function, Trigonometric, "COS", "COS(a)", "Kosinus, a im Bogenmaß", "COS(X*Y/2)"},
    {Function, Trigonometric, "TAN", "TAN(a)", "Tangens, a im Bogenmaß", "TAN(X/3)"},
    {Function, Trigonometric, "COT", "COT(a)", "Kotangens; COT(0) ist 0 ohne Status", "COT(X/4+1.6)"},
    {Function, Trigonometric, "SEC", "SEC(a)", "Sekans 1/cos a; für cos a = 0 nicht definiert", "SEC(X/3)"},
    {Function, Trigonometric, "CSC", "CSC(a)", "Kosekans 1/sin a; für sin a = 0 nicht definiert", "CSC(X/4+2)"},
    {Function, Trigonometric, "SINW", "SINW(a)", "Sinus, a in Grad (SINW(90) = 1)", "SINW(45*X)"},
    {Function, Trigonometric, "COSW", "COSW(a)", "Kosinus, a in Grad", "COSW(45*X)"},
    {Function, Trigonometric, "TANW", "TANW(a)", "Tangens, a in Grad", "TANW(10*X)"},
    {Function, Trigonometric, "COTW", "COTW(a)", "Kotangens, a in Grad", "COTW(10*X+45)"},
    {Function, Trigonometric, "ARCSIN", "ARCSIN(a)", "Arkussinus; für |a| > 1 nicht definiert", "ARCSIN(X/4)"},
    {Function, Trigonometric, "ARCCOS", "ARCCOS(a)", "Arkuskosinus; für |a| > 1 nicht definiert", "ARCCOS(X/4)"},
    {Function, Trigonometric, "ARCTAN", "ARCTAN(a)", "Arkustangens", "ARCTAN(X*Y)"},
    {Function, Trigonometric, "ARCCOT", "ARCCOT(a)", "Arkuskotangens (ARCCOT(0) = π/2, ARCCOT(0-1) = −π/4)",
     "ARCCOT(X)"},
    {Function, Trigonometric, "ARCSEC", "ARCSEC(a)", "Arkussekans, Werte in [0, π]; für |a| < 1 nicht definiert",
     "ARCSEC(X^2+1)"},
    {Function, Trigonometric, "ARCCSC", "ARCCSC(a)", "Arkuskosekans; für |a| < 1 nicht definiert", "ARCCSC(X^2+1)"},
    {Function, Trigonometric, "ARCTANW", "ARCTANW(a)", "Arkustangens mit Werten in [0, π)", "ARCTANW(X)"},
    {Function, Trigonometric, "ARCSINW", "ARCSINW(a)",
     "Arkussinus mit Werten in [0, π): negative a ergeben Werte über π/2; für |a| > 1 nicht definiert",
     "ARCSINW(X/4)"},

    {Function, Absolute, "ABS", "ABS(a)", "Betrag", "ABS(X*Y)"},
    {Function, Absolute, "SGN", "SGN(a)", "Vorzeichen −1, 0 oder 1; löscht zuvor den Status", "SGN(X*Y)"},
    {Function, Absolute, "VORZEICHEN", "VORZEICHEN(a)", "Vorzeichen, wie SGN", "VORZEICHEN(X*Y)"},

    // ---- Then the rest ---------------------------------------------------------
    // ---- Operands, brackets and constants ----------------------------------
    {Operand, Operands, "X", "X", "die x-Koordinate", "X/2"},
    {Operand, Operands, "Y", "Y", "die y-Koordinate; das Fenster setzt (P) ein, eine Potenz gilt also dem ganzen Wert",
     "Y^2"},
    {Operand, Operands, "P", "P", "die y-Koordinate, oder der zuletzt mit ; gespeicherte Wert", "P*X"},
    {Operand, Operands, "Q", "Q", "der Wert des Feldes Q =", "SIN(X+Q)"},
    {Operand, Operands, "R", "R", "immer 0", "X+R"},
    {Operand, Operands, "", "1.5",
     "Zahl: Ziffern mit höchstens einem Punkt (5, 5., .5), Komma wie Punkt; ohne Vorzeichen und Exponent",
     "2.5*X"},
    {Operand, Operands, "(", "(a)",
     "Klammer; jede schließende Klammer schließt jede, eine fehlende am Ende ist kein Fehler", "(X+Y)*X"},
    {Operand, Operands, "[", "[a]", "ganzer Teil, abgerundet, mit Eigenheit: [2.7] = 2, [0-2.5] = −3, [0-2] = −3",
     "[X]+Y"},
    {Operand, Operands, "|", "|a|", "Betrag", "|X|-|Y|"},
    {Operand, Operands, "PI", "PI", "die Kreiszahl π = 3.14159…", "SIN(PI*X/4)"},
    {Operand, Operands, "PHI", "PHI", "der goldene Schnitt (√5+1)/2 = 1.61803…", "PHI*X"},
    {Operand, Operands, "É", "É", "die Eulersche Zahl e = 2.71828…", "É^(X/2)"},
    {Operand, Operands, "K0", "K0", "√(2π) = 2.50663…", "K0*X"},
    {Operand, Operands, "K1", "K1", "1/π = 0.31831…", "K1*X"},
    {Operand, Operands, "K2", "K2", "π² = 9.86960…", "X^2/K2"},
    {Operand, Operands, "K3", "K3", "√π = 1.77245…", "K3*X"},
    {Operand, Operands, "K4", "K4", "1/e = 0.36788…", "K4*X"},
    {Operand, Operands, "K5", "K5", "e² = 7.38906…", "X^2/K5"},
    {Operand, Operands, "K6", "K6", "√e = 1.64872…", "K6*X"},
    {Operand, Operands, "K7", "K7, K8, K9",
     "immer 0; K nimmt stets das nächste Zeichen als Ziffer (KX ist K0)", "X+K7"},

    // ---- Hyperbolic functions -------------------------------------------------
    {Function, Hyperbolic, "SINH", "SINH(a)", "Sinus hyperbolicus; ab |a| = 50 Betrag 1e10 (ohne Status)",
     "SINH(X/2)"},
    {Function, Hyperbolic, "COSH", "COSH(a)", "Kosinus hyperbolicus; ab |a| = 50 nicht definiert (Ersatzwert 1e10)", "COSH(X/2)"},
    {Function, Hyperbolic, "TANH", "TANH(a)", "Tangens hyperbolicus; ab |a| = 50 1e10 mit Status 1", "TANH(X*Y)"},
    {Function, Hyperbolic, "COTH", "COTH(a)", "Kotangens hyperbolicus; a = 0 oder |a| ≥ 50 ergibt 1e10 mit Status 1",
     "COTH(X^2+1)"},
    {Function, Hyperbolic, "ARSINH", "ARSINH(a)", "Areasinus hyperbolicus", "ARSINH(X*Y)"},
    {Function, Hyperbolic, "ARCOSH", "ARCOSH(a)", "Areakosinus hyperbolicus; für a < 1 nicht definiert",
     "ARCOSH(X^2+1)"},
    {Function, Hyperbolic, "ARTANH", "ARTANH(a)", "Areatangens hyperbolicus; für |a| ≥ 1 nicht definiert",
     "ARTANH(X/5)"},

    // ---- Steps, parts of numbers and others ---------------------------------
    {Function, Steps, "INT", "INT(a)", "ganzer Teil, abgerundet, mit Eigenheit: INT(0-2) = −3; immer Status 3",
     "INT(X)"},
    {Function, Steps, "FRAC", "FRAC(a)", "a ohne seinen ganzen Teil, mit dem Vorzeichen von a", "FRAC(X)"},
    {Function, Steps, "HEAVISIDE", "HEAVISIDE(a)", "Sprung: 0 unter 0, 0.5 bei 0, 1 darüber; immer Status 3",
     "HEAVISIDE(X-Y)"},
    {Function, Steps, "TIME", "TIME(a)", "Stunden als Uhrzeit in [0, 24] (TIME(48) = 24, TIME(0-1) = 23)",
     "TIME(6*X)"},
    {Function, Steps, "SZ", "SZ(a)", "Dreieckswelle: |a| für |a| ≤ π, Periode 2π", "SZ(X)+SZ(Y)"},
    {Function, Steps, "MCARLO", "MCARLO(a)",
     "Zufall: für a = 0 eine Zahl in [0, 1), sonst eine ganze Zahl von 0 bis n−1 (n: a ohne Nachkommateil)",
     "MCARLO(0)"},

    // ---- Distributions ----------------------------------------------------------
    {Function, Distributions, "GAUSS", "GAUSS(a)", "Dichte der Standardnormalverteilung",
     "GAUSS(X)*GAUSS(Y)*20"},
    {Function, Distributions, "GSUMME", "GSUMME(a)",
     "Verteilungsfunktion der Standardnormalverteilung (Näherung, etwa 4 Stellen)", "GSUMME(X)"},

    // ---- Special functions ------------------------------------------------------
    {Function, Special, "GAMMA", "GAMMA(a)",
     "Gammafunktion Γ(a), auf etwa 7 Stellen genau; für 0, negative ganze Zahlen und a > 43 begrenzt (Wert 0)", "GAMMA(X/2+2)"},
    {Function, Special, "BETA", "BETA(a)", "Betafunktion Γ(a)Γ(P)/Γ(a+P) (BETA(X;3))", "BETA(X^2+1;3)"},
    {Function, Special, "GAMMALN", "GAMMALN(a)", "ln Γ(a) für −4.5 < a ≤ 20.5 mit Γ(a) > 0, sonst begrenzt (Wert 0); zwischen −4.5 und 1 ungenauer",
     "GAMMALN(X^2+1)"},
    {Function, Special, "DIGAMMA", "DIGAMMA(a)", "Digammafunktion ψ(a); an den Polen begrenzt (Wert 0)",
     "DIGAMMA(X^2+1)"},
    {Function, Special, "BESSJ0", "BESSJ0(a)", "Besselfunktion J0", "BESSJ0(SQRT(X^2+Y^2)*2)"},
    {Function, Special, "BESSJ1", "BESSJ1(a)", "Besselfunktion J1", "BESSJ1(2*X)"},
    {Function, Special, "SI", "SI(a)", "Integralsinus für 0 < a < 50, auf etwa 5 Nachkommastellen", "SI(X^2+1)"},
    {Function, Special, "CI", "CI(a)", "Integralkosinus für 0 < a < 50, auf etwa 5 Nachkommastellen", "CI(X^2+1)"},
    {Function, Special, "EI", "EI(a)", "Exponentialintegral für 0 < a < 40; nahe seiner Nullstelle (a ≈ 0.37) nur grob", "EI(|X|+1)"},
    {Function, Special, "EULERPHI", "EULERPHI(a)",
     "Eulersche Phi-Funktion des gerundeten a, für 1 … 10000; sonst 0 mit Status 1", "EULERPHI(X^2+Y^2+1)"},
    {Function, Special, "AI", "AI(a)", "Airy-Funktion Ai (über a = 25.77: 0)", "AI(X)"},
    {Function, Special, "BI", "BI(a)", "Airy-Funktion Bi (über a = 25.77: 1e10)", "BI(X)/4"},
    {Function, Special, "SN", "SN(a)", "Jacobische elliptische Funktion sn mit dem Modul Q", "SN(X)"},
    {Function, Special, "CN", "CN(a)", "Jacobische elliptische Funktion cn mit dem Modul Q", "CN(X)"},
    {Function, Special, "DN", "DN(a)", "Jacobische elliptische Funktion dn mit dem Modul Q", "DN(X)"},

    // ---- User functions: nothing stores a text for them, so no example reads
    //      without status 1 ------------------------------------------------------
    {Function, User, "F1", "F1(a)", "gespeicherte Formel 1 mit X = a; hier nie belegt: 0 mit Status 1", ""},
    {Function, User, "F2", "F2(a)", "gespeicherte Formel 2 mit X = a; hier nie belegt: 0 mit Status 1", ""},
    {Function, User, "F3", "F3(a)", "gespeicherte Formel 3 mit X = a; hier nie belegt: 0 mit Status 1", ""},
    {Function, User, "F4", "F4(a)", "gespeicherte Formel 4 mit X = a; hier nie belegt: 0 mit Status 1", ""},
    {Function, User, "F5", "F5(a)", "gespeicherte Formel 5 mit X = a; hier nie belegt: 0 mit Status 1", ""},

    // ---- Operators last, strongest first; every level groups from the left --
    {Operator, Operators, "^", "a^b", "Potenz a hoch b; auch ^ gruppiert von links: 2^3^2 = (2^3)^2 = 64", "X^2-Y^2"},
    {Operator, Operators, "\\", "a\\b", "b-te Wurzel aus a, a hoch 1/b (X\\2 ist die Quadratwurzel)",
     "(X^2+Y^2+1)\\2"},
    {Operator, Operators, "*", "a*b", "Produkt; mit einem Faktor ab 1e10 nicht definiert (Ersatzwert 1e10)", "X*Y"},
    {Operator, Operators, "·", "a·b", "Produkt, wie *", "X·Y"},
    {Operator, Operators, "/", "a/b", "Quotient; für b = 0 nicht definiert (Ersatzwert 1e10)", "X/(Y^2+1)"},
    {Operator, Operators, "%", "a%b",
     "Rest von a durch b, beide gerundet, mit dem Vorzeichen von a (7.5%2 = 0)", "(X*Y)%3"},
    {Operator, Operators, "~", "a~b", "Binomialkoeffizient a(a−1)…(a−b+1)/b! (5~2 = 10)", "X~3"},
    {Operator, Operators, "+", "a+b", "Summe", "X+Y"},
    {Operator, Operators, "-", "a-b",
     "Differenz; ein Minus direkt vor einem Operanden verneint nur ihn: 2^-X ist 2^(−X), -X^2 aber −(X²)",
     "X-Y"},
    {Operator, Operators, "&", "a&b", "Mittelwert (a+b)/2", "X&Y"},
    {Operator, Operators, "#", "a#b", "geometrisches Mittel √(a·b); für ein negatives Produkt nicht definiert (Ersatzwert 0)",
     "|X|#|Y|"},
    {Operator, Operators, "<", "a<b", "das Kleinere von a und b", "X<Y"},
    {Operator, Operators, ">", "a>b", "das Größere von a und b", "X>Y"},
    {Operator, Operators, ";", "a;b",
     "ergibt a und speichert b in P, das zweite Argument von LOG, WP, EXPP und BETA; bindet wie +",
     "LOG(X^2+1;2)"},
});

}  // namespace

std::span<const ReferenceEntry> Reference() { return Entries; }

}  // namespace fktint
