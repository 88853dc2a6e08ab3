// SPDX-License-Identifier: GPL-3.0-or-later
#include "Examples.h"

#include <array>

// Marks the titles for the translation files (lupdate reads the mark); the
// table stays free of Qt, as the browser edition builds it too.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(context, text) text
#endif

namespace examples {
namespace {

constexpr bool Animated = true;
constexpr bool Still = false;

// Titles and sentences are German; the menu shows them in the window's language.
// A symmetric interval samples x = 0 and y = 0 exactly, so a formula must be
// defined there: sin(r)/r is shifted by a thousandth to stay clear of 0/0.
// The values span about -8 ... 8, where the colour gradation runs.
constexpr auto Table = std::to_array<TExample>({
    {QT_TRANSLATE_NOOP("Examples", "Sattelfläche"), "X^2-Y^2", {"-2", "2"}, {"-2", "2"}, {"-4", "4"}, 60, 120, Still,
     QT_TRANSLATE_NOOP("Examples", "Längs x steigt die Fläche nach beiden Seiten, längs y fällt sie: ein Sattelpunkt im Ursprung.")},
    {QT_TRANSLATE_NOOP("Examples", "Paraboloid"), "X^2+Y^2", {"-2", "2"}, {"-2", "2"}, {"0", "8"}, 66, 115, Still,
     QT_TRANSLATE_NOOP("Examples", "Die Summe zweier Quadrate: eine Schale, deren waagrechte Schnitte Kreise sind.")},
    {QT_TRANSLATE_NOOP("Examples", "Kegel"), "6-SQRT(X^2+Y^2)", {"-6", "6"}, {"-6", "6"}, {"0", "6"}, 66, 115, Still,
     QT_TRANSLATE_NOOP("Examples", "Die Höhe nimmt mit dem Abstand vom Ursprung gleichmäßig ab: ein Kegel mit der Spitze bei z = 6.")},
    {QT_TRANSLATE_NOOP("Examples", "Affensattel"), "X^3-3*X*Y^2", {"-2", "2"}, {"-2", "2"}, {"-10", "10"}, 60, 110, Still,
     QT_TRANSLATE_NOOP("Examples", "Drei Rücken und drei Täler um den Ursprung, der flach ist, ohne Hoch- oder Tiefpunkt zu sein.")},
    {QT_TRANSLATE_NOOP("Examples", "Gaußsche Glocke"), "8*EXP(-(X^2+Y^2)/2)", {"-3", "3"}, {"-3", "3"}, {"0", "8"}, 66, 115, Still,
     QT_TRANSLATE_NOOP("Examples", "Die Glockenkurve in beiden Richtungen: rund um den Ursprung, schnell gegen 0 abfallend.")},
    {QT_TRANSLATE_NOOP("Examples", "Kräuselung sin(r)/r"), "8*SIN(SQRT(X^2+Y^2)+.001)/(SQRT(X^2+Y^2)+.001)", {"-12", "12"}, {"-12", "12"},
     {"-3", "8"}, 60, 115, Still,
     QT_TRANSLATE_NOOP("Examples", "Ringwellen, die nach außen kleiner werden; in der Mitte der Grenzwert 1 von sin(r)/r, mal 8.")},
    {QT_TRANSLATE_NOOP("Examples", "Sombrero"), "6*COS(SQRT(X^2+Y^2)*2)*EXP(-(X^2+Y^2)/8)", {"-4", "4"}, {"-4", "4"}, {"-6", "6"}, 60, 130, Still,
     QT_TRANSLATE_NOOP("Examples", "Ringwellen um einen Gipfel, mit dem Abstand vom Ursprung durch die e-Funktion gedämpft.")},
    {QT_TRANSLATE_NOOP("Examples", "Eierkarton"), "4*SIN(X)*SIN(Y)", {"-2*PI", "2*PI"}, {"-2*PI", "2*PI"}, {"-8", "8"}, 55, 115, Still,
     QT_TRANSLATE_NOOP("Examples", "Das Produkt zweier Sinuswellen: Hügel und Mulden im Schachbrettmuster.")},
    {QT_TRANSLATE_NOOP("Examples", "Pyramide"), "8-2*(|X|>|Y|)", {"-4", "4"}, {"-4", "4"}, {"0", "8"}, 66, 115, Still,
     QT_TRANSLATE_NOOP("Examples", "Das Größere der Beträge von x und y hat Quadrate als Höhenlinien: eine Pyramide.")},
    {QT_TRANSLATE_NOOP("Examples", "Berg und Tal"), "6*EXP(-((X-1)^2+Y^2))-4*EXP(-((X+1)^2+(Y-1)^2))", {"-3", "3"}, {"-3", "3"}, {"-6", "6"}, 45,
     300, Still,
     QT_TRANSLATE_NOOP("Examples", "Zwei Glocken, eine nach oben und eine nach unten: ein Berg und daneben ein Tal.")},
    {QT_TRANSLATE_NOOP("Examples", "Laufende Welle (Q)"), "4*SIN(X-Q)*COS(Y/2)", {"-6", "6"}, {"-4", "4"}, {"-8", "8"}, 60, 120, Animated,
     QT_TRANSLATE_NOOP("Examples", "Eine Welle, die mit Q in x-Richtung läuft; längs y ändert sich ihre Höhe.")},
    {QT_TRANSLATE_NOOP("Examples", "Wellen im Teich (Q)"), "5*COS(SQRT(X^2+Y^2)*2-Q)*EXP(-(X^2+Y^2)/20)", {"-6", "6"}, {"-6", "6"}, {"-8", "8"},
     55, 120, Animated,
     QT_TRANSLATE_NOOP("Examples", "Ringwellen, die mit Q nach außen laufen, wie nach einem Steinwurf ins Wasser.")},
    {QT_TRANSLATE_NOOP("Examples", "Schwingende Membran (Q)"), "6*BESSJ0(SQRT(X^2+Y^2)*1.5)*COS(Q)", {"-4", "4"}, {"-4", "4"}, {"-8", "8"}, 60,
     115, Animated,
     QT_TRANSLATE_NOOP("Examples", "Eine runde Trommel, die schwingt (Bessel-Funktion J0): ihre Höhe geht mit Q auf und ab.")},
});

}  // namespace

std::span<const TExample> Examples() { return Table; }

}  // namespace examples
