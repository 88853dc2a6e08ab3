// SPDX-License-Identifier: GPL-3.0-or-later
// The texts the Qt-free libraries make, in English: the function reference's
// groups and descriptions, every kind of sentence of the drawing's hint, the
// explanation of an unreadable field, the z fit's refusal. Each template they
// use has its English, the English fills in the same numbers, and the window
// shows it.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTranslator>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QXmlStreamReader>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "DrawingReport.h"
#include "FunctionReference.h"
#include "HelpMenu.h"
#include "LessonCommands.h"
#include "LibraryTexts.h"
#include "Session.h"
#include "ZFit.h"
#include "reference.h"
#include "sampling.h"
#include "window_fixture.h"

#ifndef FPLOT3D_TRANSLATIONS_DIR
#error "FPLOT3D_TRANSLATIONS_DIR must be defined by the build"
#endif

namespace {

// Tests that the German sentences built by the libraries can be shown in English. Explain and
// Refusal turn a row, a formula or a session file's text, into phrases, and the templates listed
// by each phrase are looked up through TEnglish. KnownTexts reads the translation source for the
// opposite check: each text known there for the drawing and the session reader must be reached by
// some row. The remaining tests drive the real window with the translator installed, so TEnglish
// is created before the window and outlives it.
std::string Utf8(const QString& s) { return s.toStdString(); }

// The English translation, installed for as long as it lives.
class TEnglish {
public:
    // A failed load installs nothing and leaves loaded false. Each test that creates a TEnglish
    // asserts loaded first, so a translation that was not built shows up as that and not as many
    // missing texts.
    TEnglish() {
        loaded = english.load(QStringLiteral("fplot3d_en"), QStringLiteral(FPLOT3D_TRANSLATIONS_DIR));
        if (loaded) QCoreApplication::installTranslator(&english);
    }
    // The application keeps only the address of the translator, so it must be taken out before the
    // member is destroyed. Without this, later tests would also run in English.
    ~TEnglish() { QCoreApplication::removeTranslator(&english); }
    // A copy would have its own translator at another address, and its destructor would not match
    // what was installed.
    TEnglish(const TEnglish&) = delete;
    TEnglish& operator=(const TEnglish&) = delete;

    // The English of a marked text; empty where there is none.
    std::string Of(const texts::TSource& s) const { return Utf8(english.translate(s.context, s.text)); }

