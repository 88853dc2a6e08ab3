// SPDX-License-Identifier: GPL-3.0-or-later
#include "Examples.h"

#include <array>

namespace examples {
namespace {

constexpr bool Animated = true;
constexpr bool Still = false;

// A symmetric interval samples x = 0 and y = 0 exactly, so a formula must be
// defined there: sin(r)/r is shifted by a thousandth to stay clear of 0/0.
// The values span about -8 ... 8, where the colour gradation runs.
constexpr auto Table = std::to_array<TExample>({
    {"Sattelfläche", "X^2-Y^2", {"-2", "2"}, {"-2", "2"}, {"-4", "4"}, 60, 120, Still,
     "Längs x steigt die Fläche nach beiden Seiten, längs y fällt sie: ein Sattelpunkt im Ursprung."},
    {"Paraboloid", "X^2+Y^2", {"-2", "2"}, {"-2", "2"}, {"0", "8"}, 66, 115, Still,
     "Die Summe zweier Quadrate: eine Schale, deren waagrechte Schnitte Kreise sind."},
    {"Kegel", "6-SQRT(X^2+Y^2)", {"-6", "6"}, {"-6", "6"}, {"0", "6"}, 66, 115, Still,
     "Die Höhe nimmt mit dem Abstand vom Ursprung gleichmäßig ab: ein Kegel mit der Spitze bei z = 6."},
    {"Affensattel", "X^3-3*X*Y^2", {"-2", "2"}, {"-2", "2"}, {"-10", "10"}, 60, 110, Still,
     "Drei Rücken und drei Täler um den Ursprung, der flach ist, ohne Hoch- oder Tiefpunkt zu sein."},
    {"Gaußsche Glocke", "8*EXP(-(X^2+Y^2)/2)", {"-3", "3"}, {"-3", "3"}, {"0", "8"}, 66, 115, Still,
     "Die Glockenkurve in beiden Richtungen: rund um den Ursprung, schnell gegen 0 abfallend."},
    {"Kräuselung sin(r)/r", "8*SIN(SQRT(X^2+Y^2)+.001)/(SQRT(X^2+Y^2)+.001)", {"-12", "12"}, {"-12", "12"},
     {"-3", "8"}, 60, 115, Still,
     "Ringwellen, die nach außen kleiner werden; in der Mitte der Grenzwert 1 von sin(r)/r, mal 8."},
    {"Sombrero", "6*COS(SQRT(X^2+Y^2)*2)*EXP(-(X^2+Y^2)/8)", {"-4", "4"}, {"-4", "4"}, {"-6", "6"}, 60, 130, Still,
     "Ringwellen um einen Gipfel, mit dem Abstand vom Ursprung durch die e-Funktion gedämpft."},
    {"Eierkarton", "4*SIN(X)*SIN(Y)", {"-2*PI", "2*PI"}, {"-2*PI", "2*PI"}, {"-8", "8"}, 55, 115, Still,
     "Das Produkt zweier Sinuswellen: Hügel und Mulden im Schachbrettmuster."},
    {"Pyramide", "8-2*(|X|>|Y|)", {"-4", "4"}, {"-4", "4"}, {"0", "8"}, 66, 115, Still,
     "Das Größere der Beträge von x und y hat Quadrate als Höhenlinien: eine Pyramide."},
    {"Berg und Tal", "6*EXP(-((X-1)^2+Y^2))-4*EXP(-((X+1)^2+(Y-1)^2))", {"-3", "3"}, {"-3", "3"}, {"-6", "6"}, 45,
     300, Still,
     "Zwei Glocken, eine nach oben und eine nach unten: ein Berg und daneben ein Tal."},
    {"Laufende Welle (Q)", "4*SIN(X-Q)*COS(Y/2)", {"-6", "6"}, {"-4", "4"}, {"-8", "8"}, 60, 120, Animated,
     "Eine Welle, die mit Q in x-Richtung läuft; längs y ändert sich ihre Höhe."},
    {"Wellen im Teich (Q)", "5*COS(SQRT(X^2+Y^2)*2-Q)*EXP(-(X^2+Y^2)/20)", {"-6", "6"}, {"-6", "6"}, {"-8", "8"},
     55, 120, Animated,
     "Ringwellen, die mit Q nach außen laufen, wie nach einem Steinwurf ins Wasser."},
    {"Schwingende Membran (Q)", "6*BESSJ0(SQRT(X^2+Y^2)*1.5)*COS(Q)", {"-4", "4"}, {"-4", "4"}, {"-8", "8"}, 60,
     115, Animated,
     "Eine runde Trommel, die schwingt (Bessel-Funktion J0): ihre Höhe geht mit Q auf und ab."},
});

}  // namespace

std::span<const TExample> Examples() { return Table; }

}  // namespace examples
