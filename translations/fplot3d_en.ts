<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>DrawingReport</name>
    <message>
        <source>„%1“</source>
        <translation>“%1”</translation>
    </message>
    <message>
        <source>Stelle %1</source>
        <translation>position %1</translation>
    </message>
    <message>
        <source>ist der Wert größer als 1e10 und wird auf 1e10 begrenzt</source>
        <translation>the value is larger than 1e10 and is limited to 1e10</translation>
    </message>
    <message>
        <source>ist das Argument von %1 nicht positiv (%1 gibt es nur für Werte über 0)</source>
        <translation>the argument of %1 is not positive (%1 exists only for values above 0)</translation>
    </message>
    <message>
        <source>ist das Argument von %1 negativ</source>
        <translation>the argument of %1 is negative</translation>
    </message>
    <message>
        <source>liegt das Argument von %1 nicht zwischen −1 und 1</source>
        <translation>the argument of %1 is not between −1 and 1</translation>
    </message>
    <message>
        <source>liegt das Argument von %1 außerhalb ihres Bereichs (%1(%2) geht nicht)</source>
        <translation>the argument of %1 is outside its range (%1(%2) is not possible)</translation>
    </message>
    <message>
        <source>ist die Funktion %1 nicht festgelegt</source>
        <translation>the function %1 is not defined</translation>
    </message>
    <message>
        <source>ist %1(%2) nicht darstellbar (Polstelle oder zu groß)</source>
        <translation>%1(%2) cannot be shown (a pole, or too large)</translation>
    </message>
    <message>
        <source>ist %1(%2) zu groß oder nicht erlaubt</source>
        <translation>%1(%2) is too large or not allowed</translation>
    </message>
    <message>
        <source>wurde die Stufenfunktion %1 benutzt</source>
        <translation>the step function %1 was used</translation>
    </message>
    <message>
        <source>hat %1 den Status gelöscht</source>
        <translation>%1 cleared the status</translation>
    </message>
    <message>
        <source>wächst die Potenz über 1e10 und wird auf 1e10 begrenzt</source>
        <translation>the power grows beyond 1e10 and is limited to 1e10</translation>
    </message>
    <message>
        <source>wird durch 0 geteilt</source>
        <translation>there is a division by 0</translation>
    </message>
    <message>
        <source>wird der Quotient unendlich groß</source>
        <translation>the quotient becomes infinitely large</translation>
    </message>
    <message>
        <source>wird beim Rest % durch 0 geteilt</source>
        <translation>the remainder % divides by 0</translation>
    </message>
    <message>
        <source>ist ein Faktor 1e10 oder größer</source>
        <translation>a factor is 1e10 or larger</translation>
    </message>
    <message>
        <source>ist das Produkt im geometrischen Mittel # negativ</source>
        <translation>the product in the geometric mean # is negative</translation>
    </message>
    <message>
        <source>lässt sich der Binomialkoeffizient ~ nicht bilden</source>
        <translation>the binomial coefficient ~ cannot be formed</translation>
    </message>
    <message>
        <source>hat die Potenz eine negative Basis und keinen ganzen Exponenten</source>
        <translation>the power has a negative base and an exponent that is not a whole number</translation>
    </message>
    <message>
        <source>lässt sich die Potenz nicht bilden (zu groß, ungeeignete Basis, oder nach einem früheren Fehler)</source>
        <translation>the power cannot be formed (too large, an unsuitable base, or after an earlier error)</translation>
    </message>
    <message>
        <source>läuft die Rechnung mit %1 über</source>
        <translation>the calculation with %1 overflows</translation>
    </message>
    <message>
        <source>kann der Term nicht gelesen werden</source>
        <translation>the formula cannot be read</translation>
    </message>
    <message>
        <source>%1 ist kein Rechenzeichen; Potenzen schreibt man mit ^, etwa X^2</source>
        <translation>%1 is not an operator; powers are written with ^, for example X^2</translation>
    </message>
    <message>
        <source>nach %1 fehlt der rechte Operand</source>
        <translation>the right operand after %1 is missing</translation>
    </message>
    <message>
        <source>%1 schließt keine offene Klammer</source>
        <translation>%1 closes no open bracket</translation>
    </message>
    <message>
        <source>vor %1 fehlt ein Rechenzeichen (etwa „%2“)</source>
        <translation>an operator is missing before %1 (for example “%2”)</translation>
    </message>
    <message>
        <source>Es ist kein Funktionsterm eingegeben.</source>
        <translation>No formula has been entered.</translation>
    </message>
    <message>
        <source>%1 (%2) ist kein bekannter Funktionsname; danach wird nicht weiter gelesen.</source>
        <translation>%1 (%2) is not a known function name; nothing after it is read.</translation>
    </message>
    <message>
        <source>%1 (%2): nur Großbuchstaben sind erlaubt.</source>
        <translation>%1 (%2): only capital letters are allowed.</translation>
    </message>
    <message>
        <source>Vor %1 (%2) fehlt ein Operand (eine Zahl, X, Y, eine Klammer oder Funktion).</source>
        <translation>An operand (a number, X, Y, a bracket or a function) is missing before %1 (%2).</translation>
    </message>
    <message>
        <source>Am Ende fehlt ein Operand (eine Zahl, X, Y, eine Klammer oder Funktion).</source>
        <translation>An operand (a number, X, Y, a bracket or a function) is missing at the end.</translation>
    </message>
    <message>
        <source>Ab %1 sind Klammern und Funktionen tiefer als 256 Ebenen geschachtelt.</source>
        <translation>From %1 on, brackets and functions are nested deeper than 256 levels.</translation>
    </message>
    <message>
        <source>Die Zahl ab %1 ist zu groß; sie gilt als 1e10.</source>
        <translation>The number at %1 is too large; it counts as 1e10.</translation>
    </message>
    <message>
        <source>Nichts wurde gelesen: %1.</source>
        <translation>Nothing was read: %1.</translation>
    </message>
    <message>
        <source>Nur %1 wurde gelesen: %2.</source>
        <translation>Only %1 was read: %2.</translation>
    </message>
    <message>
        <source>Nichts wurde gelesen, der Rest %1 nicht.</source>
        <translation>Nothing was read; the rest %1 was not.</translation>
    </message>
    <message>
        <source>Nur %1 wurde gelesen, der Rest %2 nicht.</source>
        <translation>Only %1 was read; the rest %2 was not.</translation>
    </message>
    <message>
        <source>An allen %1 Punkten %2</source>
        <translation>At all %1 points %2</translation>
    </message>
    <message>
        <source>An %1 von %2 Punkten %3</source>
        <translation>At %1 of %2 points %3</translation>
    </message>
    <message>
        <source>dort ist z = %1</source>
        <translation>there z = %1</translation>
    </message>
    <message>
        <source>dort ist der Wert %1, gezeichnet bei z = %2</source>
        <translation>there the value is %1, drawn at z = %2</translation>
    </message>
    <message>
        <source>%1-Grenzen gleich (%2): eine ändern.</source>
        <translation>%1 limits equal (%2): change one.</translation>
    </message>
    <message>
        <source>%1-Grenzen tauschen: %2 liegt über %3.</source>
        <translation>Swap the %1 limits: %2 is above %3.</translation>
    </message>
    <message>
        <source>die beiden Felder bei „&lt; %1 &lt;“</source>
        <translation>the two fields at “&lt; %1 &lt;”</translation>
    </message>
    <message>
        <source>Untere und obere %1-Grenze sind beide %2; eine davon in %3 ändern.</source>
        <translation>The lower and upper %1 limits are both %2; change one of them in %3.</translation>
    </message>
    <message>
        <source>Die untere %1-Grenze (%2) liegt nicht unter der oberen (%3); %4 tauschen.</source>
        <translation>The lower %1 limit (%2) is not below the upper one (%3); swap %4.</translation>
    </message>
    <message>
        <source>Darstellung → z-Bereich anpassen</source>
        <translation>View → Fit z range</translation>
    </message>
    <message>
        <source>Darstellung → Undefinierte Punkte auslassen</source>
        <translation>View → Leave out undefined points</translation>
    </message>
    <message>
        <source>über z = %1 an %2</source>
        <translation>above z = %1 at %2</translation>
    </message>
    <message>
        <source>unter z = %1 an %2</source>
        <translation>below z = %1 at %2</translation>
    </message>
    <message>
        <source>%1 und %2</source>
        <translation>%1 and %2</translation>
    </message>
    <message>
        <source>größter Wert %1</source>
        <translation>largest value %1</translation>
    </message>
    <message>
        <source>kleinster Wert %1</source>
        <translation>smallest value %1</translation>
    </message>
    <message>
        <source>Werte %1 von %2 Punkten abgeschnitten (%3) – %4.</source>
        <translation>Values cut off %1 of %2 points (%3) – %4.</translation>
    </message>
    <message>
        <source>%1 gehört nicht in das Feld: dort steht nur die rechte Seite, %2.</source>
        <translation>%1 does not belong in the field: it holds only the right-hand side, %2.</translation>
    </message>
    <message>
        <source>Die e-Funktion schreibt man EXP(…) oder mit der Eulerschen Zahl É als É^….</source>
        <translation>The exponential function is written EXP(…), or with Euler’s number É as É^….</translation>
    </message>
    <message>
        <source>gilt darum Status 1</source>
        <translation>status 1 applies for that reason</translation>
    </message>
    <message>
        <source>endet die Rechnung mit Status %1 (nicht näher untersucht)</source>
        <translation>the calculation ends with status %1 (not looked into further)</translation>
    </message>
    <message>
        <source>, zuerst bei x = %1, y = %2</source>
        <translation>, first at x = %1, y = %2</translation>
    </message>
    <message>
        <source>Dazu kommen Punkte mit weiteren Fehlern.</source>
        <translation>There are also points with other errors.</translation>
    </message>
    <message>
        <source>%1 lässt diese Punkte aus, statt sie beim Ersatzwert zu zeichnen.</source>
        <translation>%1 leaves these points out instead of drawing them at the replacement value.</translation>
    </message>
    <message>
        <source>Kein Funktionsterm eingegeben.</source>
        <translation>No formula entered.</translation>
    </message>
    <message>
        <source>%1 ist unbekannt.</source>
        <translation>%1 is unknown.</translation>
    </message>
    <message>
        <source>Der Term kann nicht gelesen werden.</source>
        <translation>The formula cannot be read.</translation>
    </message>
    <message>
        <source>Nur %1 gelesen, ab %2 nicht.</source>
        <translation>Only %1 read, not from %2 on.</translation>
    </message>
    <message>
        <source>z-Werte abgeschnitten: z-Bereich anpassen.</source>
        <translation>z values cut off: fit the z range.</translation>
    </message>
    <message>
        <source>%1 nicht definiert</source>
        <translation>%1 not defined</translation>
    </message>
    <message>
        <source>%1 meldet Status %2</source>
        <translation>%1 reports status %2</translation>
    </message>
    <message>
        <source>Division durch 0</source>
        <translation>Division by 0</translation>
    </message>
    <message>
        <source>Über 1e10 begrenzt</source>
        <translation>Limited above 1e10</translation>
    </message>
    <message>
        <source>Fehler bei %1</source>
        <translation>Error at %1</translation>
    </message>
    <message>
        <source>Status %1</source>
        <translation>Status %1</translation>
    </message>
    <message>
        <source>%1: Undef. Punkte auslassen</source>
        <translation>%1: leave out undef. points</translation>
    </message>
    <message>
        <source>an allen %1 Punkten</source>
        <translation>at all %1 points</translation>
    </message>
    <message>
        <source>an %1 von %2 Punkten</source>
        <translation>at %1 of %2 points</translation>
    </message>
    <message>
        <source>%1 %2.</source>
        <translation>%1 %2.</translation>
    </message>
    <message>
        <source>%1 weglassen: %2.</source>
        <translation>Leave out %1: %2.</translation>
    </message>
    <message>
        <source>Statt „E^“: „EXP(…)“ oder „É^…“.</source>
        <translation>Instead of “E^”: “EXP(…)” or “É^…”.</translation>
    </message>
    <message>
        <source>Potenz mit ^: %1.</source>
        <translation>Power with ^: %1.</translation>
    </message>
    <message>
        <source>Rechenzeichen fehlt: %1?</source>
        <translation>Operator missing: %1?</translation>
    </message>
    <message>
        <source>Status %1: hier %2; Ersatzwert %3.</source>
        <translation>Status %1: here %2; replacement value %3.</translation>
    </message>