    QTranslator english;
    bool loaded = false;
};

// --- The function reference ---------------------------------------------------

TEST(LibraryTextsInEnglish, EveryReferenceGroupAndDescriptionHasItsEnglish) {
    const TEnglish en;
    ASSERT_TRUE(en.loaded);
    for (const fktint::ReferenceEntry& e : fktint::Reference()) {
        // Copied into strings because a lookup needs null-terminated text, which c_str() gives for
        // as long as the copies live.
        const std::string group(e.group), description(e.description);
        EXPECT_NE(en.Of({fktint::ReferenceContext, group.c_str()}), "") << group;
        EXPECT_NE(en.Of({fktint::ReferenceContext, description.c_str()}), "") << e.syntax << ": " << description;
    }
}

TEST(LibraryTextsInEnglish, ReferenceWindowListsTheEnglish) {
    const TEnglish en;
    ASSERT_TRUE(en.loaded);
    fktint::ResetInterpreterState();
    Tfplot3d window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.Help().Reference->trigger();
    const auto* list = window.Help().ReferenceWindow()->findChild<QTreeWidget*>(QStringLiteral("List"));
    ASSERT_NE(list, nullptr);
    std::map<std::string, std::string> shown;  // syntax -> description column
    std::set<std::string> headings;
    // The iterator walks groups and entries alike. An item without a parent is a group heading,
    // any other is an entry below one. The cast is needed because the iterator takes a non-const
    // tree.
    for (QTreeWidgetItemIterator it(const_cast<QTreeWidget*>(list)); *it != nullptr; ++it) {
        if ((*it)->parent() == nullptr) {
            headings.insert(Utf8((*it)->text(0)));
        } else {
            // Keyed by syntax, so if two entries had the same syntax the later description would
            // replace the earlier one.
            shown[Utf8((*it)->text(0))] = Utf8((*it)->text(1));
        }
    }
    for (const fktint::ReferenceEntry& e : fktint::Reference()) {
        const std::string group(e.group), description(e.description), syntax(e.syntax);
        EXPECT_TRUE(headings.contains(en.Of({fktint::ReferenceContext, group.c_str()}))) << group;
        const std::string english = en.Of({fktint::ReferenceContext, description.c_str()});
        // Only the front of the column is compared, so more text may follow the description there.
        // A syntax the window does not list yields an empty string here, which differs from a
        // description that has its English.
        EXPECT_EQ(shown[syntax].substr(0, english.size()), english) << syntax;
    }
    // A search finds an entry by its English words.
    auto* search = window.Help().ReferenceWindow()->findChild<QLineEdit*>(QStringLiteral("Search"));
    ASSERT_NE(search, nullptr);
    // setText emits its signal at once, so the current item can be checked on the next line
    // without running the event loop.
    search->setText(QStringLiteral("square root"));
    ASSERT_NE(list->currentItem(), nullptr);
    EXPECT_EQ(list->currentItem()->text(0), QStringLiteral("SQRT(a)"));
}

// --- The drawing's hint -------------------------------------------------------

const sampling::TFieldValues StartFields{.xLow = -4, .yLow = -4, .zLow = -4, .xHigh = 4, .yHigh = 4, .zHigh = 4};

// An aggregate filled in member order. Most rows give only name and formula and take the defaults
// for the rest; a row that sets step must therefore also spell out fields and gaps.
struct THintRow {
    const char* name;
    std::string formula;  // as the field hands it on: capitals, Latin-1
    sampling::TFieldValues fields = StartFields;
    bool gaps = false;
    // A step that no formula here reaches, told as the one failure of the
    // drawing and of an evaluation.
    std::optional<fktint::StatusReport> step = std::nullopt;
};

// Zero or fewer times gives an empty string. The piece "+0" taken 1600 times adds 3200 characters
// to a formula without changing its value.
std::string Repeated(const std::string& piece, int times) {
    std::string out;
    for (int k = 0; k < times; ++k) out += piece;
    return out;
}

// Position and right operand are the same in each report made here, so the rows using it differ
// only in status, cause, operator and function.
fktint::StatusReport Step(fktint::CalcStatus status, fktint::Cause cause, unsigned char op, std::string_view function) {
    return {.status = status, .cause = cause, .at = {0, 1}, .op = op, .function = function, .right = 2};
}

// A drawing of each kind the hint tells about, each kind at least once;
// every row also explains the formula's evaluation at x = 1 and x = 0, as
// an interval field's mark does.
std::vector<THintRow> HintRows() {
    // The y limits stay at -4 and 4. Passing the lower limit as the larger number, as in fields(4,
    // -4, -4, 4), gives an x range that is upside down.
    const auto fields = [](double xLow, double xHigh, double zLow, double zHigh) {
        return sampling::TFieldValues{.xLow = xLow, .yLow = -4, .zLow = zLow, .xHigh = xHigh, .yHigh = 4, .zHigh = zHigh};
    };
    // Some rows depend on exact sizes: 400 nines exceed the largest double, about 1.8E308, and a
    // divisor with 320 zeros after the point is about 1E-321, so that even 1 divided by it
    // overflows. In "X\xB2+Y\xB2" the plus sign ends the hexadecimal escape; a digit or a letter
    // from A to F there would be taken into it.
    return {
        {"MissingOperator", "2X"},
        {"MissingOperatorInLongFormula", "SIN(X)+2X*COS(Y)"},
        {"ExponentialAsEPower", "E^(-X^2)"},
        {"LeadingZ", "Z=X^2+Y^2"},
        {"Superscript", "X\xB2+Y\xB2"},
        {"LowerCase", "sin(X)"},
        {"UnknownName", "SINUS(X)"},
        {"UnknownNameAfterOperand", "X+SINUS(X)"},
        {"TrailingOperator", "SIN(X)+"},
        {"MissingOperandInside", "X+*Y"},
        {"ClosingBracketAlone", "X)+Y"},
        {"TooDeep", std::string(300, '(') + "X"},
        {"NumberTooLong", "123456789012345678901234567890*X"},
        {"Empty", ""},
        {"LogarithmNotPositive", "LN(X)"},
        {"RootOfNegative", "SQRT(X)"},
        {"ArcsineOutside", "ARCSIN(X)"},
        {"OutsideItsRange", "ARTANH(X)"},
        {"UserFunction", "F1(X)"},
        {"Pole", "TAN(X*4)"},
        {"TooLargeForGamma", "GAMMA(X*20)"},
        {"StatusCleared", "SGN(LN(X))*LN(Y)"},
        {"DivisionByZero", "1/X"},
        {"DivisionByZeroWithGaps", "1/X", StartFields, true},
        {"RemainderByZero", "X%0"},
        {"FactorTooLarge", "99999999999*X"},
        {"GeometricMean", "X#Y"},
        {"Binomial", "X~Y"},
        {"NegativeBase", "X^0.5"},
        {"PowerTooLarge", "X^Y^9"},
        {"PowerLimited", "EXP(X*40)"},
        {"ValueLimited", "X*1E10"},
        {"ManyKinds", "1/(X*Y)+LN(X)+SQRT(Y)+ARCSIN(X*Y)"},
        {"CutAbove", "X^2+Y^2"},
        {"CutBothSides", "X^3"},
        {"CutBelow", "-X^2*100"},
        {"LimitsUpsideDown", "X", fields(4, -4, -4, 4)},
        {"LimitsEqual", "X", fields(2, 2, -4, 4)},
        {"NoValueAnywhere", "LN(0-1)*X"},
        {"OperandMissingAtTheEnd", "X*-"},
        {"NothingRead", "-"},
        {"NumberTooLarge", std::string(400, '9') + "*X"},
        {"QuotientInfinite", "X/0." + std::string(320, '0') + "1"},
        {"FunctionUnreadable", "EULERPHI(X*1000000)"},
        // So long that the explanation stops looking into its points.
        {"NotLookedInto", "LN(X)" + Repeated("+0", 1600)},
        {"StepFunctionStep", "X", StartFields, false, Step(fktint::CalcStatus::StepFunction, fktint::Cause::Function, 0, "INT")},
        {"StatusClearedStep", "X", StartFields, false, Step(fktint::CalcStatus::Ok, fktint::Cause::Function, 0, "SGN")},
        {"OtherOperatorStep", "X", StartFields, false, Step(fktint::CalcStatus::Domain, fktint::Cause::Operator, '+', "")},
        {"ReadingStep", "X", StartFields, false, Step(fktint::CalcStatus::Unreadable, fktint::Cause::CannotStart, 0, "")},
        {"UnknownStep", "X", StartFields, false, Step(fktint::CalcStatus::Unreadable, fktint::Cause::None, 0, "")},
    };
}

// Lets GoogleTest print a row by its name in failure messages instead of dumping its bytes.
std::ostream& operator<<(std::ostream& os, const THintRow& r) { return os << r.name; }

// What is said about one row: two phrases about the whole drawing and two about single
// evaluations. A phrase with nothing to tell stays empty.
struct TExplained {
    texts::TPhrase headline, message, atOne, atZero;
};

TExplained Explain(const THintRow& row) {
    // A row with a step skips sampling, since its formula X would not fail that way. The report is
    // put together by hand, and the same step goes into both the drawing's failures and the
    // evaluation. Nothing is evaluated at x = 0, so that phrase stays empty.
    if (row.step) {
        diagnosis::TDrawingReport report;
        report.formula = row.formula;
        // 1296 is 36 times 36, the number of grid points of a drawing; the single failure below
        // claims 5 of them.
        report.allPoints = 1296;
        report.failures.push_back({.step = *row.step, .count = 5, .x = 1, .y = 2, .raw = 3, .drawn = 3});
        fktint::Explanation e;
        e.status = *row.step;
        return {diagnosis::HeadlinePhrase(report), diagnosis::MessagePhrase(report),
                diagnosis::EvaluationPhrase(row.formula, e), {}};
    }
    TMatrix grid;
    sampling::TSampleRecord record;
    // Fills both grid and record, which Diagnose reads next, so the sampling has to come first.
    sampling::SampleSurface(row.formula, sampling::ChartRanges(row.fields), 0.0, grid, record);
    const diagnosis::TDrawingReport report =
        diagnosis::Diagnose(row.formula, record, grid, {.fields = row.fields, .gaps = row.gaps});
    TExplained out{diagnosis::HeadlinePhrase(report), diagnosis::MessagePhrase(report), {}, {}};
    // Lives until the function returns and so spans both evaluations below.
    const fktint::InterpreterStateKeeper keep;
    out.atOne = diagnosis::EvaluationPhrase(row.formula, fktint::Explain(row.formula, 1.0));
    // The second point matters for formulas such as 1/X and LN(X), which have a value at x = 1 but
    // none at x = 0.
    out.atZero = diagnosis::EvaluationPhrase(row.formula, fktint::Explain(row.formula, 0.0));
    return out;
}

// Sources adds to the vector it is given, so one vector gathers the templates of all four phrases.
// A template used twice appears twice, which does no harm to the checks.
std::vector<texts::TSource> SourcesOf(const TExplained& e) {
    std::vector<texts::TSource> all;
    for (const texts::TPhrase* p : {&e.headline, &e.message, &e.atOne, &e.atZero}) p->Sources(all);
    return all;
}

// Every text of context that the English translation file holds.
std::set<std::string> KnownTexts(QStringView wanted) {
    QFile file(QStringLiteral(FPLOT3D_TRANSLATIONS_SOURCE));
    std::set<std::string> known;
    // A file that cannot be opened gives an empty set; callers assert that the set is not empty,
    // or their loops would pass without checking anything.
    if (!file.open(QIODevice::ReadOnly)) return known;
    QXmlStreamReader xml(&file);
    QString context;
    while (!xml.atEnd()) {
        // Returns false at a closing tag too, not just at the end, so the loop goes on until
        // atEnd(), which also becomes true after an XML error.
        if (!xml.readNextStartElement()) continue;
        // In a Qt translation file the name of a context stands before its messages, so the last
        // name read applies to the sources that follow. A source counts whatever the state of its
        // translation.
        if (xml.name() == u"name") context = xml.readElementText();
        if (xml.name() == u"source" && context == wanted) known.insert(Utf8(xml.readElementText()));
    }
    return known;
}

class HintInEnglish : public ::testing::TestWithParam<THintRow> {};

TEST_P(HintInEnglish, EveryTemplateHasItsEnglishAndTheNumbersStay) {
    const TEnglish en;
    ASSERT_TRUE(en.loaded);
    fktint::ResetInterpreterState();
    const TExplained e = Explain(GetParam());
    // Each row must give the drawing something to say; a formula that draws without any remark
    // does not belong in the rows.
    EXPECT_FALSE(e.headline.Empty());
    for (const texts::TSource& s : SourcesOf(e)) EXPECT_NE(en.Of(s), "") << s.context << ": " << s.text;
    // The English has every number and piece of formula the German has.
    const auto translate = [&en](const texts::TSource& s) { return en.Of(s); };
    // The phrase for x = 0 is left out here; its templates were still looked up in the loop above.
    for (const texts::TPhrase* p : {&e.headline, &e.message, &e.atOne}) {
        const std::string german = p->Text(), english = p->Text(translate);
        // Equal texts would mean that a template was left in German. Both are empty when the
        // evaluation at x = 1 has nothing to tell.
        EXPECT_TRUE(german.empty() || english != german) << english;
        // A digit must occur in both texts or in neither. Only its presence is compared, not how
        // often or where it stands, so the English may order its sentence differently.
        for (const char* digit : {"0", "1", "2", "4", "5", "9"})
            EXPECT_EQ(german.find(digit) == std::string::npos, english.find(digit) == std::string::npos)
                << digit << " in\n  " << german << "\n  " << english;
    }
}

// Row names become the ends of test names, so they must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Rows, HintInEnglish, ::testing::ValuesIn(HintRows()),
                         [](const testing::TestParamInfo<THintRow>& row) { return std::string(row.param.name); });

