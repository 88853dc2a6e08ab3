// SPDX-License-Identifier: GPL-3.0-or-later
#include "reference.h"

#include <array>

#include "Phrase.h"

namespace fktint {
namespace {

using enum ReferenceKind;

// A heading constant does two jobs: it is the text of the group and the value that ties a row of
// Entries to that group, so rewording it here changes all of its rows at once. The order of these
// constants has no effect on the table: this one comes first, yet its rows stand last. The group
// has one row for each character that ApplyOperator handles, so a new case there needs a row here.
// The sample 5~2 = 10 follows Product: 1 * 5 / 2 = 2.5, then 2.5 * 4 / 1 = 10, and the loop ends
// at r = 0.
constexpr std::string_view Operators = FPLOT3D_NOOP("Reference", "Operatoren");
// These rows carry the kind Operand, not Function, which is why |a| stands here and ABS under
// another heading. The row for K7 also speaks for K8 and K9, so a search by name finds no row for
// those two. The number row must agree with ConvertNumber, which cuts a run at its second point:
// "1.2.3" reads as 1.2, and a lone point as 0. P is no fixed coordinate: the operator ";"
// overwrites it through ParamP.
constexpr std::string_view Operands = FPLOT3D_NOOP("Reference", "Operanden, Klammern und Konstanten");
// The example arguments follow the domain of each root. Even roots get X^2+Y^2, which is never
// negative and may be 0. Cube and fifth roots get X*Y, whose sign changes, so both branches show.
// WP also rejects 0, so its example adds 1: at X = 0 it takes the third root of 1. Keep that
// distinction when an example is replaced, or the surface gets failing points.
constexpr std::string_view Powers = FPLOT3D_NOOP("Reference", "Wurzeln und Potenzen");
// LOG and EXPP take their second argument through ";", which is an ordinary operator and no
// argument separator. For LOG(X^2+1;3) at X = 2, ApplyOperator gets l = 5 and r = 3, stores 3 in
// ParamP and returns 5, so the function sees a = 5 and finds the base in P. The + 1 in the
// logarithm examples keeps the argument at 1 or more, also at the origin, where the squares alone
// would give 0.
constexpr std::string_view Exponentials = FPLOT3D_NOOP("Reference", "Exponentialfunktion und Logarithmen");
// The scale and shift in these examples keep the samples from -4 to 4 between two poles. SEC(X/3)
// and TAN(X/3) reach at most 1.33 in magnitude, short of pi/2 = 1.57. CSC(X/4+2) runs from 1 to 3
// and COT(X/4+1.6) from 0.6 to 2.6, both inside 0 to pi. COTW(10*X+45) covers 5 to 85 degrees.
// ARCSIN(X/4) and ARCCOS(X/4) touch -1 and 1, which still belong to the domain. A larger factor
// would bring a pole or an undefined point into the surface.
constexpr std::string_view Trigonometric = FPLOT3D_NOOP("Reference", "Winkelfunktionen");
// The four rows with a bound at |a| = 50 describe different outcomes: SINH gives the magnitude
// 1e10 without a status, COSH counts as undefined, TANH and COTH report status 1. The texts
// therefore cannot share one wording. The examples stay well inside: COTH(X^2+1) runs from 1 to
// 17, ARTANH(X/5) reaches 0.8 at most, and ARCOSH(X^2+1) begins at 1, the lowest argument allowed.
constexpr std::string_view Hyperbolic = FPLOT3D_NOOP("Reference", "Hyperbelfunktionen");
// The remark that SGN clears the status matters beyond its own value. Power and Root return 0
// while CalcError is above Unreadable, and Product gives MaxMagnitude while it is not Ok, so
// clearing the status changes what a later operator returns. VORZEICHEN refers to the SGN row for
// its description; a change to the SGN text therefore applies to it as well.
constexpr std::string_view Absolute = FPLOT3D_NOOP("Reference", "Betrag und Vorzeichen");
// The remark about status 3 on INT and HEAVISIDE is part of their behaviour: a power or root
// computed while a status above Unreadable stands gives 0 instead of its value. The sample values
// in brackets show the less expected results, such as INT(0-2) = −3, and should stay with the
// text. For SZ the period of 2 pi already shows within the sampled range: at X = 4 the value is 2
// pi - 4, about 2.28, not 4.
constexpr std::string_view Steps = FPLOT3D_NOOP("Reference", "Stufen, Zahlteile und anderes");
// The factor 20 in the GAUSS example makes up for the small density: the product of the two peaks
// is 1 / (2 pi), about 0.16, and becomes about 3.2 at the origin.
constexpr std::string_view Distributions = FPLOT3D_NOOP("Reference", "Verteilungen");
// The limits quoted here repeat constants of gammafunc.cpp: GammaMaxArg 43, SiCiLimit 50, EiLimit
// 40 and PhiMax 10000. Nothing links text and constant, so both must be changed together. EI is
// coarse near its zero because SumSeries stops at an absolute change below 0.0001, which is large
// beside a value close to 0. EULERPHI rounds halves to the even neighbour: 2.5 counts as 2 and
// gives 1, while 0.5 becomes 0 and is rejected. The + 1 in its example keeps the origin at 1, the
// lowest value accepted.
constexpr std::string_view Special = FPLOT3D_NOOP("Reference", "Spezielle Funktionen");
// The five rows differ only in their number, so a change of wording has to be made in each of
// them. The argument takes the place of X in the stored formula.
constexpr std::string_view User = FPLOT3D_NOOP("Reference", "Benutzerfunktionen");

// The examples avoid the points where their function fails: a surface over
// -4 ... 4 samples x = 0 and y = 0 exactly.
constexpr auto Entries = std::to_array<ReferenceEntry>({
    // ---- What pupils need first: roots and powers, e and logarithms, the
    //      angle functions, the absolute value --------------------------------
    {Function, Powers, "SQRT", "SQRT(a)", FPLOT3D_NOOP("Reference", "Quadratwurzel; für a < 0 nicht definiert"), "SQRT(X^2+Y^2)"},
    {Function, Powers, "WURZEL", "WURZEL(a)", FPLOT3D_NOOP("Reference", "Quadratwurzel, wie SQRT"), "WURZEL(X^2+Y^2)"},
    {Function, Powers, "SQR", "SQR(a)", FPLOT3D_NOOP("Reference", "Quadrat a²; ab 1e10 Betrag 1e10 (ohne Status)"), "SQR(X)+SQR(Y)"},
    {Function, Powers, "WURZEL3", "WURZEL3(a)", FPLOT3D_NOOP("Reference", "Kubikwurzel, mit dem Vorzeichen von a (W3(0-8) = −2)"),
     "WURZEL3(X*Y)"},
    {Function, Powers, "W3", "W3(a)", FPLOT3D_NOOP("Reference", "Kubikwurzel, wie WURZEL3"), "W3(X*Y)"},
    {Function, Powers, "WURZEL4", "WURZEL4(a)", FPLOT3D_NOOP("Reference", "vierte Wurzel; für a < 0 nicht definiert"), "WURZEL4(X^2+Y^2)"},
    {Function, Powers, "W4", "W4(a)", FPLOT3D_NOOP("Reference", "vierte Wurzel, wie WURZEL4"), "W4(X^2+Y^2)"},
    {Function, Powers, "W5", "W5(a)", FPLOT3D_NOOP("Reference", "fünfte Wurzel, mit dem Vorzeichen von a"), "W5(X*Y)"},
    {Function, Powers, "WP", "WP(a)", FPLOT3D_NOOP("Reference", "P-te Wurzel aus a (WP(X;3)); für a ≤ 0 oder P = 0 nicht definiert"),
     "WP(X^2+1;3)"},

    {Function, Exponentials, "EXP", "EXP(a)", FPLOT3D_NOOP("Reference", "e hoch a, a begrenzt auf −100 … 100"), "EXP(-(X^2+Y^2)/4)"},
    {Function, Exponentials, "EHOCH", "EHOCH(a)", FPLOT3D_NOOP("Reference", "e hoch a, wie EXP"), "EHOCH(X/2)"},
    {Function, Exponentials, "EXPP", "EXPP(a)", FPLOT3D_NOOP("Reference", "P hoch a (EXPP(X;2) ist 2^X); für P < 0 nicht definiert"), "EXPP(X;2)"},
    {Function, Exponentials, "LN", "LN(a)", FPLOT3D_NOOP("Reference", "natürlicher Logarithmus; für a ≤ 0 nicht definiert"), "LN(X^2+Y^2+1)"},
    {Function, Exponentials, "LG", "LG(a)", FPLOT3D_NOOP("Reference", "Zehnerlogarithmus; für a ≤ 0 nicht definiert"), "LG(X^2+1)"},
    {Function, Exponentials, "LD", "LD(a)", FPLOT3D_NOOP("Reference", "Zweierlogarithmus; für a ≤ 0 nicht definiert"), "LD(X^2+1)"},
    {Function, Exponentials, "LOG", "LOG(a)",
     FPLOT3D_NOOP("Reference", "Logarithmus zur Basis P (LOG(X;2)); für a ≤ 0, P ≤ 0 oder P = 1 nicht definiert"), "LOG(X^2+1;3)"},

    // ---- Trigonometric functions: radians, degrees in the W forms -----------
    {Function, Trigonometric, "SIN", "SIN(a)", FPLOT3D_NOOP("Reference", "Sinus, a im Bogenmaß"), "SIN(X+Y)"},
    {Function, Trigonometric, "COS", "COS(a)", FPLOT3D_NOOP("Reference", "Kosinus, a im Bogenmaß"), "COS(X*Y/2)"},
    {Function, Trigonometric, "TAN", "TAN(a)", FPLOT3D_NOOP("Reference", "Tangens, a im Bogenmaß"), "TAN(X/3)"},
    {Function, Trigonometric, "COT", "COT(a)", FPLOT3D_NOOP("Reference", "Kotangens; COT(0) ist 0 ohne Status"), "COT(X/4+1.6)"},
    {Function, Trigonometric, "SEC", "SEC(a)", FPLOT3D_NOOP("Reference", "Sekans 1/cos a; für cos a = 0 nicht definiert"), "SEC(X/3)"},
    {Function, Trigonometric, "CSC", "CSC(a)", FPLOT3D_NOOP("Reference", "Kosekans 1/sin a; für sin a = 0 nicht definiert"), "CSC(X/4+2)"},
    {Function, Trigonometric, "SINW", "SINW(a)", FPLOT3D_NOOP("Reference", "Sinus, a in Grad (SINW(90) = 1)"), "SINW(45*X)"},
    {Function, Trigonometric, "COSW", "COSW(a)", FPLOT3D_NOOP("Reference", "Kosinus, a in Grad"), "COSW(45*X)"},
    {Function, Trigonometric, "TANW", "TANW(a)", FPLOT3D_NOOP("Reference", "Tangens, a in Grad"), "TANW(10*X)"},
    {Function, Trigonometric, "COTW", "COTW(a)", FPLOT3D_NOOP("Reference", "Kotangens, a in Grad"), "COTW(10*X+45)"},
    {Function, Trigonometric, "ARCSIN", "ARCSIN(a)", FPLOT3D_NOOP("Reference", "Arkussinus; für |a| > 1 nicht definiert"), "ARCSIN(X/4)"},
    {Function, Trigonometric, "ARCCOS", "ARCCOS(a)", FPLOT3D_NOOP("Reference", "Arkuskosinus; für |a| > 1 nicht definiert"), "ARCCOS(X/4)"},
    {Function, Trigonometric, "ARCTAN", "ARCTAN(a)", FPLOT3D_NOOP("Reference", "Arkustangens"), "ARCTAN(X*Y)"},
    {Function, Trigonometric, "ARCCOT", "ARCCOT(a)", FPLOT3D_NOOP("Reference", "Arkuskotangens (ARCCOT(0) = π/2, ARCCOT(0-1) = −π/4)"),
     "ARCCOT(X)"},
    {Function, Trigonometric, "ARCSEC", "ARCSEC(a)", FPLOT3D_NOOP("Reference", "Arkussekans, Werte in [0, π]; für |a| < 1 nicht definiert"),
     "ARCSEC(X^2+1)"},
    {Function, Trigonometric, "ARCCSC", "ARCCSC(a)", FPLOT3D_NOOP("Reference", "Arkuskosekans; für |a| < 1 nicht definiert"), "ARCCSC(X^2+1)"},
    {Function, Trigonometric, "ARCTANW", "ARCTANW(a)", FPLOT3D_NOOP("Reference", "Arkustangens mit Werten in [0, π)"), "ARCTANW(X)"},
    {Function, Trigonometric, "ARCSINW", "ARCSINW(a)",
     FPLOT3D_NOOP("Reference", "Arkussinus mit Werten in [0, π): negative a ergeben Werte über π/2; für |a| > 1 nicht definiert"),
     "ARCSINW(X/4)"},

    {Function, Absolute, "ABS", "ABS(a)", FPLOT3D_NOOP("Reference", "Betrag"), "ABS(X*Y)"},
    {Function, Absolute, "SGN", "SGN(a)", FPLOT3D_NOOP("Reference", "Vorzeichen −1, 0 oder 1; löscht zuvor den Status"), "SGN(X*Y)"},
    {Function, Absolute, "VORZEICHEN", "VORZEICHEN(a)", FPLOT3D_NOOP("Reference", "Vorzeichen, wie SGN"), "VORZEICHEN(X*Y)"},

    // ---- Then the rest ---------------------------------------------------------
    // ---- Operands, brackets and constants ----------------------------------
    {Operand, Operands, "X", "X", FPLOT3D_NOOP("Reference", "die x-Koordinate"), "X/2"},
    {Operand, Operands, "Y", "Y", FPLOT3D_NOOP("Reference", "die y-Koordinate; das Fenster setzt (P) ein, eine Potenz gilt also dem ganzen Wert"),
     "Y^2"},
    {Operand, Operands, "P", "P", FPLOT3D_NOOP("Reference", "die y-Koordinate, oder der zuletzt mit ; gespeicherte Wert"), "P*X"},
    {Operand, Operands, "Q", "Q", FPLOT3D_NOOP("Reference", "der Wert des Feldes Q ="), "SIN(X+Q)"},
    {Operand, Operands, "R", "R", FPLOT3D_NOOP("Reference", "immer 0"), "X+R"},
    {Operand, Operands, "", "1.5",
     FPLOT3D_NOOP("Reference", "Zahl: Ziffern mit höchstens einem Punkt (5, 5., .5), Komma wie Punkt; ohne Vorzeichen und Exponent"),
     "2.5*X"},
    {Operand, Operands, "(", "(a)",
     FPLOT3D_NOOP("Reference", "Klammer; jede schließende Klammer schließt jede, eine fehlende am Ende ist kein Fehler"), "(X+Y)*X"},
    {Operand, Operands, "[", "[a]", FPLOT3D_NOOP("Reference", "ganzer Teil, abgerundet, mit Eigenheit: [2.7] = 2, [0-2.5] = −3, [0-2] = −3"),
     "[X]+Y"},
    {Operand, Operands, "|", "|a|", FPLOT3D_NOOP("Reference", "Betrag"), "|X|-|Y|"},
    {Operand, Operands, "PI", "PI", FPLOT3D_NOOP("Reference", "die Kreiszahl π = 3.14159…"), "SIN(PI*X/4)"},
    {Operand, Operands, "PHI", "PHI", FPLOT3D_NOOP("Reference", "der goldene Schnitt (√5+1)/2 = 1.61803…"), "PHI*X"},
    {Operand, Operands, "É", "É", FPLOT3D_NOOP("Reference", "die Eulersche Zahl e = 2.71828…"), "É^(X/2)"},
    {Operand, Operands, "K0", "K0", FPLOT3D_NOOP("Reference", "√(2π) = 2.50663…"), "K0*X"},
    {Operand, Operands, "K1", "K1", FPLOT3D_NOOP("Reference", "1/π = 0.31831…"), "K1*X"},
    {Operand, Operands, "K2", "K2", FPLOT3D_NOOP("Reference", "π² = 9.86960…"), "X^2/K2"},
    {Operand, Operands, "K3", "K3", FPLOT3D_NOOP("Reference", "√π = 1.77245…"), "K3*X"},
    {Operand, Operands, "K4", "K4", FPLOT3D_NOOP("Reference", "1/e = 0.36788…"), "K4*X"},
    {Operand, Operands, "K5", "K5", FPLOT3D_NOOP("Reference", "e² = 7.38906…"), "X^2/K5"},
    {Operand, Operands, "K6", "K6", FPLOT3D_NOOP("Reference", "√e = 1.64872…"), "K6*X"},
    {Operand, Operands, "K7", "K7, K8, K9",
     FPLOT3D_NOOP("Reference", "immer 0; K nimmt stets das nächste Zeichen als Ziffer (KX ist K0)"), "X+K7"},

    // ---- Hyperbolic functions -------------------------------------------------
    {Function, Hyperbolic, "SINH", "SINH(a)", FPLOT3D_NOOP("Reference", "Sinus hyperbolicus; ab |a| = 50 Betrag 1e10 (ohne Status)"),
     "SINH(X/2)"},
    {Function, Hyperbolic, "COSH", "COSH(a)", FPLOT3D_NOOP("Reference", "Kosinus hyperbolicus; ab |a| = 50 nicht definiert (Ersatzwert 1e10)"), "COSH(X/2)"},
    {Function, Hyperbolic, "TANH", "TANH(a)", FPLOT3D_NOOP("Reference", "Tangens hyperbolicus; ab |a| = 50 1e10 mit Status 1"), "TANH(X*Y)"},
    {Function, Hyperbolic, "COTH", "COTH(a)", FPLOT3D_NOOP("Reference", "Kotangens hyperbolicus; a = 0 oder |a| ≥ 50 ergibt 1e10 mit Status 1"),
     "COTH(X^2+1)"},
    {Function, Hyperbolic, "ARSINH", "ARSINH(a)", FPLOT3D_NOOP("Reference", "Areasinus hyperbolicus"), "ARSINH(X*Y)"},
    {Function, Hyperbolic, "ARCOSH", "ARCOSH(a)", FPLOT3D_NOOP("Reference", "Areakosinus hyperbolicus; für a < 1 nicht definiert"),
     "ARCOSH(X^2+1)"},
    {Function, Hyperbolic, "ARTANH", "ARTANH(a)", FPLOT3D_NOOP("Reference", "Areatangens hyperbolicus; für |a| ≥ 1 nicht definiert"),
     "ARTANH(X/5)"},

    // ---- Steps, parts of numbers and others ---------------------------------
    {Function, Steps, "INT", "INT(a)", FPLOT3D_NOOP("Reference", "ganzer Teil, abgerundet, mit Eigenheit: INT(0-2) = −3; immer Status 3"),
     "INT(X)"},
    {Function, Steps, "FRAC", "FRAC(a)", FPLOT3D_NOOP("Reference", "a ohne seinen ganzen Teil, mit dem Vorzeichen von a"), "FRAC(X)"},
    {Function, Steps, "HEAVISIDE", "HEAVISIDE(a)", FPLOT3D_NOOP("Reference", "Sprung: 0 unter 0, 0.5 bei 0, 1 darüber; immer Status 3"),
     "HEAVISIDE(X-Y)"},
    {Function, Steps, "TIME", "TIME(a)", FPLOT3D_NOOP("Reference", "Stunden als Uhrzeit in [0, 24] (TIME(48) = 24, TIME(0-1) = 23)"),
     "TIME(6*X)"},
    {Function, Steps, "SZ", "SZ(a)", FPLOT3D_NOOP("Reference", "Dreieckswelle: |a| für |a| ≤ π, Periode 2π"), "SZ(X)+SZ(Y)"},
    {Function, Steps, "MCARLO", "MCARLO(a)",
     FPLOT3D_NOOP("Reference", "Zufall: für a = 0 eine Zahl in [0, 1), sonst eine ganze Zahl von 0 bis n−1 (n: a ohne Nachkommateil)"),
     "MCARLO(0)"},

    // ---- Distributions ----------------------------------------------------------
    {Function, Distributions, "GAUSS", "GAUSS(a)", FPLOT3D_NOOP("Reference", "Dichte der Standardnormalverteilung"),
     "GAUSS(X)*GAUSS(Y)*20"},
    {Function, Distributions, "GSUMME", "GSUMME(a)",
     FPLOT3D_NOOP("Reference", "Verteilungsfunktion der Standardnormalverteilung (Näherung, etwa 4 Stellen)"), "GSUMME(X)"},

    // ---- Special functions ------------------------------------------------------
    {Function, Special, "GAMMA", "GAMMA(a)",
     FPLOT3D_NOOP("Reference", "Gammafunktion Γ(a), auf etwa 7 Stellen genau; für 0, negative ganze Zahlen und a > 43 begrenzt (Wert 0)"), "GAMMA(X/2+2)"},
    {Function, Special, "BETA", "BETA(a)", FPLOT3D_NOOP("Reference", "Betafunktion Γ(a)Γ(P)/Γ(a+P) (BETA(X;3))"), "BETA(X^2+1;3)"},
    {Function, Special, "GAMMALN", "GAMMALN(a)", FPLOT3D_NOOP("Reference", "ln Γ(a) für −4.5 < a ≤ 20.5 mit Γ(a) > 0, sonst begrenzt (Wert 0); zwischen −4.5 und 1 ungenauer"),
     "GAMMALN(X^2+1)"},
    {Function, Special, "DIGAMMA", "DIGAMMA(a)", FPLOT3D_NOOP("Reference", "Digammafunktion ψ(a); an den Polen begrenzt (Wert 0)"),
     "DIGAMMA(X^2+1)"},
    {Function, Special, "BESSJ0", "BESSJ0(a)", FPLOT3D_NOOP("Reference", "Besselfunktion J0"), "BESSJ0(SQRT(X^2+Y^2)*2)"},
    {Function, Special, "BESSJ1", "BESSJ1(a)", FPLOT3D_NOOP("Reference", "Besselfunktion J1"), "BESSJ1(2*X)"},
    {Function, Special, "SI", "SI(a)", FPLOT3D_NOOP("Reference", "Integralsinus für 0 < a < 50, auf etwa 5 Nachkommastellen"), "SI(X^2+1)"},
    {Function, Special, "CI", "CI(a)", FPLOT3D_NOOP("Reference", "Integralkosinus für 0 < a < 50, auf etwa 5 Nachkommastellen"), "CI(X^2+1)"},
    {Function, Special, "EI", "EI(a)", FPLOT3D_NOOP("Reference", "Exponentialintegral für 0 < a < 40; nahe seiner Nullstelle (a ≈ 0.37) nur grob"), "EI(|X|+1)"},
    {Function, Special, "EULERPHI", "EULERPHI(a)",
     FPLOT3D_NOOP("Reference", "Eulersche Phi-Funktion des gerundeten a, für 1 … 10000; sonst 0 mit Status 1"), "EULERPHI(X^2+Y^2+1)"},
    {Function, Special, "AI", "AI(a)", FPLOT3D_NOOP("Reference", "Airy-Funktion Ai (über a = 25.77: 0)"), "AI(X)"},
    {Function, Special, "BI", "BI(a)", FPLOT3D_NOOP("Reference", "Airy-Funktion Bi (über a = 25.77: 1e10)"), "BI(X)/4"},
    {Function, Special, "SN", "SN(a)", FPLOT3D_NOOP("Reference", "Jacobische elliptische Funktion sn mit dem Modul Q"), "SN(X)"},
    {Function, Special, "CN", "CN(a)", FPLOT3D_NOOP("Reference", "Jacobische elliptische Funktion cn mit dem Modul Q"), "CN(X)"},
    {Function, Special, "DN", "DN(a)", FPLOT3D_NOOP("Reference", "Jacobische elliptische Funktion dn mit dem Modul Q"), "DN(X)"},

    // ---- User functions: nothing stores a text for them, so no example reads
    //      without status 1 ------------------------------------------------------
    {Function, User, "F1", "F1(a)", FPLOT3D_NOOP("Reference", "gespeicherte Formel 1 mit X = a; hier nie belegt: 0 mit Status 1"), ""},
    {Function, User, "F2", "F2(a)", FPLOT3D_NOOP("Reference", "gespeicherte Formel 2 mit X = a; hier nie belegt: 0 mit Status 1"), ""},
    {Function, User, "F3", "F3(a)", FPLOT3D_NOOP("Reference", "gespeicherte Formel 3 mit X = a; hier nie belegt: 0 mit Status 1"), ""},
    {Function, User, "F4", "F4(a)", FPLOT3D_NOOP("Reference", "gespeicherte Formel 4 mit X = a; hier nie belegt: 0 mit Status 1"), ""},
    {Function, User, "F5", "F5(a)", FPLOT3D_NOOP("Reference", "gespeicherte Formel 5 mit X = a; hier nie belegt: 0 mit Status 1"), ""},

    // ---- Operators last, strongest first; every level groups from the left --
    {Operator, Operators, "^", "a^b", FPLOT3D_NOOP("Reference", "Potenz a hoch b; auch ^ gruppiert von links: 2^3^2 = (2^3)^2 = 64"), "X^2-Y^2"},
    {Operator, Operators, "\\", "a\\b", FPLOT3D_NOOP("Reference", "b-te Wurzel aus a, a hoch 1/b (X\\2 ist die Quadratwurzel)"),
     "(X^2+Y^2+1)\\2"},
    {Operator, Operators, "*", "a*b", FPLOT3D_NOOP("Reference", "Produkt; mit einem Faktor ab 1e10 nicht definiert (Ersatzwert 1e10)"), "X*Y"},
    {Operator, Operators, "·", "a·b", FPLOT3D_NOOP("Reference", "Produkt, wie *"), "X·Y"},
    {Operator, Operators, "/", "a/b", FPLOT3D_NOOP("Reference", "Quotient; für b = 0 nicht definiert (Ersatzwert 1e10)"), "X/(Y^2+1)"},
    {Operator, Operators, "%", "a%b",
     FPLOT3D_NOOP("Reference", "Rest von a durch b, beide gerundet, mit dem Vorzeichen von a (7.5%2 = 0)"), "(X*Y)%3"},
    {Operator, Operators, "~", "a~b", FPLOT3D_NOOP("Reference", "Binomialkoeffizient a(a−1)…(a−b+1)/b! (5~2 = 10)"), "X~3"},
    {Operator, Operators, "+", "a+b", FPLOT3D_NOOP("Reference", "Summe"), "X+Y"},
    {Operator, Operators, "-", "a-b",
     FPLOT3D_NOOP("Reference", "Differenz; ein Minus direkt vor einem Operanden verneint nur ihn: 2^-X ist 2^(−X), -X^2 aber −(X²)"),
     "X-Y"},
    {Operator, Operators, "&", "a&b", FPLOT3D_NOOP("Reference", "Mittelwert (a+b)/2"), "X&Y"},
    {Operator, Operators, "#", "a#b", FPLOT3D_NOOP("Reference", "geometrisches Mittel √(a·b); für ein negatives Produkt nicht definiert (Ersatzwert 0)"),
     "|X|#|Y|"},
    {Operator, Operators, "<", "a<b", FPLOT3D_NOOP("Reference", "das Kleinere von a und b"), "X<Y"},
    {Operator, Operators, ">", "a>b", FPLOT3D_NOOP("Reference", "das Größere von a und b"), "X>Y"},
    {Operator, Operators, ";", "a;b",
     FPLOT3D_NOOP("Reference", "ergibt a und speichert b in P, das zweite Argument von LOG, WP, EXPP und BETA; bindet wie +"),
     "LOG(X^2+1;2)"},
});

}  // namespace

// The span refers to Entries itself and copies nothing. The table is a constant with static
// storage, so the view stays valid for the whole run and needs no owner. Rows come in table order,
// with each group in one unbroken block; a caller that starts a new heading whenever the group
// changes relies on this, so a new row belongs inside its block. The array takes its size from the
// initialiser, so no count needs updating. The table is fixed at compile time, so its texts do not
// follow a language chosen at run time.
std::span<const ReferenceEntry> Reference() { return Entries; }

}  // namespace fktint