</context>
<context>
    <name>Examples</name>
    <message>
        <source>Sattelfläche</source>
        <translation>Saddle</translation>
    </message>
    <message>
        <source>Paraboloid</source>
        <translation>Paraboloid</translation>
    </message>
    <message>
        <source>Kegel</source>
        <translation>Cone</translation>
    </message>
    <message>
        <source>Affensattel</source>
        <translation>Monkey saddle</translation>
    </message>
    <message>
        <source>Gaußsche Glocke</source>
        <translation>Gaussian bell</translation>
    </message>
    <message>
        <source>Kräuselung sin(r)/r</source>
        <translation>Ripple sin(r)/r</translation>
    </message>
    <message>
        <source>Sombrero</source>
        <translation>Sombrero</translation>
    </message>
    <message>
        <source>Eierkarton</source>
        <translation>Egg carton</translation>
    </message>
    <message>
        <source>Pyramide</source>
        <translation>Pyramid</translation>
    </message>
    <message>
        <source>Berg und Tal</source>
        <translation>Hill and valley</translation>
    </message>
    <message>
        <source>Laufende Welle (Q)</source>
        <translation>Travelling wave (Q)</translation>
    </message>
    <message>
        <source>Wellen im Teich (Q)</source>
        <translation>Ripples in a pond (Q)</translation>
    </message>
    <message>
        <source>Schwingende Membran (Q)</source>
        <translation>Vibrating membrane (Q)</translation>
    </message>
    <message>
        <source>Längs x steigt die Fläche nach beiden Seiten, längs y fällt sie: ein Sattelpunkt im Ursprung.</source>
        <translation>Along x the surface rises to both sides, along y it falls: a saddle point at the origin.</translation>
    </message>
    <message>
        <source>Die Summe zweier Quadrate: eine Schale, deren waagrechte Schnitte Kreise sind.</source>
        <translation>The sum of two squares: a bowl whose horizontal sections are circles.</translation>
    </message>
    <message>
        <source>Die Höhe nimmt mit dem Abstand vom Ursprung gleichmäßig ab: ein Kegel mit der Spitze bei z = 6.</source>
        <translation>The height falls evenly with the distance from the origin: a cone with its tip at z = 6.</translation>
    </message>
    <message>
        <source>Drei Rücken und drei Täler um den Ursprung, der flach ist, ohne Hoch- oder Tiefpunkt zu sein.</source>
        <translation>Three ridges and three valleys around the origin, which is flat without being a maximum or a minimum.</translation>
    </message>
    <message>
        <source>Die Glockenkurve in beiden Richtungen: rund um den Ursprung, schnell gegen 0 abfallend.</source>
        <translation>The bell curve in both directions: round about the origin, falling quickly towards 0.</translation>
    </message>
    <message>
        <source>Ringwellen, die nach außen kleiner werden; in der Mitte der Grenzwert 1 von sin(r)/r, mal 8.</source>
        <translation>Ring waves that grow smaller outwards; in the middle the limit 1 of sin(r)/r, times 8.</translation>
    </message>
    <message>
        <source>Ringwellen um einen Gipfel, mit dem Abstand vom Ursprung durch die e-Funktion gedämpft.</source>
        <translation>Ring waves around a peak, damped by the exponential function with the distance from the origin.</translation>
    </message>
    <message>
        <source>Das Produkt zweier Sinuswellen: Hügel und Mulden im Schachbrettmuster.</source>
        <translation>The product of two sine waves: hills and hollows in a chessboard pattern.</translation>
    </message>
    <message>
        <source>Das Größere der Beträge von x und y hat Quadrate als Höhenlinien: eine Pyramide.</source>
        <translation>The larger of the absolute values of x and y has squares as contour lines: a pyramid.</translation>
    </message>
    <message>
        <source>Zwei Glocken, eine nach oben und eine nach unten: ein Berg und daneben ein Tal.</source>
        <translation>Two bells, one upwards and one downwards: a mountain and a valley beside it.</translation>
    </message>
    <message>
        <source>Eine Welle, die mit Q in x-Richtung läuft; längs y ändert sich ihre Höhe.</source>
        <translation>A wave that runs in the x direction with Q; along y its height changes.</translation>
    </message>
    <message>
        <source>Ringwellen, die mit Q nach außen laufen, wie nach einem Steinwurf ins Wasser.</source>
        <translation>Ring waves that run outwards with Q, as after a stone is thrown into water.</translation>
    </message>
    <message>
        <source>Eine runde Trommel, die schwingt (Bessel-Funktion J0): ihre Höhe geht mit Q auf und ab.</source>
        <translation>A round drum that vibrates (Bessel function J0): its height goes up and down with Q.</translation>
    </message>
