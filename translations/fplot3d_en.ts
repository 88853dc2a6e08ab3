<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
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
        <translation>Session.fp3d</translation>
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
        <translation>The file cannot be read (%1).</translation>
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
        <translation>GIF animation (*.gif)</translation>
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