// The rows reach every template the drawing's explanation has: a new kind
// of sentence needs a row here (and its English).
TEST(HintInEnglishRows, ReachEveryTemplateOfTheExplanation) {
    const TEnglish en;
    ASSERT_TRUE(en.loaded);
    std::set<std::string> reached;
    for (const THintRow& row : HintRows()) {
        // All rows run within one test here, so the state is reset for each of them and no row
        // depends on the one before.
        fktint::ResetInterpreterState();
        for (const texts::TSource& s : SourcesOf(Explain(row))) reached.insert(s.text);
    }
    // Every DrawingReport text the English translation knows.
    const std::set<std::string> known = KnownTexts(u"DrawingReport");
    ASSERT_FALSE(known.empty());
    for (const std::string& text : known) EXPECT_TRUE(reached.contains(text)) << "no row reaches: " << text;
}

// --- A session file that is refused ---------------------------------------------

struct TSessionRow {
    const char* name;
    std::string text;
};

// Replaces the first occurrence; an empty replacement removes the piece. If the piece is not
// found, replace throws std::out_of_range, so a row cannot quietly test an unedited file.
std::string Edited(std::string text, const std::string& from, const std::string& to) {
    return text.replace(text.find(from), from.size(), to);
}

// A file of each kind of refusal.
std::vector<TSessionRow> SessionRows() {
    // The edits below look for the default values as they are written, for example "x-winkel =
    // 66". A changed default or spelling in the session format needs the same change here.
    const std::string good = session::WriteSession(session::TSession{});
    const std::string head = "fplot3d-Sitzung 1\n";
    // The first row exceeds the limit by the length of the good file plus two characters, the "#"
    // and the line end. The row with "q = 1" counts as a repetition because the good file already
    // has that entry.
    return {
        {"Larger", good + "#" + std::string(session::MaxFileBytes, 'x') + "\n"},
        {"CarriageReturn", "fplot3d-Sitzung 1\r"},
        {"ControlCharacter", "fplot3d-Sitzung 1\x01"},
        {"NotUtf8", "\xFF"},
        {"NoHead", "# nothing\n"},
        {"VersionNoNumber", "fplot3d-Sitzung x\n"},
        {"LaterVersion", "fplot3d-Sitzung 9\n"},
        {"NoEntry", head + "formel\n"},
        {"UnknownEntry", head + "farbe-3 = #000000\n"},
        {"TwiceTheSame", good + "q = 1\n"},
        {"Missing", Edited(good, "abstufung = 8\n", "")},
        {"TextUnquoted", Edited(good, "formel = \"SIN(X+Y+Q)*X\"", "formel = SIN(X)")},
        {"TextTooLong", Edited(good, "formel = \"SIN(X+Y+Q)*X\"", "formel = \"" + std::string(40000, 'X') + "\"")},
        {"WholeOutside", Edited(good, "x-winkel = 66", "x-winkel = 400")},
        {"NumberWithComma", Edited(good, "größe = 1.33", "größe = 1,33")},
        {"SwitchOther", Edited(good, "gitter-anzeigen = an", "gitter-anzeigen = ja")},
        {"ColourOther", Edited(good, "farbe-1 = #FFFF00", "farbe-1 = gelb")},
        {"ChoiceOther", Edited(good, "simulation = z-achsendrehung", "simulation = kreisel")},
    };
}