</context>
<context>
    <name>Reference</name>
    <message>
        <source>Operatoren</source>
        <translation>Operators</translation>
    </message>
    <message>
        <source>Operanden, Klammern und Konstanten</source>
        <translation>Operands, brackets and constants</translation>
    </message>
    <message>
        <source>Wurzeln und Potenzen</source>
        <translation>Roots and powers</translation>
    </message>
    <message>
        <source>Exponentialfunktion und Logarithmen</source>
        <translation>Exponential function and logarithms</translation>
    </message>
    <message>
        <source>Winkelfunktionen</source>
        <translation>Trigonometric functions</translation>
    </message>
    <message>
        <source>Hyperbelfunktionen</source>
        <translation>Hyperbolic functions</translation>
    </message>
    <message>
        <source>Betrag und Vorzeichen</source>
        <translation>Absolute value and sign</translation>
    </message>
    <message>
        <source>Stufen, Zahlteile und anderes</source>
        <translation>Steps, parts of numbers and more</translation>
    </message>
    <message>
        <source>Verteilungen</source>
        <translation>Distributions</translation>
    </message>
    <message>
        <source>Spezielle Funktionen</source>
        <translation>Special functions</translation>
    </message>
    <message>
        <source>Benutzerfunktionen</source>
        <translation>User functions</translation>
    </message>
    <message>
        <source>Quadratwurzel; für a &lt; 0 nicht definiert</source>
        <translation>square root; not defined for a &lt; 0</translation>
    </message>
    <message>
        <source>Quadratwurzel, wie SQRT</source>
        <translation>square root, like SQRT</translation>
    </message>
    <message>
        <source>Quadrat a²; ab 1e10 Betrag 1e10 (ohne Status)</source>
        <translation>square a²; from 1e10 on, size 1e10 (no status)</translation>
    </message>
    <message>
        <source>Kubikwurzel, mit dem Vorzeichen von a (W3(0-8) = −2)</source>
        <translation>cube root, with the sign of a (W3(0-8) = −2)</translation>
    </message>
    <message>
        <source>Kubikwurzel, wie WURZEL3</source>
        <translation>cube root, like WURZEL3</translation>
    </message>
    <message>
        <source>vierte Wurzel; für a &lt; 0 nicht definiert</source>
        <translation>fourth root; not defined for a &lt; 0</translation>
    </message>
    <message>
        <source>vierte Wurzel, wie WURZEL4</source>
        <translation>fourth root, like WURZEL4</translation>
    </message>
    <message>
        <source>fünfte Wurzel, mit dem Vorzeichen von a</source>
        <translation>fifth root, with the sign of a</translation>
    </message>
    <message>
        <source>P-te Wurzel aus a (WP(X;3)); für a ≤ 0 oder P = 0 nicht definiert</source>
        <translation>P-th root of a (WP(X;3)); not defined for a ≤ 0 or P = 0</translation>
    </message>
    <message>
        <source>e hoch a, a begrenzt auf −100 … 100</source>
        <translation>e to the power a, a limited to −100 … 100</translation>
    </message>
    <message>
        <source>e hoch a, wie EXP</source>
        <translation>e to the power a, like EXP</translation>
    </message>
    <message>
        <source>P hoch a (EXPP(X;2) ist 2^X); für P &lt; 0 nicht definiert</source>
        <translation>P to the power a (EXPP(X;2) is 2^X); not defined for P &lt; 0</translation>
    </message>
    <message>
        <source>natürlicher Logarithmus; für a ≤ 0 nicht definiert</source>
        <translation>natural logarithm; not defined for a ≤ 0</translation>
    </message>
    <message>
        <source>Zehnerlogarithmus; für a ≤ 0 nicht definiert</source>
        <translation>logarithm to base 10; not defined for a ≤ 0</translation>
    </message>
    <message>
        <source>Zweierlogarithmus; für a ≤ 0 nicht definiert</source>
        <translation>logarithm to base 2; not defined for a ≤ 0</translation>
    </message>
    <message>
        <source>Logarithmus zur Basis P (LOG(X;2)); für a ≤ 0, P ≤ 0 oder P = 1 nicht definiert</source>
        <translation>logarithm to base P (LOG(X;2)); not defined for a ≤ 0, P ≤ 0 or P = 1</translation>
    </message>
    <message>
        <source>Sinus, a im Bogenmaß</source>
        <translation>sine, a in radians</translation>
    </message>
    <message>
        <source>Kosinus, a im Bogenmaß</source>
        <translation>cosine, a in radians</translation>
    </message>
    <message>
        <source>Tangens, a im Bogenmaß</source>
        <translation>tangent, a in radians</translation>
    </message>
    <message>
        <source>Kotangens; COT(0) ist 0 ohne Status</source>
        <translation>cotangent; COT(0) is 0 with no status</translation>
    </message>
    <message>
        <source>Sekans 1/cos a; für cos a = 0 nicht definiert</source>
        <translation>secant 1/cos a; not defined for cos a = 0</translation>
    </message>
    <message>
        <source>Kosekans 1/sin a; für sin a = 0 nicht definiert</source>
        <translation>cosecant 1/sin a; not defined for sin a = 0</translation>
    </message>
    <message>
        <source>Sinus, a in Grad (SINW(90) = 1)</source>
        <translation>sine, a in degrees (SINW(90) = 1)</translation>
    </message>
    <message>
        <source>Kosinus, a in Grad</source>
        <translation>cosine, a in degrees</translation>
    </message>
    <message>
        <source>Tangens, a in Grad</source>
        <translation>tangent, a in degrees</translation>
    </message>
    <message>
        <source>Kotangens, a in Grad</source>
        <translation>cotangent, a in degrees</translation>
    </message>
    <message>
        <source>Arkussinus; für |a| &gt; 1 nicht definiert</source>
        <translation>arcsine; not defined for |a| &gt; 1</translation>
    </message>
    <message>
        <source>Arkuskosinus; für |a| &gt; 1 nicht definiert</source>
        <translation>arccosine; not defined for |a| &gt; 1</translation>
    </message>
    <message>
        <source>Arkustangens</source>
        <translation>arctangent</translation>
    </message>
    <message>
        <source>Arkuskotangens (ARCCOT(0) = π/2, ARCCOT(0-1) = −π/4)</source>
        <translation>arccotangent (ARCCOT(0) = π/2, ARCCOT(0-1) = −π/4)</translation>
    </message>
    <message>
        <source>Arkussekans, Werte in [0, π]; für |a| &lt; 1 nicht definiert</source>
        <translation>arcsecant, values in [0, π]; not defined for |a| &lt; 1</translation>
    </message>
    <message>
        <source>Arkuskosekans; für |a| &lt; 1 nicht definiert</source>
        <translation>arccosecant; not defined for |a| &lt; 1</translation>
    </message>
    <message>
        <source>Arkustangens mit Werten in [0, π)</source>
        <translation>arctangent with values in [0, π)</translation>
    </message>
    <message>
        <source>Arkussinus mit Werten in [0, π): negative a ergeben Werte über π/2; für |a| &gt; 1 nicht definiert</source>
        <translation>arcsine with values in [0, π): negative a give values above π/2; not defined for |a| &gt; 1</translation>
    </message>
    <message>
        <source>Betrag</source>
        <translation>absolute value</translation>
    </message>
    <message>
        <source>Vorzeichen −1, 0 oder 1; löscht zuvor den Status</source>
        <translation>sign −1, 0 or 1; clears the status first</translation>
    </message>
    <message>
        <source>Vorzeichen, wie SGN</source>
        <translation>sign, like SGN</translation>
    </message>
    <message>
        <source>die x-Koordinate</source>
        <translation>the x coordinate</translation>
    </message>
    <message>
        <source>die y-Koordinate; das Fenster setzt (P) ein, eine Potenz gilt also dem ganzen Wert</source>
        <translation>the y coordinate; the window puts in (P), so a power applies to the whole value</translation>
    </message>
    <message>
        <source>die y-Koordinate, oder der zuletzt mit ; gespeicherte Wert</source>
        <translation>the y coordinate, or the value last stored with ;</translation>
    </message>
    <message>
        <source>der Wert des Feldes Q =</source>
        <translation>the value of the field Q =</translation>
    </message>
    <message>
        <source>immer 0</source>
        <translation>always 0</translation>
    </message>
    <message>
        <source>Zahl: Ziffern mit höchstens einem Punkt (5, 5., .5), Komma wie Punkt; ohne Vorzeichen und Exponent</source>
        <translation>number: digits with at most one point (5, 5., .5), a comma like a point; no sign and no exponent</translation>
    </message>
    <message>
        <source>Klammer; jede schließende Klammer schließt jede, eine fehlende am Ende ist kein Fehler</source>
        <translation>bracket; any closing bracket closes any kind, and one missing at the end is no error</translation>
    </message>
    <message>
        <source>ganzer Teil, abgerundet, mit Eigenheit: [2.7] = 2, [0-2.5] = −3, [0-2] = −3</source>
        <translation>whole part, rounded down, with a quirk: [2.7] = 2, [0-2.5] = −3, [0-2] = −3</translation>
    </message>
    <message>
        <source>die Kreiszahl π = 3.14159…</source>
        <translation>the number π = 3.14159…</translation>
    </message>
    <message>
        <source>der goldene Schnitt (√5+1)/2 = 1.61803…</source>
        <translation>the golden ratio (√5+1)/2 = 1.61803…</translation>
    </message>
    <message>
        <source>die Eulersche Zahl e = 2.71828…</source>
        <translation>Euler’s number e = 2.71828…</translation>
    </message>
    <message>
        <source>√(2π) = 2.50663…</source>
        <translation>√(2π) = 2.50663…</translation>
    </message>
    <message>
        <source>1/π = 0.31831…</source>
        <translation>1/π = 0.31831…</translation>
    </message>
    <message>
        <source>π² = 9.86960…</source>
        <translation>π² = 9.86960…</translation>
    </message>
    <message>
        <source>√π = 1.77245…</source>
        <translation>√π = 1.77245…</translation>
    </message>
    <message>
        <source>1/e = 0.36788…</source>
        <translation>1/e = 0.36788…</translation>
    </message>
    <message>
        <source>e² = 7.38906…</source>
        <translation>e² = 7.38906…</translation>
    </message>
    <message>
        <source>√e = 1.64872…</source>
        <translation>√e = 1.64872…</translation>
    </message>
    <message>
        <source>immer 0; K nimmt stets das nächste Zeichen als Ziffer (KX ist K0)</source>
        <translation>always 0; K always takes the next character as a digit (KX is K0)</translation>
    </message>
    <message>
        <source>Sinus hyperbolicus; ab |a| = 50 Betrag 1e10 (ohne Status)</source>
        <translation>hyperbolic sine; from |a| = 50 on, size 1e10 (no status)</translation>
    </message>
    <message>
        <source>Kosinus hyperbolicus; ab |a| = 50 nicht definiert (Ersatzwert 1e10)</source>
        <translation>hyperbolic cosine; not defined from |a| = 50 on (replacement value 1e10)</translation>
    </message>
    <message>
        <source>Tangens hyperbolicus; ab |a| = 50 1e10 mit Status 1</source>
        <translation>hyperbolic tangent; from |a| = 50 on, 1e10 with status 1</translation>
    </message>
    <message>
        <source>Kotangens hyperbolicus; a = 0 oder |a| ≥ 50 ergibt 1e10 mit Status 1</source>
        <translation>hyperbolic cotangent; a = 0 or |a| ≥ 50 gives 1e10 with status 1</translation>
    </message>
    <message>
        <source>Areasinus hyperbolicus</source>
        <translation>inverse hyperbolic sine</translation>
    </message>
    <message>
        <source>Areakosinus hyperbolicus; für a &lt; 1 nicht definiert</source>
        <translation>inverse hyperbolic cosine; not defined for a &lt; 1</translation>
    </message>
    <message>
        <source>Areatangens hyperbolicus; für |a| ≥ 1 nicht definiert</source>
        <translation>inverse hyperbolic tangent; not defined for |a| ≥ 1</translation>
    </message>
    <message>
        <source>ganzer Teil, abgerundet, mit Eigenheit: INT(0-2) = −3; immer Status 3</source>
        <translation>whole part, rounded down, with a quirk: INT(0-2) = −3; always status 3</translation>
    </message>
    <message>
        <source>a ohne seinen ganzen Teil, mit dem Vorzeichen von a</source>
        <translation>a without its whole part, with the sign of a</translation>
    </message>
    <message>
        <source>Sprung: 0 unter 0, 0.5 bei 0, 1 darüber; immer Status 3</source>
        <translation>step: 0 below 0, 0.5 at 0, 1 above; always status 3</translation>
    </message>
    <message>
        <source>Stunden als Uhrzeit in [0, 24] (TIME(48) = 24, TIME(0-1) = 23)</source>
        <translation>hours as a time of day in [0, 24] (TIME(48) = 24, TIME(0-1) = 23)</translation>
    </message>
    <message>
        <source>Dreieckswelle: |a| für |a| ≤ π, Periode 2π</source>
        <translation>triangle wave: |a| for |a| ≤ π, period 2π</translation>
    </message>
    <message>
        <source>Zufall: für a = 0 eine Zahl in [0, 1), sonst eine ganze Zahl von 0 bis n−1 (n: a ohne Nachkommateil)</source>
        <translation>random: for a = 0 a number in [0, 1), otherwise a whole number from 0 to n−1 (n: a without its decimals)</translation>
    </message>
    <message>
        <source>Dichte der Standardnormalverteilung</source>
        <translation>density of the standard normal distribution</translation>
    </message>
    <message>
        <source>Verteilungsfunktion der Standardnormalverteilung (Näherung, etwa 4 Stellen)</source>
        <translation>distribution function of the standard normal distribution (approximation, about 4 digits)</translation>
    </message>
    <message>
        <source>Gammafunktion Γ(a), auf etwa 7 Stellen genau; für 0, negative ganze Zahlen und a &gt; 43 begrenzt (Wert 0)</source>
        <translation>gamma function Γ(a), to about 7 digits; limited for 0, negative whole numbers and a &gt; 43 (value 0)</translation>
    </message>
    <message>
        <source>Betafunktion Γ(a)Γ(P)/Γ(a+P) (BETA(X;3))</source>
        <translation>beta function Γ(a)Γ(P)/Γ(a+P) (BETA(X;3))</translation>
    </message>
    <message>
        <source>ln Γ(a) für −4.5 &lt; a ≤ 20.5 mit Γ(a) &gt; 0, sonst begrenzt (Wert 0); zwischen −4.5 und 1 ungenauer</source>
        <translation>ln Γ(a) for −4.5 &lt; a ≤ 20.5 with Γ(a) &gt; 0, otherwise limited (value 0); less exact between −4.5 and 1</translation>
    </message>
    <message>
        <source>Digammafunktion ψ(a); an den Polen begrenzt (Wert 0)</source>
        <translation>digamma function ψ(a); limited at the poles (value 0)</translation>
    </message>
    <message>
        <source>Besselfunktion J0</source>
        <translation>Bessel function J0</translation>
    </message>
    <message>
        <source>Besselfunktion J1</source>
        <translation>Bessel function J1</translation>
    </message>
    <message>
        <source>Integralsinus für 0 &lt; a &lt; 50, auf etwa 5 Nachkommastellen</source>
        <translation>sine integral for 0 &lt; a &lt; 50, to about 5 decimals</translation>
    </message>
    <message>
        <source>Integralkosinus für 0 &lt; a &lt; 50, auf etwa 5 Nachkommastellen</source>
        <translation>cosine integral for 0 &lt; a &lt; 50, to about 5 decimals</translation>
    </message>
    <message>
        <source>Exponentialintegral für 0 &lt; a &lt; 40; nahe seiner Nullstelle (a ≈ 0.37) nur grob</source>
        <translation>exponential integral for 0 &lt; a &lt; 40; only rough near its zero (a ≈ 0.37)</translation>
    </message>
    <message>
        <source>Eulersche Phi-Funktion des gerundeten a, für 1 … 10000; sonst 0 mit Status 1</source>
        <translation>Euler’s phi function of a rounded, for 1 … 10000; otherwise 0 with status 1</translation>
    </message>
    <message>
        <source>Airy-Funktion Ai (über a = 25.77: 0)</source>
        <translation>Airy function Ai (above a = 25.77: 0)</translation>
    </message>
    <message>
        <source>Airy-Funktion Bi (über a = 25.77: 1e10)</source>
        <translation>Airy function Bi (above a = 25.77: 1e10)</translation>
    </message>
    <message>
        <source>Jacobische elliptische Funktion sn mit dem Modul Q</source>
        <translation>Jacobi elliptic function sn with the modulus Q</translation>
    </message>
    <message>
        <source>Jacobische elliptische Funktion cn mit dem Modul Q</source>
        <translation>Jacobi elliptic function cn with the modulus Q</translation>
    </message>
    <message>
        <source>Jacobische elliptische Funktion dn mit dem Modul Q</source>
        <translation>Jacobi elliptic function dn with the modulus Q</translation>
    </message>
    <message>
        <source>gespeicherte Formel 1 mit X = a; hier nie belegt: 0 mit Status 1</source>
        <translation>stored formula 1 with X = a; never set here: 0 with status 1</translation>
    </message>
    <message>
        <source>gespeicherte Formel 2 mit X = a; hier nie belegt: 0 mit Status 1</source>
        <translation>stored formula 2 with X = a; never set here: 0 with status 1</translation>
    </message>
    <message>
        <source>gespeicherte Formel 3 mit X = a; hier nie belegt: 0 mit Status 1</source>
        <translation>stored formula 3 with X = a; never set here: 0 with status 1</translation>
    </message>
    <message>
        <source>gespeicherte Formel 4 mit X = a; hier nie belegt: 0 mit Status 1</source>
        <translation>stored formula 4 with X = a; never set here: 0 with status 1</translation>
    </message>
    <message>
        <source>gespeicherte Formel 5 mit X = a; hier nie belegt: 0 mit Status 1</source>
        <translation>stored formula 5 with X = a; never set here: 0 with status 1</translation>
    </message>
    <message>
        <source>Potenz a hoch b; auch ^ gruppiert von links: 2^3^2 = (2^3)^2 = 64</source>
        <translation>power a to the b; ^ also groups from the left: 2^3^2 = (2^3)^2 = 64</translation>
    </message>
    <message>
        <source>b-te Wurzel aus a, a hoch 1/b (X\2 ist die Quadratwurzel)</source>
        <translation>b-th root of a, a to the power 1/b (X\2 is the square root)</translation>
    </message>
    <message>
        <source>Produkt; mit einem Faktor ab 1e10 nicht definiert (Ersatzwert 1e10)</source>
        <translation>product; not defined with a factor of 1e10 or more (replacement value 1e10)</translation>
    </message>
    <message>
        <source>Produkt, wie *</source>
        <translation>product, like *</translation>
    </message>
    <message>
        <source>Quotient; für b = 0 nicht definiert (Ersatzwert 1e10)</source>
        <translation>quotient; not defined for b = 0 (replacement value 1e10)</translation>
    </message>
    <message>
        <source>Rest von a durch b, beide gerundet, mit dem Vorzeichen von a (7.5%2 = 0)</source>
        <translation>remainder of a divided by b, both rounded, with the sign of a (7.5%2 = 0)</translation>
    </message>
    <message>
        <source>Binomialkoeffizient a(a−1)…(a−b+1)/b! (5~2 = 10)</source>
        <translation>binomial coefficient a(a−1)…(a−b+1)/b! (5~2 = 10)</translation>
    </message>
    <message>
        <source>Summe</source>
        <translation>sum</translation>
    </message>
    <message>
        <source>Differenz; ein Minus direkt vor einem Operanden verneint nur ihn: 2^-X ist 2^(−X), -X^2 aber −(X²)</source>
        <translation>difference; a minus right before an operand negates only that operand: 2^-X is 2^(−X), but -X^2 is −(X²)</translation>
    </message>
    <message>
        <source>Mittelwert (a+b)/2</source>
        <translation>mean (a+b)/2</translation>
    </message>
    <message>
        <source>geometrisches Mittel √(a·b); für ein negatives Produkt nicht definiert (Ersatzwert 0)</source>
        <translation>geometric mean √(a·b); not defined for a negative product (replacement value 0)</translation>
    </message>
    <message>
        <source>das Kleinere von a und b</source>
        <translation>the smaller of a and b</translation>
    </message>
    <message>
        <source>das Größere von a und b</source>
        <translation>the larger of a and b</translation>
    </message>
    <message>
        <source>ergibt a und speichert b in P, das zweite Argument von LOG, WP, EXPP und BETA; bindet wie +</source>
        <translation>gives a and stores b in P, the second argument of LOG, WP, EXPP and BETA; binds like +</translation>
    </message>
