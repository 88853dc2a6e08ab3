// SPDX-License-Identifier: GPL-3.0-or-later
#include "Session.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <optional>
#include <vector>

#include "stdcompat.h"

namespace session {

namespace {

// --- The entries: one row each, in the order they are written -------------
// An entry added later gets the next version in `since`; files of older
// versions do not need it and take its start value.

struct TText {
    // A pointer to member lets one table row serve both directions: TWriter reads the field
    // through it and TReader stores into it.
    std::string TSession::*member;
    std::size_t maxUnits;  // UTF-16 units, as the window's field counts them
};
struct TWhole {
    int TSession::*member;
    int min, max;
};
// Both limits are inclusive; TReader checks them when a file is read, TWriter writes the value as
// it is.
struct TNumber {
    double TSession::*member;
    double min, max;
};
struct TSwitch {
    bool TSession::*member;
};
struct TColour {
    std::uint32_t TSession::*member;
};
struct TChoice {
    TAnimation TSession::*member;
};

// The alternative held in `field` picks the overload of TWriter and TReader that handles the
// entry, so a new kind of entry needs one overload in each of them.
struct TEntry {
    std::string_view key;
    int since;
    std::variant<TText, TWhole, TNumber, TSwitch, TColour, TChoice> field;
};

// The formula field holds at most this many characters; the interval fields
// take any length the file allows.
constexpr std::size_t FormulaUnits = 32767;
// In effect no limit: a text has no more UTF-16 units than bytes, and ReadSessionPhrased refuses
// input above MaxFileBytes before any entry is read.
constexpr std::size_t AnyLength = MaxFileBytes;

// The array size must match the number of rows: a larger one would add rows with an empty key and
// a null member pointer. Keys must differ, because the lookup stops at the first match. The ranges
// here are also the ones quoted in the messages of TReader.
const std::array<TEntry, 24> Entries{{
    {"formel", 1, TText{&TSession::formula, FormulaUnits}},
    {"x-von", 1, TText{&TSession::xLow, AnyLength}},
    {"x-bis", 1, TText{&TSession::xHigh, AnyLength}},
    {"y-von", 1, TText{&TSession::yLow, AnyLength}},
    {"y-bis", 1, TText{&TSession::yHigh, AnyLength}},
    {"z-von", 1, TText{&TSession::zLow, AnyLength}},
    {"z-bis", 1, TText{&TSession::zHigh, AnyLength}},
    {"x-winkel", 1, TWhole{&TSession::angleX, 0, 360}},
    {"z-winkel", 1, TWhole{&TSession::angleZ, 0, 360}},
    {"größe", 1, TNumber{&TSession::size, 0, 2}},
    {"abstufung", 1, TNumber{&TSession::gradation, 0, 9.9}},
    {"farbe-1", 1, TColour{&TSession::color1}},
    {"farbe-2", 1, TColour{&TSession::color2}},
    {"koordinaten-zeigen", 1, TSwitch{&TSession::coords}},
    {"koordinatenachsen", 1, TSwitch{&TSession::cube}},
    {"gitter-anzeigen", 1, TSwitch{&TSession::mesh}},
    {"simulation", 1, TChoice{&TSession::animation}},
    {"q", 1, TNumber{&TSession::q, -10, 10}},
    {"q-schritt", 1, TWhole{&TSession::qStep, 1, 20}},
    {"formel-ins-bild", 1, TSwitch{&TSession::caption}},
    {"feinheit", 1, TWhole{&TSession::fineness, 2, 200}},
    {"undefinierte-punkte-auslassen", 1, TSwitch{&TSession::gaps}},
    {"achsen-beschriften", 1, TSwitch{&TSession::axisNames}},
    {"farblegende", 1, TSwitch{&TSession::legend}},
}};

// The first line of a session is this word, a space and the version, at present "fplot3d-Sitzung
// 1".
constexpr std::string_view Magic = "fplot3d-Sitzung";
constexpr std::string_view On = "an";
constexpr std::string_view Off = "aus";

struct TChoiceName {
    TAnimation value;
    std::string_view name;
};
// Each TAnimation value needs a row here. One without a row would be written as an empty value,
// which TReader refuses.
constexpr std::array<TChoiceName, 3> AnimationNames{{
    {TAnimation::RotateX, "x-achsendrehung"},
    {TAnimation::RotateZ, "z-achsendrehung"},
    {TAnimation::SweepQ, "änderung-von-q"},
}};

// --- Writing -----------------------------------------------------------------

void AppendNumber(std::string& out, double v) {
    std::array<char, 32> buffer{};
    const auto [end, ec] = compat::to_chars(buffer.data(), buffer.data() + buffer.size(), v);
    // If the conversion fails, the range is empty and nothing is appended.
    out.append(buffer.data(), ec == std::errc{} ? end : buffer.data());
}

// Escaping keeps a text on one line, which the reader needs because it splits the file at line
// ends before it looks at quotes. Bytes from 0x80 up are copied unchanged, so UTF-8 stays
// readable. Unquoted is the inverse; an escape added here must be added there too.
void AppendQuoted(std::string& out, std::string_view text) {
    constexpr std::string_view hex = "0123456789ABCDEF";
    out += '"';
    for (const char c : text) {
        // Where char is signed, UTF-8 bytes are negative and would pass the test for values below
        // 0x20 without this cast.
        const auto u = static_cast<unsigned char>(c);
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                if (u < 0x20 || u == 0x7F) {
                    out += "\\x";
                    // High half first, two digits in every case: byte 0x07 becomes \x07. Unquoted
                    // relies on exactly two digits.
                    out += hex[u >> 4];
                    out += hex[u & 0xF];
                } else {
                    out += c;
                }
        }
    }
    out += '"';
}

void AppendColour(std::string& out, std::uint32_t rgb) {
    constexpr std::string_view hex = "0123456789ABCDEF";
    out += '#';
    // Six hex digits from the highest down, leading zeros included: 0x00A2FF gives #00A2FF. The
    // reader insists on this full length.
    for (int shift = 20; shift >= 0; shift -= 4) out += hex[(rgb >> shift) & 0xF];
}

// The visitor for writing: std::visit calls the overload for the entry's kind, and a kind without
// one does not compile. It holds references only, so the session and the output string must
// outlive it.
struct TWriter {
    const TSession& s;
    std::string& out;
    void operator()(const TText& t) const { AppendQuoted(out, s.*t.member); }
    void operator()(const TWhole& w) const { out += std::to_string(s.*w.member); }
    void operator()(const TNumber& n) const { AppendNumber(out, s.*n.member); }
    void operator()(const TSwitch& b) const { out += s.*b.member ? On : Off; }
    void operator()(const TColour& c) const { AppendColour(out, s.*c.member & 0xFFFFFF); }
    void operator()(const TChoice& c) const {
        for (const TChoiceName& n : AnimationNames)
            if (n.value == s.*c.member) out += n.name;
    }
};

// --- Reading -----------------------------------------------------------------

using texts::Plain;
using texts::TPhrase;

TPhrase Quoted(std::string_view text) { return TPhrase(FPLOT3D_TEXT("Session", "„%1“"), {Plain(std::string(text))}); }

TPhrase Whole(std::size_t n) { return Plain(std::to_string(n)); }

// What is wrong in one line of the file.
TPhrase AtLine(std::size_t line, TPhrase what) {
    return TPhrase(FPLOT3D_TEXT("Session", "Zeile %1: %2"), {Whole(line), std::move(what)});
}

// The length of the UTF-8 sequence at the start of s, 0 when it is not one.
std::size_t Utf8Length(std::string_view s) {
    // Reads without a bounds check, so s must not be empty; the callers pass a rest that has at
    // least one byte. `cont` checks the length first, which makes a sequence cut off at the end of
    // the text yield 0.
    const auto b = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    const auto cont = [&](std::size_t k) { return k < s.size() && (b(k) & 0xC0) == 0x80; };
    const unsigned char c = b(0);
    if (c < 0x80) return 1;
    // Lead bytes 0xC0 and 0xC1 could only begin overlong forms and fall through to 0, as do stray
    // continuation bytes. An "ö" (C3 B6) gives 2.
    if (c >= 0xC2 && c <= 0xDF) return cont(1) ? 2 : 0;
    if (c >= 0xE0 && c <= 0xEF) {
        if (!cont(1) || !cont(2)) return 0;
        if (c == 0xE0 && b(1) < 0xA0) return 0;   // overlong
        if (c == 0xED && b(1) >= 0xA0) return 0;  // surrogate
        return 3;
    }
    if (c >= 0xF0 && c <= 0xF4) {
        if (!cont(1) || !cont(2) || !cont(3)) return 0;
        if (c == 0xF0 && b(1) < 0x90) return 0;   // overlong
        if (c == 0xF4 && b(1) >= 0x90) return 0;  // beyond U+10FFFF
        return 4;
    }
    return 0;
}

// UTF-16 units of a valid UTF-8 text.
std::size_t Utf16Units(std::string_view s) {
    std::size_t units = 0;
    for (std::size_t k = 0; k < s.size();) {
        const std::size_t n = Utf8Length(s.substr(k));
        // Four-byte sequences lie above U+FFFF and take a surrogate pair in UTF-16; shorter ones
        // take one unit. "größe" is 7 bytes but 5 units.
        units += n == 4 ? 2 : 1;
        // Moves on by at least one byte, so the loop ends even if the text is not valid UTF-8.
        k += std::max<std::size_t>(n, 1);
    }
    return units;
}

// A value shown in a message: cut at a character boundary when long.
TPhrase Shown(std::string_view value) {
    constexpr std::size_t MaxShown = 40;
    std::size_t k = 0, chars = 0;
    // Counts code points, not bytes, so the cut never splits a sequence. This relies on NotText
    // having accepted the input. A value of 41 characters shows its first 40 and the ellipsis; one
    // of 40 is shown whole.
    while (k < value.size() && chars < MaxShown) {
        k += Utf8Length(value.substr(k));
        ++chars;
    }
    return Quoted(value.substr(0, k)) + Plain(k < value.size() ? " …" : "");
}

std::string_view Trimmed(std::string_view s) {
    // A carriage return is not a blank here: Lines has already taken it off the line end.
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!s.empty() && blank(s.front())) s.remove_prefix(1);
    while (!s.empty() && blank(s.back())) s.remove_suffix(1);
    return s;
}

