// SPDX-License-Identifier: GPL-3.0-or-later
// The session file: every entry survives writing and reading, and a file
// that is not a whole, sound session gives its reason and no session.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <variant>

#include "Session.h"

namespace {

using session::TAnimation;
using session::TSession;

// Checks that sessions survive being written as text and read again, and that damaged text is
// refused with an exact German reason. Read and Reason both call ReadSession, each failing the
// running test when the other outcome comes back. The round trips and the test of missing entries
// run over one table of settings, while the tests of hand-edited and of bad files write a default
// session, change that text and compare what the reader makes of it. The expected lines and line
// numbers therefore rest on the default values and on the order in which WriteSession puts the
// entries.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    const auto at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    // Only the first occurrence changes, so a pattern must first match at the intended entry. A
    // pattern that is not found has already failed the test above; calling replace with npos would
    // throw std::out_of_range on top of that.
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

// The failure is recorded with ADD_FAILURE because the fatal ASSERT macros cannot be used in a
// function that returns a value. After a refusal the caller gets a default session. Where a
// default session is also what the caller expects, as for WindowsLineEnds, its comparison still
// passes and only the recorded failure shows the refusal.
TSession Read(const std::string& text) {
    const session::TReadResult r = session::ReadSession(text);
    if (const auto* reason = std::get_if<std::string>(&r)) ADD_FAILURE() << *reason << "\n" << text;
    return std::holds_alternative<TSession>(r) ? std::get<TSession>(r) : TSession{};
}

// The mirror of Read: text that is accepted is the failure here. The empty string returned then
// also differs from every reason the callers expect, so their comparison fails as well.
std::string Reason(const std::string& text) {
    const session::TReadResult r = session::ReadSession(text);
    if (std::holds_alternative<TSession>(r)) ADD_FAILURE() << "read as a session:\n" << text;
    return std::holds_alternative<std::string>(r) ? std::get<std::string>(r) : std::string();
}

// One setting and the entry that stores it. The key has to match the file's spelling exactly,
// since the tests search for it and build the expected message from it; two rows may share a key,
// as the two animation rows do.
struct EntryCase {
    const char* name;
    const char* key;  // its name in the file
    std::function<void(TSession&)> change;
};

// One row per entry of the file: each changes one setting away from its
// start value, to a value that is hard to keep.
const EntryCase kEntries[] = {
    {.name = "Formula", .key = "formel", .change = [](TSession& s) { s.formula = "GAMMA(X)*\"Ä\\\"ß\\\\€𝔽\t\n\r\x01\x7F"; }},
    {.name = "XLow", .key = "x-von", .change = [](TSession& s) { s.xLow = " -PI/2 "; }},
    {.name = "XHigh", .key = "x-bis", .change = [](TSession& s) { s.xHigh = "3,5"; }},
    {.name = "YLow", .key = "y-von", .change = [](TSession& s) { s.yLow = ""; }},
    {.name = "YHigh", .key = "y-bis", .change = [](TSession& s) { s.yHigh = "= \"#"; }},
    {.name = "ZLow", .key = "z-von", .change = [](TSession& s) { s.zLow = "-1E3"; }},
    {.name = "ZHigh", .key = "z-bis", .change = [](TSession& s) { s.zHigh = "Q"; }},
    {.name = "AngleX", .key = "x-winkel", .change = [](TSession& s) { s.angleX = 360; }},
    {.name = "AngleZ", .key = "z-winkel", .change = [](TSession& s) { s.angleZ = 0; }},
    {.name = "Size", .key = "größe", .change = [](TSession& s) { s.size = 0.1 + 0.2; }},
    {.name = "Gradation", .key = "abstufung", .change = [](TSession& s) { s.gradation = 9.9; }},
    {.name = "Colour1", .key = "farbe-1", .change = [](TSession& s) { s.color1 = 0x0A0B0C; }},
    {.name = "Colour2", .key = "farbe-2", .change = [](TSession& s) { s.color2 = 0; }},
    {.name = "Coords", .key = "koordinaten-zeigen", .change = [](TSession& s) { s.coords = true; }},
    {.name = "Cube", .key = "koordinatenachsen", .change = [](TSession& s) { s.cube = true; }},
    {.name = "Mesh", .key = "gitter-anzeigen", .change = [](TSession& s) { s.mesh = false; }},
    {.name = "AnimationX", .key = "simulation", .change = [](TSession& s) { s.animation = TAnimation::RotateX; }},
    {.name = "AnimationQ", .key = "simulation", .change = [](TSession& s) { s.animation = TAnimation::SweepQ; }},
    {.name = "Q", .key = "q", .change = [](TSession& s) { s.q = -10; }},
    {.name = "QStep", .key = "q-schritt", .change = [](TSession& s) { s.qStep = 20; }},
    {.name = "Caption", .key = "formel-ins-bild", .change = [](TSession& s) { s.caption = true; }},
    {.name = "Fineness", .key = "feinheit", .change = [](TSession& s) { s.fineness = 200; }},
    {.name = "Gaps", .key = "undefinierte-punkte-auslassen", .change = [](TSession& s) { s.gaps = true; }},
    {.name = "AxisNames", .key = "achsen-beschriften", .change = [](TSession& s) { s.axisNames = true; }},
    {.name = "Legend", .key = "farblegende", .change = [](TSession& s) { s.legend = true; }},
};

TEST(Session, EveryEntryReadsBackAsWritten) {
    for (const EntryCase& c : kEntries) {
        SCOPED_TRACE(c.name);
        // A fresh session for each row, so that a lost value points to this row's entry and not to
        // a change left over from an earlier one.
        TSession s;
        c.change(s);
        // A row that set a field to its default would pass the round trip even if the reader
        // ignored that entry. A changed default in TSession can bring this about, and the row then
        // needs another value.
        ASSERT_NE(s, TSession{}) << "the row changes nothing";
        const std::string text = session::WriteSession(s);
        // The values make lossy writing visible: 0.1 + 0.2 is the double 0.30000000000000004, so a
        // writer that rounded to 0.3 would hand back a different number.
        EXPECT_EQ(Read(text), s);
        // The entry is on a line of its own, under its name.
        EXPECT_NE(text.find(std::string("\n") + c.key + " = "), std::string::npos);
    }
    // All of them at once.
    TSession all;
    // Both animation rows set the same field, so the later one, SweepQ, is what this combined
    // session holds. RotateX is covered only by its own pass through the loop above.
    for (const EntryCase& c : kEntries) c.change(all);
    EXPECT_EQ(Read(session::WriteSession(all)), all);
}

TEST(Session, EveryEntryIsNeeded) {
    const std::string text = session::WriteSession(TSession{});
    for (const EntryCase& c : kEntries) {
        SCOPED_TRACE(c.name);
        // The leading line feed ties the match to the start of a line, and the " = " keeps the key
        // q from matching q-schritt.
        const auto start = text.find(std::string("\n") + c.key + " = ");
        ASSERT_NE(start, std::string::npos);
        const auto end = text.find('\n', start + 1);
        // Work on a copy, because the next row needs the complete text again.
        std::string without = text;
        // The erased range runs from the line feed before the entry up to, but not including, the
        // one after it. From "\nq = 1\nq-schritt = 10" this takes "\nq = 1", so the neighbouring
        // lines stay separate and no blank line is left.
        without.erase(start, end - start);
        EXPECT_EQ(Reason(without), std::string("Der Eintrag „") + c.key + "“ fehlt.");
    }
}

TEST(Session, FileIsReadableText) {
    // The round trips would still pass if writer and reader changed their spelling together. These
    // literal lines pin the format itself, and with it the files already saved. The line feeds on
    // both sides make each match a whole line, so 1.33 may not turn into 1.3300000000000001.
    const std::string text = session::WriteSession(TSession{});
    EXPECT_TRUE(text.starts_with("fplot3d-Sitzung 1\n")) << text;
    EXPECT_NE(text.find("\nformel = \"SIN(X+Y+Q)*X\"\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\ngröße = 1.33\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\nfarbe-2 = #FF00FF\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\ngitter-anzeigen = an\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\nsimulation = z-achsendrehung\n"), std::string::npos) << text;
}

TEST(Session, WhatAPersonMayWriteIsRead) {
    // The edit receives its own copy of the default text, and want applies to a default session
    // the change that the edit should cause. An empty want means that the edit must not alter the
    // meaning.
    struct Case {
        const char* name;
        std::function<std::string(std::string)> edit;
        std::function<void(TSession&)> want;
    };
    const Case cases[] = {
        {"WindowsLineEnds",
         [](std::string t) {
             std::string out;
             // Both branches build a std::string because the conditional operator needs one common
             // type, and a line feed grows into two characters.
             for (char c : t) out += c == '\n' ? std::string("\r\n") : std::string(1, c);
             return out;
         },
         [](TSession&) {}},
        {"ByteOrderMark", [](std::string t) { return "\xEF\xBB\xBF" + t; }, [](TSession&) {}},
        {"CommentsBlankLinesAndSpaces",
         [](std::string t) {
             // The replacement gives three lines: the entry with tabs and spaces around name and
             // value, an empty line, and an indented comment. The line feed that ended the old
             // entry now ends the comment.
             t = Replaced(t, "x-winkel = 66", "\t x-winkel   =\t12  \n\n   # ein Kommentar");
             // The comment and the blank line push the header down to the third line, so the
             // reader has to pass over them before it looks for the header.
             return "# vorweg\n\n" + t;
         },
         [](TSession& s) { s.angleX = 12; }},
        {"EntriesInAnotherOrder",
         [](std::string t) {
             // The old entry has to go, since a second q-schritt would be refused as a repeated
             // entry.
             t = Replaced(t, "q-schritt = 10\n", "");
             return Replaced(t, "formel = ", "q-schritt = 3\nformel = ");
         },
         [](TSession& s) { s.qStep = 3; }},
        {"LowerCaseColour", [](std::string t) { return Replaced(t, "#FFFF00", "#a0b1c2"); },
         [](TSession& s) { s.color1 = 0xA0B1C2; }},
        {"NumberWithExponent", [](std::string t) { return Replaced(t, "größe = 1.33", "größe = 15e-1"); },
         [](TSession& s) { s.size = 1.5; }},
        {"NoLineEndAtTheEnd", [](std::string t) { return t.substr(0, t.size() - 1); }, [](TSession&) {}},
    };
    const std::string base = session::WriteSession(TSession{});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TSession want;
        c.want(want);
        EXPECT_EQ(Read(c.edit(base)), want);
    }
}