</context>
<context>
    <name>Session</name>
    <message>
        <source>„%1“</source>
        <translation>“%1”</translation>
    </message>
    <message>
        <source>Zeile %1: %2</source>
        <translation>Line %1: %2</translation>
    </message>
    <message>
        <source>%1 bis %2</source>
        <translation>%1 to %2</translation>
    </message>
    <message>
        <source>%1 muss %2 sein, nicht %3.</source>
        <translation>%1 must be %2, not %3.</translation>
    </message>
    <message>
        <source>ein Text in Anführungszeichen (&quot;…&quot;)</source>
        <translation>a text in quotation marks (&quot;…&quot;)</translation>
    </message>
    <message>
        <source>%1 ist länger als %2 Zeichen.</source>
        <translation>%1 is longer than %2 characters.</translation>
    </message>
    <message>
        <source>eine ganze Zahl von %1</source>
        <translation>a whole number from %1</translation>
    </message>
    <message>
        <source>eine Zahl von %1 (mit Dezimalpunkt geschrieben)</source>
        <translation>a number from %1 (written with a decimal point)</translation>
    </message>
    <message>
        <source>eine Farbe der Form #RRGGBB</source>
        <translation>a colour of the form #RRGGBB</translation>
    </message>
    <message>
        <source>%1 oder %2</source>
        <translation>%1 or %2</translation>
    </message>
    <message>
        <source>ein Wagenrücklauf ohne Zeilenende; die Datei ist keine Sitzung.</source>
        <translation>a carriage return without a line end; the file is not a session.</translation>
    </message>
    <message>
        <source>die Datei enthält Binärdaten (Steuerzeichen) und ist keine Sitzung.</source>
        <translation>the file holds binary data (control characters) and is not a session.</translation>
    </message>
    <message>
        <source>die Datei ist kein UTF-8-Text und keine Sitzung.</source>
        <translation>the file is not UTF-8 text and not a session.</translation>
    </message>
    <message>
        <source>Die Datei ist größer als 1 MB und damit keine Sitzung.</source>
        <translation>The file is larger than 1 MB, so it is not a session.</translation>
    </message>
    <message>
        <source>Die Datei ist keine Sitzung von Flächenfunktion: ihre erste Zeile muss %1 lauten.</source>
        <translation>The file is not a Flächenfunktion session: its first line must read %1.</translation>
    </message>
    <message>
        <source>die Versionsangabe %1 ist keine Zahl.</source>
        <translation>the version %1 is not a number.</translation>
    </message>
    <message>
        <source>Die Sitzung hat die Version %1; dieses Programm liest Sitzungen bis zur Version %2.</source>
        <translation>The session has version %1; this program reads sessions up to version %2.</translation>
    </message>
    <message>
        <source>kein Eintrag der Form „Name = Wert“: %1.</source>
        <translation>no entry of the form “name = value”: %1.</translation>
    </message>
    <message>
        <source>den Eintrag %1 gibt es in einer Sitzung der Version %2 nicht.</source>
        <translation>a session of version %2 has no entry %1.</translation>
    </message>
    <message>
        <source>der Eintrag %1 steht ein zweites Mal in der Datei.</source>
        <translation>the entry %1 is in the file a second time.</translation>
    </message>
    <message>
        <source>Der Eintrag %1 fehlt.</source>
        <translation>The entry %1 is missing.</translation>
    </message>