template <typename T>
std::optional<T> Parsed(std::string_view s) {
    T v{};
    const auto [end, ec] = compat::from_chars(s.data(), s.data() + s.size(), v);
    // The number must fill the whole text, so "12x" and an empty value are refused, as is a number
    // too large for T. Surrounding blanks have to be trimmed by the caller.
    if (ec != std::errc{} || end != s.data() + s.size()) return std::nullopt;
    return v;
}

bool IsHex(std::string_view digits) {
    return !digits.empty() && std::all_of(digits.begin(), digits.end(), [](char ch) {
        return (ch >= '0' && ch <= '9') || (ch >= 'A' && ch <= 'F') || (ch >= 'a' && ch <= 'f');
    });
}

std::optional<std::string> Unquoted(std::string_view v) {
    // The length test comes first because a single quote character would otherwise count as both
    // the opening and the closing one.
    if (v.size() < 2 || v.front() != '"' || v.back() != '"') return std::nullopt;
    v = v.substr(1, v.size() - 2);
    std::string out;
    out.reserve(v.size());
    for (std::size_t k = 0; k < v.size(); ++k) {
        const char c = v[k];
        if (c == '"') return std::nullopt;  // an unescaped quote inside
        if (c != '\\') {
            out += c;
            continue;
        }
        // A backslash in last place means that the closing quote was itself escaped, as in "abc\",
        // so the text has no end.
        if (++k == v.size()) return std::nullopt;
        switch (v[k]) {
            case '"': out += '"'; break;
            case '\\': out += '\\'; break;
            case 'n': out += '\n'; break;
            case 'r': out += '\r'; break;
            case 't': out += '\t'; break;
            case 'x': {
                unsigned code = 0;
                // k stands on the x, and two digits must follow it. For a text of just \x1F, size
                // is 4 and k is 1, which leaves 3 and passes; with one digit fewer it fails.
                if (v.size() - k < 3 || !IsHex(v.substr(k + 1, 2))) return std::nullopt;
                compat::from_chars(v.data() + k + 1, v.data() + k + 3, code, 16);
                // Only control characters are written this way; anything
                // else could break the text's UTF-8.
                if (code >= 0x20 && code != 0x7F) return std::nullopt;
                out += static_cast<char>(code);
                // Skips the two digits; the loop's own step then passes the second one.
                k += 2;
                break;
            }
            default: return std::nullopt;
        }
    }
    return out;
}