std::ostream& operator<<(std::ostream& os, const TSessionRow& r) { return os << r.name; }

// A file that is accepted after all gives an empty phrase, which the test for the single rows
// reports as a failure.
texts::TPhrase Refusal(const TSessionRow& row) {
    const session::TPhrasedReadResult read = session::ReadSessionPhrased(row.text);
    const auto* reason = std::get_if<texts::TPhrase>(&read);
    return reason != nullptr ? *reason : texts::TPhrase();
}

class SessionRefusalInEnglish : public ::testing::TestWithParam<TSessionRow> {};

TEST_P(SessionRefusalInEnglish, EveryTemplateHasItsEnglish) {
    const TEnglish en;
    ASSERT_TRUE(en.loaded);
    const texts::TPhrase reason = Refusal(GetParam());
    ASSERT_FALSE(reason.Empty());
    // The plain reader must refuse the same text, and its message must be the phrase's own German
    // wording, so the two ways of reading cannot drift apart.
    const session::TReadResult german = session::ReadSession(GetParam().text);
    ASSERT_TRUE(std::holds_alternative<std::string>(german));
    EXPECT_EQ(reason.Text(), std::get<std::string>(german));
    std::vector<texts::TSource> sources;
    reason.Sources(sources);
    for (const texts::TSource& s : sources) EXPECT_NE(en.Of(s), "") << s.text;
    EXPECT_NE(reason.Text([&en](const texts::TSource& s) { return en.Of(s); }), reason.Text());
}