</context>
<context>
    <name>TExplainer</name>
    <message>
        <source>Das Formelfeld fasst höchstens %1 Zeichen; was darüber hinaus eingefügt wurde, fehlt.</source>
        <translation>The formula field holds at most %1 characters; what was pasted beyond that is missing.</translation>
    </message>
    <message>
        <source>Formel nach %1 Zeichen abgeschnitten.</source>
        <translation>Formula cut after %1 characters.</translation>
    </message>
    <message>
        <source>INT und HEAVISIDE sind hier nicht erlaubt.</source>
        <translation>INT and HEAVISIDE are not allowed here.</translation>
    </message>
    <message>
        <source>Dieser Eintrag kann nicht gelesen werden und zählt als 0. %1</source>
        <translation>This entry cannot be read and counts as 0. %1</translation>
    </message>
    <message>
        <source>F(X,Y) = %1, abgeschnitten</source>
        <translation>F(X,Y) = %1, cut off</translation>
    </message>
</context>
<context>
    <name>TFunctionReference</name>
    <message>
        <source>Doppelklick oder Eingabetaste setzt den Namen in das Formelfeld ein.</source>
        <translation>Double-click or Enter puts the name into the formula field.</translation>
    </message>
    <message>
        <source>Beispiel: %1</source>
        <translation>Example: %1</translation>
    </message>
    <message>
        <source>Funktionsübersicht</source>
        <translation>Function reference</translation>
    </message>
    <message>
        <source>Name oder Stichwort</source>
        <translation>Name or keyword</translation>
    </message>
    <message>
        <source>&amp;Suchen:</source>
        <translation>&amp;Search:</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Beschreibung</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Nichts gefunden.</source>
        <translation>Nothing found.</translation>
    </message>