// Uses the number format of the file, so a limit in a message can be copied into the session as it
// stands: "0 bis 9.9".
TPhrase Range(double min, double max) {
    std::string low, high;
    AppendNumber(low, min);
    AppendNumber(high, max);
    return TPhrase(FPLOT3D_TEXT("Session", "%1 bis %2"), {Plain(low), Plain(high)});
}

// Puts one entry's value into the session; the reason when it does not fit.
struct TReader {
    // The session being filled. An overload stores only after its checks have passed, so a refused
    // value leaves its field as it was.
    TSession& s;
    // Key and value are views into the bytes being read and must not outlive them.
    std::string_view key;
    std::string_view value;
    std::size_t line;

    TPhrase Must(TPhrase what) const {
        return AtLine(line, TPhrase(FPLOT3D_TEXT("Session", "%1 muss %2 sein, nicht %3."), {Quoted(key), what, Shown(value)}));
    }

    std::optional<TPhrase> operator()(const TText& t) const {
        auto text = Unquoted(value);
        if (!text) return Must(TPhrase(FPLOT3D_TEXT("Session", "ein Text in Anführungszeichen (\"…\")")));
        // The limit applies to the decoded text: an escaped line feed counts as one unit though it
        // takes two characters in the file. Counting works because Unquoted adds nothing but
        // control characters to text already checked as UTF-8.
        if (Utf16Units(*text) > t.maxUnits)
            return AtLine(line, TPhrase(FPLOT3D_TEXT("Session", "%1 ist länger als %2 Zeichen."),
                                        {Quoted(key), Whole(t.maxUnits)}));
        s.*t.member = std::move(*text);
        return std::nullopt;
    }
    std::optional<TPhrase> operator()(const TWhole& w) const {
        const auto v = Parsed<int>(value);
        // A number too large for int fails in Parsed and gets the same message as one outside the
        // range.
        if (!v || *v < w.min || *v > w.max)
            return Must(TPhrase(FPLOT3D_TEXT("Session", "eine ganze Zahl von %1"), {Range(w.min, w.max)}));
        s.*w.member = *v;
        return std::nullopt;
    }
    std::optional<TPhrase> operator()(const TNumber& n) const {
        const auto v = Parsed<double>(value);
        // Written as a negated range test so that NaN, for which both comparisons are false, is
        // refused. The form `*v < n.min || *v > n.max` would let it through.
        if (!v || !(*v >= n.min && *v <= n.max))
            return Must(TPhrase(FPLOT3D_TEXT("Session", "eine Zahl von %1 (mit Dezimalpunkt geschrieben)"), {Range(n.min, n.max)}));
        s.*n.member = *v;
        return std::nullopt;
    }
    std::optional<TPhrase> operator()(const TSwitch& b) const {
        // Matches exactly, case included; "An" or "1" is refused.
        if (value != On && value != Off) return Must(Either(Quoted(On), Quoted(Off)));
        s.*b.member = value == On;
        return std::nullopt;
    }
    std::optional<TPhrase> operator()(const TColour& c) const {
        std::uint32_t rgb = 0;
        if (value.size() != 7 || value[0] != '#' || !IsHex(value.substr(1)))
            return Must(TPhrase(FPLOT3D_TEXT("Session", "eine Farbe der Form #RRGGBB")));
        // The result needs no check: six hex digits are already confirmed and fit into 32 bits.
        // Lower-case digits are accepted here, though AppendColour writes upper case.
        compat::from_chars(value.data() + 1, value.data() + 7, rgb, 16);
        s.*c.member = rgb;
        return std::nullopt;
    }
    std::optional<TPhrase> operator()(const TChoice& c) const {
        for (const TChoiceName& n : AnimationNames)
            if (n.name == value) {
                s.*c.member = n.value;
                return std::nullopt;
            }
        // „a“, „b“ oder „c“
        TPhrase names;
        // Joins all names but the last with commas; Either then adds the last with "oder". The
        // message follows the table when a name is added.
        for (std::size_t k = 0; k + 1 < AnimationNames.size(); ++k)
            names += (k == 0 ? TPhrase() : Plain(", ")) + Quoted(AnimationNames[k].name);
        return Must(Either(std::move(names), Quoted(AnimationNames.back().name)));
    }