INSTANTIATE_TEST_SUITE_P(Rows, SessionRefusalInEnglish, ::testing::ValuesIn(SessionRows()),
                         [](const testing::TestParamInfo<TSessionRow>& row) { return std::string(row.param.name); });

TEST(SessionRefusalInEnglishRows, ReachEveryTemplateOfTheReader) {
    std::set<std::string> reached;
    for (const TSessionRow& row : SessionRows()) {
        std::vector<texts::TSource> sources;
        Refusal(row).Sources(sources);
        for (const texts::TSource& s : sources) reached.insert(s.text);
    }
    // No translator is needed in this test: reached templates and known texts are both compared as
    // German source texts.
    const std::set<std::string> known = KnownTexts(u"Session");
    ASSERT_FALSE(known.empty());
    for (const std::string& text : known) EXPECT_TRUE(reached.contains(text)) << "no row reaches: " << text;
}

TEST(LibraryTextsInEnglish, WindowRefusesASessionInEnglish) {
    const TEnglish en;
    ASSERT_TRUE(en.loaded);
    fktint::ResetInterpreterState();
    Tfplot3d window;
    std::vector<QString> errors;
    // Collects the message in place of the window's own way of showing it, so the test can count
    // and read the errors.
    window.Pictures().ShowError = [&errors](const QString&, const QString& text) { errors.push_back(text); };
    const QTemporaryDir dir;
    const QString name = QDir(dir.path()).filePath(QStringLiteral("missing.fp3d"));
    QFile file(name);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The file itself exists; what it lacks is the entry "abstufung", cut out as in the row for a
    // missing entry.
    file.write(QByteArray::fromStdString(Edited(session::WriteSession(session::TSession{}), "abstufung = 8\n", "")));
    file.close();
    EXPECT_FALSE(window.Lesson().OpenFile(name));
    ASSERT_EQ(errors.size(), 1U);
    // Only the end is compared, so the beginning of the message is left open.
    EXPECT_TRUE(errors.front().endsWith(QStringLiteral("everything stays as it was.\n\nThe entry “abstufung” is missing.")))
        << Utf8(errors.front());
}