</context>
<context>
    <name>THelpMenu</name>
    <message>
        <source>Über Qt</source>
        <translation>About Qt</translation>
    </message>
    <message>
        <source>&amp;Hilfe</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;Funktionsübersicht</source>
        <translation>&amp;Function reference</translation>
    </message>
    <message>
        <source>&amp;Beispiele</source>
        <translation>&amp;Examples</translation>
    </message>
    <message>
        <source>&amp;Über Flächenfunktion</source>
        <translation>&amp;About Flächenfunktion</translation>
    </message>
    <message>
        <source>Über &amp;Qt</source>
        <translation>About &amp;Qt</translation>
    </message>
    <message>
        <source>Flächenfunktion</source>
        <translation>Flächenfunktion</translation>
    </message>
    <message>
        <source>fplot3d, Version %1</source>
        <translation>fplot3d, version %1</translation>
    </message>
    <message>
        <source>Zeichnet die Fläche z = F(X,Y) einer Formel, dreht und animiert sie.</source>
        <translation>Draws the surface z = F(X,Y) of a formula, turns and animates it.</translation>
    </message>
    <message>
        <source>Lizenz: GPL-3.0-or-later (GNU General Public License, Version 3 oder später). Das Programm ist freie Software und kommt ohne jede Gewährleistung.</source>
        <translation>Licence: GPL-3.0-or-later (GNU General Public License, version 3 or later). The program is free software and comes with no warranty whatsoever.</translation>
    </message>
    <message>
        <source>Über Flächenfunktion</source>
        <translation>About Flächenfunktion</translation>
    </message>
</context>
<context>
    <name>TLessonCommands</name>
    <message>
        <source>Flächenfunktion-Sitzung (*.fp3d)</source>
        <translation>Surface function session (*.fp3d)</translation>
    </message>
    <message>
        <source>eine ganze Drehung um die x-Achse</source>
        <translation>a full turn about the x-axis</translation>
    </message>
    <message>
        <source>eine ganze Drehung um die z-Achse</source>
        <translation>a full turn about the z-axis</translation>
    </message>
    <message>
        <source>Q von -10 bis 10 und zurück</source>
        <translation>Q from -10 to 10 and back</translation>
    </message>
    <message>
        <source>Flächenfunktion – Präsentationsansicht</source>
        <translation>Surface function – presentation view</translation>
    </message>
    <message>
        <source>Sitzung &amp;öffnen …</source>
        <translation>&amp;Open session …</translation>
    </message>
    <message>
        <source>Sitzung s&amp;peichern …</source>
        <translation>Save sessio&amp;n …</translation>
    </message>
    <message>
        <source>&amp;Formel ins Bild</source>
        <translation>&amp;Formula in the picture</translation>
    </message>
    <message>
        <source>Kopierte, gespeicherte und gedruckte Bilder tragen darunter die Formel (und Q).</source>
        <translation>Copied, saved and printed pictures carry the formula (and Q) below them.</translation>
    </message>
    <message>
        <source>&amp;Animation speichern …</source>
        <translation>Save &amp;animation …</translation>
    </message>
    <message>
        <source>&amp;Präsentationsansicht</source>
        <translation>&amp;Presentation view</translation>
    </message>
    <message>
        <source>Die Animation wird gespeichert …</source>
        <translation>Saving the animation …</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Animation speichern</source>
        <translation>Save animation</translation>
    </message>
    <message>
        <source>Sitzung öffnen</source>
        <translation>Open session</translation>
    </message>
    <message>
        <source>;;Alle Dateien (*)</source>
        <translation>;;All files (*)</translation>
    </message>
    <message>
        <source>Sitzung speichern</source>
        <translation>Save session</translation>
    </message>
    <message>
        <source>Sitzung.fp3d</source>
        <translation>Session.fp3d</translation>
    </message>
    <message>
        <source>Die Sitzung „%1“ wurde nicht geöffnet; alles bleibt, wie es war.