    static TPhrase Either(TPhrase a, TPhrase b) {
        return TPhrase(FPLOT3D_TEXT("Session", "%1 oder %2"), {std::move(a), std::move(b)});
    }
};

// The reason the bytes are no text of lines, if any: not UTF-8, or control
// characters other than tab and line ends.
std::optional<TPhrase> NotText(std::string_view bytes) {
    // Counts line feeds from 1, so the number agrees with the index in Lines plus one that
    // ReadSessionPhrased reports.
    std::size_t line = 1;
    for (std::size_t k = 0; k < bytes.size();) {
        const auto c = static_cast<unsigned char>(bytes[k]);
        if (c == '\n') {
            ++line;
        } else if (c == '\r') {
            // Only a carriage return directly before a line feed passes, since Lines removes just
            // that one.
            if (k + 1 >= bytes.size() || bytes[k + 1] != '\n')
                return AtLine(line, TPhrase(FPLOT3D_TEXT("Session", "ein Wagenrücklauf ohne Zeilenende; die Datei ist keine Sitzung.")));
        } else if ((c < 0x20 && c != '\t') || c == 0x7F) {
            // Control characters are valid one-byte UTF-8, so Utf8Length would not catch them;
            // they need their own test. An escaped one, written as \x07, consists of printable
            // characters and passes.
            return AtLine(line, TPhrase(FPLOT3D_TEXT("Session", "die Datei enthält Binärdaten (Steuerzeichen) und ist keine Sitzung.")));
        }
        const std::size_t n = Utf8Length(bytes.substr(k));
        if (n == 0) return AtLine(line, TPhrase(FPLOT3D_TEXT("Session", "die Datei ist kein UTF-8-Text und keine Sitzung.")));
        k += n;
    }
    return std::nullopt;
}