TEST(Session, BadFilesGiveTheirReasonAndNoSession) {
    // The reason is compared as a whole, so wording, line number and quoted value all count.
    struct Case {
        const char* name;
        std::function<std::string(const std::string&)> make;
        std::string reason;
    };
    // Builds the edit for one row. The inner lambda captures both strings by value because it is
    // called long after these parameters are gone.
    const auto edit = [](std::string from, std::string to) {
        return [from, to](const std::string& t) { return Replaced(t, from, to); };
    };
    // One character more than the longest accepted formula of 32767, which LongestFormulaReadsBack
    // covers from the other side.
    const std::string longFormula(32768, 'X');
    // Line numbers count every line of the written text: the header is 1, formel 3, x-winkel 10
    // and q 20. A line inserted after q is thus reported as 21, and bytes appended after the last
    // entry as 27. A new entry in WriteSession shifts the numbers behind it. TooLarge appends its
    // bulk as a comment, so that size alone is the reason for refusal. Strings holding a NUL are
    // built with an explicit length, because the constructor without one would stop there.
    const Case cases[] = {
        {"Empty", [](const std::string&) { return std::string(); },
         "Die Datei ist keine Sitzung von Flächenfunktion: ihre erste Zeile muss „fplot3d-Sitzung 1“ lauten."},
        {"NoHeader", [](const std::string& t) { return t.substr(t.find('\n') + 1); },
         "Die Datei ist keine Sitzung von Flächenfunktion: ihre erste Zeile muss „fplot3d-Sitzung 1“ lauten."},
        {"NewerVersion", edit("fplot3d-Sitzung 1", "fplot3d-Sitzung 2"),
         "Die Sitzung hat die Version 2; dieses Programm liest Sitzungen bis zur Version 1."},
        {"VersionZero", edit("fplot3d-Sitzung 1", "fplot3d-Sitzung 0"),
         "Zeile 1: die Versionsangabe „0“ ist keine Zahl."},
        {"VersionText", edit("fplot3d-Sitzung 1", "fplot3d-Sitzung eins"),
         "Zeile 1: die Versionsangabe „eins“ ist keine Zahl."},
        {"TooLarge", [](const std::string& t) { return t + "#" + std::string(session::MaxFileBytes, 'x') + "\n"; },
         "Die Datei ist größer als 1 MB und damit keine Sitzung."},
        {"Binary", [](const std::string& t) { return t + std::string("\x89PNG\r\n\x1a\n\0\0", 10); },
         "Zeile 27: die Datei ist kein UTF-8-Text und keine Sitzung."},
        {"NulByte", [](const std::string& t) { return Replaced(t, "SIN", std::string("S\0N", 3)); },
         "Zeile 3: die Datei enthält Binärdaten (Steuerzeichen) und ist keine Sitzung."},
        {"Latin1Umlaut", edit("SIN(X+Y+Q)*X", "\xC4"), "Zeile 3: die Datei ist kein UTF-8-Text und keine Sitzung."},
        {"OverlongUtf8", edit("SIN(X+Y+Q)*X", "\xC0\xAF"), "Zeile 3: die Datei ist kein UTF-8-Text und keine Sitzung."},
        {"Surrogate", edit("SIN(X+Y+Q)*X", "\xED\xA0\x80"), "Zeile 3: die Datei ist kein UTF-8-Text und keine Sitzung."},
        {"LoneCarriageReturn", edit("x-winkel = 66\n", "x-winkel = 66\r"),
         "Zeile 10: ein Wagenrücklauf ohne Zeilenende; die Datei ist keine Sitzung."},
        {"MissingEntry", edit("abstufung = 8\n", ""), "Der Eintrag „abstufung“ fehlt."},
        {"RepeatedEntry", edit("q = 1\n", "q = 1\nq = 2\n"),
         "Zeile 21: der Eintrag „q“ steht ein zweites Mal in der Datei."},
        {"UnknownEntry", edit("q = 1\n", "q = 1\nfarbe-3 = #000000\n"),
         "Zeile 21: den Eintrag „farbe-3“ gibt es in einer Sitzung der Version 1 nicht."},
        {"LineWithoutEquals", edit("q = 1\n", "q = 1\nZeichnen\n"),
         "Zeile 21: kein Eintrag der Form „Name = Wert“: „Zeichnen“."},
        {"TextWithoutQuotes", edit("\"SIN(X+Y+Q)*X\"", "SIN(X+Y+Q)*X"),
         "Zeile 3: „formel“ muss ein Text in Anführungszeichen (\"…\") sein, nicht „SIN(X+Y+Q)*X“."},
        {"TextQuoteInside", edit("\"SIN(X+Y+Q)*X\"", "\"SIN\"X\""),
         "Zeile 3: „formel“ muss ein Text in Anführungszeichen (\"…\") sein, nicht „\"SIN\"X\"“."},
        {"TextUnknownEscape", edit("\"-4\"", "\"\\q\""),
         "Zeile 4: „x-von“ muss ein Text in Anführungszeichen (\"…\") sein, nicht „\"\\q\"“."},
        {"TextShortHexEscape", edit("\"-4\"", "\"\\x4\""),
         "Zeile 4: „x-von“ muss ein Text in Anführungszeichen (\"…\") sein, nicht „\"\\x4\"“."},
        // Found by fuzz_session: an escaped byte that is not UTF-8 hung the length count.
        {"TextHexEscapeOfNonControl", edit("\"-4\"", "\"\\xff\""),
         "Zeile 4: „x-von“ muss ein Text in Anführungszeichen (\"…\") sein, nicht „\"\\xff\"“."},
        {"TextEndsInBackslash", edit("\"-4\"", "\"-4\\\""),
         "Zeile 4: „x-von“ muss ein Text in Anführungszeichen (\"…\") sein, nicht „\"-4\\\"“."},
        {"FormulaTooLong", edit("\"SIN(X+Y+Q)*X\"", "\"" + longFormula + "\""),
         "Zeile 3: „formel“ ist länger als 32767 Zeichen."},
        {"AngleNotWhole", edit("x-winkel = 66", "x-winkel = 66.5"),
         "Zeile 10: „x-winkel“ muss eine ganze Zahl von 0 bis 360 sein, nicht „66.5“."},
        {"AngleTooLarge", edit("z-winkel = 115", "z-winkel = 361"),
         "Zeile 11: „z-winkel“ muss eine ganze Zahl von 0 bis 360 sein, nicht „361“."},
        {"AngleEmpty", edit("z-winkel = 115", "z-winkel ="),
         "Zeile 11: „z-winkel“ muss eine ganze Zahl von 0 bis 360 sein, nicht „“."},
        {"SizeWithComma", edit("größe = 1.33", "größe = 1,33"),
         "Zeile 12: „größe“ muss eine Zahl von 0 bis 2 (mit Dezimalpunkt geschrieben) sein, nicht „1,33“."},
        {"SizeNotANumber", edit("größe = 1.33", "größe = nan"),
         "Zeile 12: „größe“ muss eine Zahl von 0 bis 2 (mit Dezimalpunkt geschrieben) sein, nicht „nan“."},
        {"GradationTooLarge", edit("abstufung = 8", "abstufung = 9.91"),
         "Zeile 13: „abstufung“ muss eine Zahl von 0 bis 9.9 (mit Dezimalpunkt geschrieben) sein, nicht „9.91“."},
        {"QBelowRange", edit("q = 1\n", "q = -10.01\n"),
         "Zeile 20: „q“ muss eine Zahl von -10 bis 10 (mit Dezimalpunkt geschrieben) sein, nicht „-10.01“."},
        {"FinenessOfOnePoint", edit("feinheit = 36", "feinheit = 1"),
         "Zeile 23: „feinheit“ muss eine ganze Zahl von 2 bis 200 sein, nicht „1“."},
        {"QStepZero", edit("q-schritt = 10", "q-schritt = 0"),
         "Zeile 21: „q-schritt“ muss eine ganze Zahl von 1 bis 20 sein, nicht „0“."},
        {"ColourShort", edit("#FFFF00", "#FFF"),
         "Zeile 14: „farbe-1“ muss eine Farbe der Form #RRGGBB sein, nicht „#FFF“."},
        {"ColourNotHex", edit("#FFFF00", "#FFFG00"),
         "Zeile 14: „farbe-1“ muss eine Farbe der Form #RRGGBB sein, nicht „#FFFG00“."},
        {"ColourSigned", edit("#FFFF00", "#-FFF00"),
         "Zeile 14: „farbe-1“ muss eine Farbe der Form #RRGGBB sein, nicht „#-FFF00“."},
        {"SwitchInEnglish", edit("gitter-anzeigen = an", "gitter-anzeigen = on"),
         "Zeile 18: „gitter-anzeigen“ muss „an“ oder „aus“ sein, nicht „on“."},
        {"UnknownAnimation", edit("simulation = z-achsendrehung", "simulation = y-achsendrehung"),
         "Zeile 19: „simulation“ muss „x-achsendrehung“, „z-achsendrehung“ oder „änderung-von-q“ sein, nicht "
         "„y-achsendrehung“."},
        {"LongValueShownCut", edit("x-winkel = 66", "x-winkel = " + std::string(50, '9')),
         "Zeile 10: „x-winkel“ muss eine ganze Zahl von 0 bis 360 sein, nicht „" + std::string(40, '9') + "“ …."},
    };
    const std::string base = session::WriteSession(TSession{});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Reason(c.make(base)), c.reason);
    }
}

// The file stays within what the reader takes, even with the longest formula.
TEST(Session, LongestFormulaReadsBack) {
    TSession s;
    s.formula = std::string(32767, 'X');
    // The range limits are kept as text: read as a double, a number of 1000 digits would overflow
    // and could not come back unchanged.
    s.xLow = std::string(1000, '1');
    EXPECT_EQ(Read(session::WriteSession(s)), s);
}

}  // namespace