%2</source>
        <translation>The session “%1” was not opened; everything stays as it was.

%2</translation>
    </message>
    <message>
        <source>Die Datei gibt es nicht.</source>
        <translation>The file does not exist.</translation>
    </message>
    <message>
        <source>„%1“ ist ein Ordner, keine Datei.</source>
        <translation>“%1” is a folder, not a file.</translation>
    </message>
    <message>
        <source>Die Datei lässt sich nicht lesen (%1).</source>
        <translation>The file cannot be read (%1).</translation>
    </message>
    <message>
        <source>Die Sitzung konnte nicht nach „%1“ gespeichert werden.

%2</source>
        <translation>The session could not be saved to “%1”.

%2</translation>
    </message>
    <message>
        <source>Als animiertes GIF: %1.</source>
        <translation>As an animated GIF: %1.</translation>
    </message>
    <message>
        <source> von %1</source>
        <translation> of %1</translation>
    </message>
    <message>
        <source>Bilder:</source>
        <translation>Frames:</translation>
    </message>
    <message>
        <source>Animation.gif</source>
        <translation>Animation.gif</translation>
    </message>
    <message>
        <source>GIF-Animation (*.gif)</source>
        <translation>GIF animation (*.gif)</translation>
    </message>
    <message>
        <source>Die Animation konnte nicht nach „%1“ gespeichert werden.

%2</source>
        <translation>The animation could not be saved to “%1”.

%2</translation>
    </message>
</context>
<context>
    <name>TPictureCommands</name>
    <message>
        <source>Datei ersetzen</source>
        <translation>Replace file</translation>
    </message>
    <message>
        <source>„%1“ existiert bereits.
Soll die Datei ersetzt werden?</source>
        <translation>“%1” already exists.
Do you want to replace it?</translation>
    </message>
    <message>
        <source>Ersetzen</source>
        <translation>Replace</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Das Bild wird gespeichert …</source>
        <translation>Saving the picture …</translation>
    </message>
    <message>
        <source>Das Bild konnte nicht in die Datei „%1“ gedruckt werden.

%2</source>
        <translation>The picture could not be printed into the file “%1”.

%2</translation>
    </message>
    <message>
        <source>PNG-Bild (*.png)</source>
        <translation>PNG image (*.png)</translation>
    </message>
    <message>
        <source>SVG-Grafik (*.svg)</source>
        <translation>SVG graphic (*.svg)</translation>
    </message>
    <message>
        <source>PDF-Dokument (*.pdf)</source>
        <translation>PDF document (*.pdf)</translation>
    </message>
    <message>
        <source>Bildgröße</source>
        <translation>Picture size</translation>
    </message>
    <message>
        <source>Bild &amp;kopieren</source>
        <translation>&amp;Copy picture</translation>
    </message>
    <message>
        <source>Bild &amp;speichern …</source>
        <translation>&amp;Save picture …</translation>
    </message>
    <message>
        <source>&amp;Drucken …</source>
        <translation>&amp;Print …</translation>
    </message>
    <message>
        <source>&amp;Wertetabelle speichern …</source>
        <translation>Save value &amp;table …</translation>
    </message>
    <message>
        <source>Bild speichern</source>
        <translation>Save picture</translation>
    </message>
    <message>
        <source>Flächenfunktion.png</source>
        <translation>Flächenfunktion.png</translation>
    </message>
    <message>
        <source>Wertetabelle speichern</source>
        <translation>Save value table</translation>
    </message>
    <message>
        <source>Wertetabelle.csv</source>
        <translation>value-table.csv</translation>
    </message>
    <message>
        <source>Flächenfunktion</source>
        <translation>Flächenfunktion</translation>
    </message>
    <message>
        <source>Die Wertetabelle konnte nicht nach „%1“ gespeichert werden.

%2</source>
        <translation>The value table could not be saved to “%1”.

%2</translation>
    </message>
    <message>
        <source>Das Bild konnte nicht nach „%1“ gespeichert werden.

%2</source>
        <translation>The picture could not be saved to “%1”.

%2</translation>
    </message>
    <message>
        <source>Drucken</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Das Bild konnte nicht gedruckt werden.

%1</source>
        <translation>The picture could not be printed.

%1</translation>
    </message>
    <message>
        <source>D&amp;atei</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>Tabelle für Tabellenkalkulation (Semikolon, Dezimalkomma) (*.csv)</source>
        <translation>Table for spreadsheets (semicolon, decimal comma) (*.csv)</translation>
    </message>
    <message>
        <source>Tabelle für Tabellenkalkulation (Semikolon, Dezimalkomma), als Matrix (*.csv)</source>
        <translation>Table for spreadsheets (semicolon, decimal comma), as a matrix (*.csv)</translation>
    </message>
    <message>
        <source>CSV (Komma, Dezimalpunkt) (*.csv)</source>
        <translation>CSV (comma, decimal point) (*.csv)</translation>
    </message>
    <message>
        <source>CSV (Komma, Dezimalpunkt), als Matrix (*.csv)</source>
        <translation>CSV (comma, decimal point), as a matrix (*.csv)</translation>
    </message>
</context>
<context>
    <name>TSizeFields</name>
    <message>
        <source> Pixel</source>
        <translation> pixels</translation>
    </message>
    <message>
        <source>Seitenverhältnis beibehalten</source>
        <translation>Keep aspect ratio</translation>
    </message>
    <message>
        <source>Breite:</source>
        <translation>Width:</translation>
    </message>
    <message>
        <source>Höhe:</source>
        <translation>Height:</translation>
    </message>
</context>
<context>
    <name>Tfplot3d</name>
    <message>
        <source>%1 (Standard)</source>
        <translation>%1 (default)</translation>
    </message>
    <message>
        <source>Stopp</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Simulation</source>
        <translation>Animation</translation>
    </message>
    <message>
        <source>Flächenfunktionsdarstellung</source>
        <translation>Surface plot</translation>
    </message>
    <message>
        <source>Fläche</source>
        <translation>Surface</translation>
    </message>
    <message>
        <source>F(X,Y) =</source>
        <translation>F(X,Y) =</translation>
    </message>
    <message>
        <source>Funktionsterm F(X,Y)</source>
        <translation>Formula F(X,Y)</translation>
    </message>
    <message>
        <source>Darstellung</source>
        <translation>View</translation>
    </message>
    <message>
        <source>x-Winkel</source>
        <translation>x angle</translation>
    </message>
    <message>
        <source>z-Winkel</source>
        <translation>z angle</translation>
    </message>
    <message>
        <source>Größe</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>Abstufung</source>
        <translation>Gradation</translation>
    </message>
    <message>
        <source>Koordinatenintervalle</source>
        <translation>Coordinate intervals</translation>
    </message>
    <message>
        <source>&lt; x &lt;</source>
        <translation>&lt; x &lt;</translation>
    </message>
    <message>
        <source>&lt; y &lt;</source>
        <translation>&lt; y &lt;</translation>
    </message>
    <message>
        <source>&lt; z &lt;</source>
        <translation>&lt; z &lt;</translation>
    </message>
    <message>
        <source>Koordinaten zeigen</source>
        <translation>Show coordinates</translation>
    </message>
    <message>
        <source>Koordinatenachsen</source>
        <translation>Coordinate axes</translation>
    </message>
    <message>
        <source>Gitter anzeigen</source>
        <translation>Show mesh</translation>
    </message>
    <message>
        <source>x-Achsendrehung</source>
        <translation>Turn about x axis</translation>
    </message>
    <message>
        <source>z-Achsendrehung</source>
        <translation>Turn about z axis</translation>
    </message>
    <message>
        <source>Änderung von Q</source>
        <translation>Change of Q</translation>
    </message>
    <message>
        <source>Q =</source>
        <translation>Q =</translation>
    </message>
    <message>
        <source>Zeichnen</source>
        <translation>Draw</translation>
    </message>
    <message>
        <source>Funktionsterm der Form