// Returns views into the text, without line ends. A final line feed adds no empty line: "a\nb\n"
// gives two lines, while an empty line in the middle is kept, which keeps the line numbers right.
std::vector<std::string_view> Lines(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        // Without a further line feed, end is npos and substr takes the rest.
        std::string_view line = text.substr(0, end);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.push_back(line);
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return lines;
}

// Only a line that begins with # is a comment. A # after a value belongs to the value, as colours
// need it.
bool Skipped(std::string_view line) {
    line = Trimmed(line);
    return line.empty() || line.front() == '#';
}

}  // namespace

// The version follows from the table: a row with a higher `since` raises what is written and
// accepted, with no other constant to change. It is 1 while every row says 1.
int CurrentVersion() {
    int version = 1;
    for (const TEntry& e : Entries) version = std::max(version, e.since);
    return version;
}

std::string WriteSession(const TSession& s) {
    std::string out;
    out += Magic;
    out += ' ';
    out += std::to_string(CurrentVersion());
    // The leading # makes the reader skip this line, so its wording is free.
    out += "\n# Eine Sitzung von Flächenfunktion. Texte stehen in \"…\", Schalter sind an oder aus.\n";
    // Writes every entry, even one at its start value, because the reader requires all entries of
    // the file's version.
    for (const TEntry& e : Entries) {
        out += e.key;
        out += " = ";
        std::visit(TWriter{s, out}, e.field);
        out += '\n';
    }
    return out;
}