TEST(LibraryTextsInEnglish, TheGapsFillInOnePass) {
    // A formula piece that looks like a gap stays as it is.
    const texts::TPhrase p(FPLOT3D_TEXT("DrawingReport", "%1 ist unbekannt."), {texts::Plain("„X%1“")});
    // Filling gaps one after another over the whole text would find the %1 inside the inserted
    // piece again. One pass leaves it standing.
    EXPECT_EQ(p.Text(), "„X%1“ ist unbekannt.");
    // A translation may use the same gap more than once, and each use is filled.
    EXPECT_EQ(p.Text([](const texts::TSource&) { return std::string("%1 is unknown (%1)."); }), "„X%1“ is unknown („X%1“).");
}

TEST(LibraryTextsInEnglish, NoFitReasonHasItsEnglish) {
    const TEnglish en;
    ASSERT_TRUE(en.loaded);
    std::vector<texts::TSource> sources;
    sampling::NoFitReasonPhrase().Sources(sources);
    // The reason is a single template, so checking the first source covers the whole phrase.
    ASSERT_EQ(sources.size(), 1U);
    EXPECT_NE(en.Of(sources.front()), "");
    EXPECT_EQ(sampling::NoFitReasonPhrase().Text(), sampling::NoFitReason());
}

// --- The window shows them ----------------------------------------------------

TEST(LibraryTextsInEnglish, WindowShowsTheHintAndTheFieldMarkInEnglish) {
    const TEnglish en;
    ASSERT_TRUE(en.loaded);
    fktint::ResetInterpreterState();
    Tfplot3d window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.Control<QLineEdit>("E7")->setText(QStringLiteral("2X"));
    window.Control<QPushButton>("D1")->click();
    // The label wraps its line to its width.
    EXPECT_EQ(window.Control<QLabel>("Label1")->text().replace(u'\n', u' '), QStringLiteral("Operator missing: “2*X”?"));
    EXPECT_EQ(window.HintMessage(),
              QStringLiteral("Only “2” was read: an operator is missing before “X” (position 2) (for example “2*X”)."));

    window.Control<QLineEdit>("E7")->setText(QStringLiteral("LN(X)"));
    window.Control<QPushButton>("D1")->click();
    // Half of the points fail: the 36 x values lie symmetrically between -4 and 4, so 18 of them
    // are negative, and 18 times 36 y values make 648.
    EXPECT_TRUE(window.HintMessage().startsWith(QStringLiteral("At 648 of 1296 points the argument of LN is not positive")))
        << Utf8(window.HintMessage());

    window.Control<QLineEdit>("E1")->setText(QStringLiteral("LN(0)"));
    window.Control<QPushButton>("D1")->click();
    const QString tip = window.Control<QLineEdit>("E1")->toolTip();
    // Checked with contains, so the tip may hold other text around this sentence.
    EXPECT_TRUE(tip.contains(QStringLiteral("Status 2: here the argument of LN is not positive"))) << Utf8(tip);
}

}  // namespace