F(X,Y) eingeben.</source>
        <translation>Enter a formula
of the form F(X,Y).</translation>
    </message>
    <message>
        <source>Untere Grenze von x</source>
        <translation>Lower limit of x</translation>
    </message>
    <message>
        <source>Obere Grenze von x</source>
        <translation>Upper limit of x</translation>
    </message>
    <message>
        <source>Untere Grenze von y</source>
        <translation>Lower limit of y</translation>
    </message>
    <message>
        <source>Obere Grenze von y</source>
        <translation>Upper limit of y</translation>
    </message>
    <message>
        <source>Untere Grenze von z</source>
        <translation>Lower limit of z</translation>
    </message>
    <message>
        <source>Obere Grenze von z</source>
        <translation>Upper limit of z</translation>
    </message>
    <message>
        <source>Q</source>
        <translation>Q</translation>
    </message>
    <message>
        <source>Schrittweite von Q</source>
        <translation>Step of Q</translation>
    </message>
    <message>
        <source>F(X,Y) = %1 über %2 &lt; x &lt; %3, %4 &lt; y &lt; %5, %6 &lt; z &lt; %7; x-Winkel %8°, z-Winkel %9°</source>
        <translation>F(X,Y) = %1 over %2 &lt; x &lt; %3, %4 &lt; y &lt; %5, %6 &lt; z &lt; %7; x angle %8°, z angle %9°</translation>
    </message>
    <message>
        <source>&amp;Feinheit</source>
        <translation>Grid &amp;density</translation>
    </message>
    <message>
        <source>&amp;Beenden</source>
        <translation>&amp;Quit</translation>
    </message>
    <message>
        <source>&amp;Darstellung</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>&amp;Grundeinstellung</source>
        <translation>&amp;Reset</translation>
    </message>
    <message>
        <source>&amp;Verkleinern</source>
        <translation>Zoom &amp;out</translation>
    </message>
    <message>
        <source>V&amp;ergrößern</source>
        <translation>Zoom &amp;in</translation>
    </message>
    <message>
        <source>Farbe &amp;1</source>
        <translation>Colour &amp;1</translation>
    </message>
    <message>
        <source>Farbe &amp;2</source>
        <translation>Colour &amp;2</translation>
    </message>
    <message>
        <source>&amp;Simulation</source>
        <translation>&amp;Animation</translation>
    </message>
    <message>
        <source>Zeichnen (%1)</source>
        <translation>Draw (%1)</translation>
    </message>
    <message>
        <source>Simulation starten oder anhalten (%1)</source>
        <translation>Start or stop the animation (%1)</translation>
    </message>
    <message>
        <source>&amp;z-Bereich anpassen</source>
        <translation>Fit &amp;z range</translation>
    </message>
    <message>
        <source>&amp;Undefinierte Punkte auslassen</source>
        <translation>Leave out &amp;undefined points</translation>
    </message>
    <message>
        <source>&amp;Achsen beschriften</source>
        <translation>Name the a&amp;xes</translation>
    </message>
    <message>
        <source>Farb&amp;legende</source>
        <translation>Colour &amp;legend</translation>
    </message>
    <message>
        <source>A&amp;nsicht zurücksetzen</source>
        <translation>Reset &amp;view</translation>
    </message>
    <message>
        <source>z-Bereich bleibt: kein Punkt hat einen Wert.</source>
        <translation>z range kept: no point has a value.</translation>
    </message>
</context>
<context>
    <name>ZFit</name>
    <message>
        <source>Kein Punkt hat einen eigenen Wert (alle sind nicht definiert oder begrenzt); die z-Grenzen bleiben, wie sie sind.</source>
        <translation>No point has a value of its own (all are undefined or limited); the z limits stay as they are.</translation>
    </message>
</context>
<context>
    <name>picture</name>
    <message>
        <source>Die Bildgröße muss zwischen 1 und %1 Pixeln liegen.</source>
        <translation>The picture size must lie between 1 and %1 pixels.</translation>
    </message>
    <message>
        <source>Der Drucker lässt sich nicht ansprechen.</source>
        <translation>The printer does not respond.</translation>
    </message>
    <message>
        <source>Der Druck ist fehlgeschlagen.</source>
        <translation>Printing failed.</translation>
    </message>
    <message>
        <source>Die Animation hat kein Bild.</source>
        <translation>The animation has no frame.</translation>
    </message>
    <message>
        <source>Das Bild %1 der Animation ließ sich nicht erzeugen.</source>
        <translation>Frame %1 of the animation could not be made.</translation>
    </message>
    <message>
        <source>Die Animation ließ sich nicht erzeugen.</source>
        <translation>The animation could not be made.</translation>
    </message>
</context>
<context>
    <name>safefile</name>
    <message>
        <source>Es wurde kein Dateiname angegeben.</source>
        <translation>No file name was given.</translation>
    </message>
    <message>
        <source>Der Datenträger ist voll.</source>
        <translation>The disk is full.</translation>
    </message>
    <message>
        <source>Der zugeteilte Speicherplatz ist aufgebraucht.</source>
        <translation>The disk space allotted to you is used up.</translation>
    </message>
    <message>
        <source>Im Ordner „%1“ darf nicht geschrieben werden.</source>
        <translation>The folder “%1” may not be written to.</translation>
    </message>
    <message>
        <source>Der Ordner „%1“ liegt auf einem schreibgeschützten Datenträger.</source>
        <translation>The folder “%1” is on a read-only disk.</translation>
    </message>
    <message>
        <source>Der Dateiname ist zu lang.</source>
        <translation>The file name is too long.</translation>
    </message>
    <message>
        <source>Den Ordner „%1“ gibt es nicht.</source>
        <translation>The folder “%1” does not exist.</translation>
    </message>
    <message>
        <source>„%1“ ist ein Ordner, keine Datei.</source>
        <translation>“%1” is a folder, not a file.</translation>
    </message>
    <message>
        <source>„%1“ ist eine Pipe, keine gewöhnliche Datei.</source>
        <translation>“%1” is a pipe, not a regular file.</translation>
    </message>
    <message>
        <source>„%1“ ist ein Gerät, keine gewöhnliche Datei.</source>
        <translation>“%1” is a device, not a regular file.</translation>
    </message>
    <message>
        <source>„%1“ ist ein Socket, keine gewöhnliche Datei.</source>
        <translation>“%1” is a socket, not a regular file.</translation>
    </message>
    <message>
        <source>Die Datei „%1“ ist schreibgeschützt.</source>
        <translation>The file “%1” is read-only.</translation>
    </message>
    <message>
        <source>„%1“ ist ein Verweis eines anderen Benutzers in einem gemeinsamen Ordner; ihm wird nicht gefolgt.</source>
        <translation>“%1” is another user&apos;s link in a shared folder; it is not followed.</translation>
    </message>
    <message>
        <source>Die Verweise von „%1“ führen im Kreis.</source>
        <translation>The links of “%1” lead in a circle.</translation>
    </message>
    <message>
        <source>Der Datenträger meldet einen Schreibfehler.</source>
        <translation>The disk reports a write error.</translation>
    </message>
    <message>
        <source>Die Datei ist zu groß für den Datenträger.</source>
        <translation>The file is too large for the disk.</translation>
    </message>
    <message>
        <source>Das Speichern wurde abgebrochen.</source>
        <translation>Saving was cancelled.</translation>
    </message>
    <message>
        <source>Der Inhalt der Datei ließ sich nicht erzeugen.</source>
        <translation>The file&apos;s content could not be made.</translation>
    </message>
    <message>
        <source>Das System hat das Schreiben abgelehnt (Fehler %1).</source>
        <translation>The system refused the write (error %1).</translation>
    </message>
</context>
</TS>