// Gives either a complete session or the first reason for refusal. The checks build on each other:
// size, encoding, first line, version, then the entries one by one, and last the search for
// missing ones.
TPhrasedReadResult ReadSessionPhrased(std::string_view bytes) {
    if (bytes.size() > MaxFileBytes)
        return TPhrase(FPLOT3D_TEXT("Session", "Die Datei ist größer als 1 MB und damit keine Sitzung."));
    // Must go before the first line is compared: the mark is valid UTF-8 and no blank, so the line
    // would not start with Magic.
    if (bytes.starts_with("\xEF\xBB\xBF")) bytes.remove_prefix(3);  // a byte-order mark some editors add
    // Comes before anything else reads the text, since Shown and Utf16Units count on valid UTF-8.
    if (auto reason = NotText(bytes)) return *reason;

    const std::vector<std::string_view> lines = Lines(bytes);
    std::size_t k = 0;
    while (k < lines.size() && Skipped(lines[k])) ++k;
    const std::string expected = std::string(Magic) + " " + std::to_string(CurrentVersion());
    const TPhrase notSession =
        TPhrase(FPLOT3D_TEXT("Session", "Die Datei ist keine Sitzung von Flächenfunktion: ihre erste Zeile muss %1 lauten."),
                {Quoted(expected)});
    if (k == lines.size()) return notSession;
    const std::string_view head = Trimmed(lines[k]);
    // Asks for the word, a space and at least one more character. "fplot3d-Sitzung" alone and
    // "fplot3d-Sitzung1" both count as no session, not as a wrong version.
    if (!head.starts_with(Magic) || head.size() < Magic.size() + 2 || head[Magic.size()] != ' ') return notSession;
    const auto version = Parsed<int>(Trimmed(head.substr(Magic.size())));
    // Zero and negative numbers end here too, as versions start at 1.
    if (!version || *version < 1)
        return AtLine(k + 1, TPhrase(FPLOT3D_TEXT("Session", "die Versionsangabe %1 ist keine Zahl."),
                                     {Shown(head.substr(Magic.size() + 1))}));
    const TPhrase versionNumber = Plain(std::to_string(*version));
    // Refused before the entries are read, so a newer file is reported by its version and not by
    // the first unknown entry.
    if (*version > CurrentVersion())
        return TPhrase(FPLOT3D_TEXT("Session", "Die Sitzung hat die Version %1; dieses Programm liest Sitzungen bis zur Version %2."),
                       {versionNumber, Plain(std::to_string(CurrentVersion()))});

    // Starts with the default values; entries newer than the file's version keep them. On any
    // later error this object is dropped, so no half-read session gets out.
    TSession s;
    // Runs parallel to Entries, one flag per row; it serves both the test for duplicates and the
    // one for missing entries.
    std::array<bool, Entries.size()> seen{};
    for (++k; k < lines.size(); ++k) {
        if (Skipped(lines[k])) continue;
        const std::size_t lineNo = k + 1;
        // Splits at the first equals sign, so a value may contain more of them. For `formel =
        // "a=b"` the key is formel and the value "a=b" with its quotes.
        const std::size_t eq = lines[k].find('=');
        if (eq == std::string_view::npos)
            return AtLine(lineNo, TPhrase(FPLOT3D_TEXT("Session", "kein Eintrag der Form „Name = Wert“: %1."),
                                          {Shown(Trimmed(lines[k]))}));
        const std::string_view key = Trimmed(lines[k].substr(0, eq));
        const std::string_view value = Trimmed(lines[k].substr(eq + 1));
        const auto entry = std::find_if(Entries.begin(), Entries.end(), [&](const TEntry& e) {
            // An entry introduced after the file's version counts as unknown, even though this
            // table has it.
            return e.key == key && e.since <= *version;
        });
        if (entry == Entries.end())
            return AtLine(lineNo, TPhrase(FPLOT3D_TEXT("Session", "den Eintrag %1 gibt es in einer Sitzung der Version %2 nicht."),
                                          {Shown(key), versionNumber}));
        const auto index = static_cast<std::size_t>(entry - Entries.begin());
        if (seen[index])
            return AtLine(lineNo, TPhrase(FPLOT3D_TEXT("Session", "der Eintrag %1 steht ein zweites Mal in der Datei."), {Quoted(key)}));
        seen[index] = true;
        // The visitor returns a phrase only when the value does not fit; reading stops at the
        // first one.
        if (auto reason = std::visit(TReader{s, key, value, lineNo}, entry->field)) return *reason;
    }
    // Entries may stand in any order in the file; a missing one is named in table order. Only
    // those that the file's version already had are required.
    for (std::size_t e = 0; e < Entries.size(); ++e)
        if (!seen[e] && Entries[e].since <= *version)
            return TPhrase(FPLOT3D_TEXT("Session", "Der Eintrag %1 fehlt."), {Quoted(Entries[e].key)});
    return s;
}

// The same reading with the reason turned into plain text by Text(), for callers that do not need
// the phrase itself.
TReadResult ReadSession(std::string_view bytes) {
    TPhrasedReadResult read = ReadSessionPhrased(bytes);
    if (auto* s = std::get_if<TSession>(&read)) return std::move(*s);
    return std::get<TPhrase>(read).Text();
}

}  // namespace session
