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
    <name>Tfplot3d</name>
    <message>
        <source>Feinheit</source>
        <translation>Grid density</translation>
    </message>
    <message>
        <source>%1 (Standard)</source>
        <translation>%1 (default)</translation>
    </message>
</context>
</TS>
