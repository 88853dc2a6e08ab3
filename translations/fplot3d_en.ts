<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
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
        <source>Sitzung öffnen …</source>
        <translation>Open session …</translation>
    </message>
    <message>
        <source>Sitzung speichern …</source>
        <translation>Save session …</translation>
    </message>
    <message>
        <source>Formel ins Bild</source>
        <translation>Formula in the picture</translation>
    </message>
    <message>
        <source>Kopierte, gespeicherte und gedruckte Bilder tragen darunter die Formel (und Q).</source>
        <translation>Copied, saved and printed pictures carry the formula (and Q) below them.</translation>
    </message>
    <message>
        <source>Animation speichern …</source>
        <translation>Save animation …</translation>
    </message>
    <message>
        <source>Präsentationsansicht</source>
        <translation>Presentation view</translation>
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
        <source> Pixel</source>
        <translation> pixels</translation>
    </message>
    <message>
        <source>Seitenverhältnis beibehalten</source>
        <translation>Keep aspect ratio</translation>
    </message>
    <message>
        <source> von %1</source>
        <translation> of %1</translation>
    </message>
    <message>
        <source>Breite:</source>
        <translation>Width:</translation>
    </message>
    <message>
        <source>Höhe:</source>
        <translation>Height:</translation>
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
        <source>Datei</source>
        <translation>File</translation>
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
    <message>
        <source>Wertetabelle speichern</source>
        <translation>Save value table</translation>
    </message>
</context>
<context>
    <name>Tfplot3d</name>
    <message>
        <source>Feinheit</source>
        <translation>Grid density</translation>
    </message>
    <message>
        <source>%1 (Standard)</source>
        <translation>%1 (default)</translation>
    </message>
    <message>
        <source>z-Bereich anpassen</source>
        <translation>Fit z range</translation>
    </message>
    <message>
        <source>Undefinierte Punkte auslassen</source>
        <translation>Leave out undefined points</translation>
    </message>
    <message>
        <source>Achsen beschriften</source>
        <translation>Name the axes</translation>
    </message>
    <message>
        <source>Farblegende</source>
        <translation>Colour legend</translation>
    </message>
    <message>
        <source>Ansicht zurücksetzen</source>
        <translation>Reset view</translation>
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
