// SPDX-License-Identifier: GPL-3.0-or-later
// fplot3d-render: draws the surface of a formula into a PNG, SVG or PDF file
// without a window, exactly as the window would show it after start-up, and
// writes its value table.
#include <QApplication>
#include <QCommandLineParser>
#include <QRegularExpression>
#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <initializer_list>
#include <optional>
#include <utility>
#include <variant>
#include <vector>
#include <span>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <climits>

#include "AnimationExport.h"
#include "AnimationPlan.h"
#include "Caption.h"
#include "ChartDesign.h"
#include "ExactPalette.h"
#include "LicenceNotice.h"
#include "PictureExport.h"
#include "SafeFile.h"
#include "SafeSave.h"
#include "Session.h"
#include "SessionRender.h"
#include "SurfaceRender.h"
#include "TPlot3D.h"
#include "ZFit.h"
#include "sampling.h"

#ifndef FPLOT3D_VERSION
#error "FPLOT3D_VERSION must be defined by the build"
#endif

namespace {

constexpr std::string_view kUsage =
    "Usage: fplot3d-render [OPTION]... -o OUT.png|OUT.svg|OUT.pdf [--table FILE.csv]\n"
    "       fplot3d-render [OPTION]... --table FILE.csv\n"
    "       fplot3d-render [OPTION]... --animate q|x|z [--frames N] -o OUT.gif\n"
    "Draws the surface z = F(X,Y) of a formula into a picture, as the window\n"
    "\"Flächenfunktionsdarstellung\" shows it after start-up, and writes the\n"
    "sampled values as a table.\n"
    "\n"
    "  --session FILE.fp3d   start from a session saved by the window; the\n"
    "                        other options change it\n"
    "  --formula TEXT        the formula F(X,Y)            (SIN(X+Y+Q)*X)\n"
    "  --x LOW HIGH          x interval; each may be a formula     (-4 4)\n"
    "  --y LOW HIGH          y interval                            (-4 4)\n"
    "  --z LOW HIGH          z interval; values are cut there      (-4 4)\n"
    "  --q V                 the parameter Q                          (0)\n"
    "  --grid N              grid points per side, 2 ... 200           (36)\n"
    "  --angles AX AZ        view angles in whole degrees, 0 ... 360 (66 115)\n"
    "  --size W H            picture size in pixels              (823 653)\n"
    "  --magnification M     size of the surface, 0 ... 2  (1.33 for 653 high)\n"
    "  --mesh on|off         cell outlines                            (on)\n"
    "  --cube on|off         shaded axes cube                        (off)\n"
    "  --coords on|off       coordinate scales                       (off)\n"
    "  --gradation V         colour gradation, 0 ... 9.9               (8)\n"
    "  --color1 #RRGGBB      colour of high values               (#FFFF00)\n"
    "  --color2 #RRGGBB      colour of low values                (#FF00FF)\n"
    "  --fit-z               then \"z-Bereich anpassen\": the z interval set to\n"
    "                        round limits around the values drawn\n"
    "  --gaps on|off         leave out cells at undefined points         (off)\n"
    "  --axis-names on|off   x, y and z beside the axes                  (off)\n"
    "  --legend on|off       colour legend in the top left corner        (off)\n"
    "  --caption on|off      the formula (and Q) as a line under the chart  (off)\n"
    "  -o OUT                the picture to write: PNG, SVG or PDF, as the name\n"
    "                        ends in .png, .svg or .pdf (in any case); with\n"
    "                        --animate an animated GIF, the name ending in .gif\n"
    "  --table FILE.csv      the value table: x, y, the value drawn, the value\n"
    "                        before clipping and its status, one line per point\n"
    "  --table-format de|intl  de: semicolons and decimal commas for German\n"
    "                        spreadsheets; intl: commas and points     (intl)\n"
    "  --table-layout long|matrix  one line per point, or x across, y down\n"
    "                        and F in the cells                        (long)\n"
    "  --animate q|x|z       an animation cycle as GIF: Q from -10 to 10 and\n"
    "                        back, or a full turn about the x- or z-axis\n"
    "  --frames N            pictures of the cycle (90 for a turn, up to 100\n"
    "                        for Q)\n"
    "  --q-step N            the Q step in hundredths, 1 ... 20          (10)\n"
    "  -h, --help            show this help and exit\n"
    "  -V, --version         show the version and exit\n"
    "\n"
    "Exit status: 0 written, 2 bad options or the picture could not be written.\n";

// The limit for each side separately, so the largest picture has 10000 × 10000 pixels.
constexpr int kMaxSide = 10000;

// The whole text as a T, or nothing when any of it is not part of one.
template <typename T>
std::optional<T> Parsed(std::string_view s) {
    T value{};
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    // from_chars stops at the first character that does not fit, so "12px" is caught by the end
    // test. It ignores the locale and takes neither leading blanks nor a plus sign. For a double
    // it does accept "inf" and "nan", which the caller has to refuse.
    if (ec != std::errc{} || end != s.data() + s.size()) return std::nullopt;
    return value;
}

struct ParseResult {
    TRenderSettings settings;
    // File names as the system's bytes: a name that is not UTF-8 stays
    // the name it is.
    std::optional<std::string> output;
    std::optional<std::string> table;
    std::optional<double> magnification;
    std::optional<double> sessionSize;  // the size field of a session
    bool caption = false;
    sampling::TTableFormat tableFormat = sampling::TTableFormat::International;
    sampling::TTableLayout tableLayout = sampling::TTableLayout::Long;
    std::optional<session::TAnimation> animate;
    std::optional<int> frames;
    int qStep = 10;
    bool help = false;
    bool version = false;
};

// Options followed by two values, "--x LOW HIGH". The parser takes one value
// after each option word, so it reads them as "--x LOW --x HIGH".
constexpr std::array<std::string_view, 5> kTwoValueOptions{"x", "y", "z", "angles", "size"};
// Written with one dash; every other option has two.
constexpr std::array<std::string_view, 3> kOneDashOptions{"o", "h", "V"};

class Parser;
struct TOption;
const std::vector<TOption>& Options();
// What an option does with its values; false on a fault, which the parser
// then holds.
using TApply = bool (*)(Parser&, ParseResult&);

struct TOption {
    QStringList names;
    QString valueName;  // empty for an option that takes no value
    TApply apply;
};

// Reads the command line; on a fault, returns a one-line message. The
// options are QCommandLineParser's; it reads one option with its values at a
// time, so that the first fault from the left decides.
class Parser {
public:
    Parser() {
        // "-formula" is then one unknown word, not the letters f, o, r, ...
        parser_.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
        for (const TOption& o : Options()) parser_.addOption(QCommandLineOption(o.names, QString(), o.valueName));
    }

    std::optional<std::string> Run(std::span<char* const> args, ParseResult& r) {
        std::size_t pos = 0;
        while (pos < args.size()) {
            word_ = args[pos];
            const TOption* option = Named(word_);
            if (!option) return "unknown option " + std::string(word_) + " (see --help)";
            const std::size_t count = option->valueName.isEmpty() ? 0 : TakesTwo(*option) ? 2 : 1;
            const std::size_t present = std::min(count, args.size() - pos - 1);
            // Each value with the option's word before it. A value missing at
            // the end leaves the parser short of it, which the option finds
            // when it comes to that value.
            QStringList form{QStringLiteral("fplot3d-render"), FromBytes(word_)};
            for (std::size_t k = 1; k <= present; ++k) {
                if (k > 1) form << FromBytes(word_);
                form << FromBytes(args[pos + k]);
            }
            (void)parser_.parse(form);
            values_ = parser_.values(option->names.front());
            words_ = args.subspan(pos + 1, present);
            if (!option->apply(*this, r)) return error_;
            pos += 1 + present;
        }
        return std::nullopt;
    }

private:
    friend const std::vector<TOption>& Options();

    static QString FromBytes(std::string_view bytes) {
        return QString::fromLocal8Bit(bytes.data(), static_cast<qsizetype>(bytes.size()));
    }

    static bool Listed(std::span<const std::string_view> names, const QString& name) {
        return std::find(names.begin(), names.end(), name.toStdString()) != names.end();
    }
    static bool TakesTwo(const TOption& o) { return Listed(kTwoValueOptions, o.names.front()); }

    // The option a word names, as the parser reads the word alone: a switch
    // parses, an option that takes a value misses it. None for a word that is
    // no option of ours, or spelt otherwise than ours are ("-q", "--o", or a
    // value joined on with "=").
    const TOption* Named(std::string_view word) {
        const bool parsed = parser_.parse({QStringLiteral("fplot3d-render"), FromBytes(word)});
        if (!parser_.unknownOptionNames().isEmpty() || !parser_.positionalArguments().isEmpty() ||
            parser_.optionNames().size() != 1)
            return nullptr;
        const QString name = parser_.optionNames().front();
        if (word.starts_with("--") == Listed(kOneDashOptions, name)) return nullptr;
        for (const TOption& o : Options())
            if (o.names.contains(name)) return parsed == o.valueName.isEmpty() ? &o : nullptr;
        return nullptr;
    }

    bool Fail(std::string_view what) {
        error_ = std::string(word_) + " " + std::string(what);
        return false;
    }

    // Value k of the option, once the parser has read it, as the word held
    // it: a file name or a fault's quote keeps bytes that are not UTF-8,
    // which the parser's text would lose.
    std::optional<std::string> Value(std::size_t k = 0) {
        if (k >= static_cast<std::size_t>(values_.size())) {
            Fail("needs a value (see --help)");
            return std::nullopt;
        }
        return std::string(words_[k]);
    }

    bool Text(QString& out, std::size_t k = 0) {
        if (!Value(k)) return false;
        out = values_[static_cast<qsizetype>(k)];
        return true;
    }

    bool FileName(std::optional<std::string>& out) {
        if (out) return Fail("is given twice; each file is named once");
        const std::optional<std::string> name = Value();
        if (!name) return false;
        if (name->empty()) return Fail("needs a file name, not an empty one");
        out = name;
        return true;
    }

    bool Number(double& out, double lo = -HUGE_VAL, double hi = HUGE_VAL, std::size_t k = 0) {
        const std::optional<std::string> v = Value(k);
        if (!v) return false;
        const std::optional<double> d = Parsed<double>(*v);
        if (!d || !std::isfinite(*d)) return Fail("needs a number, not \"" + *v + "\"");
        if (*d < lo || *d > hi)
            return Fail("must lie within " + QString::number(lo).toStdString() + " and " +
                        QString::number(hi).toStdString());
        out = *d;
        return true;
    }

    bool Whole(int& out, std::size_t k = 0) {
        const std::optional<std::string> v = Value(k);
        if (!v) return false;
        const std::optional<int> n = Parsed<int>(*v);
        if (!n || *n < 1 || *n > kMaxSide) return Fail("needs whole numbers from 1 to " + std::to_string(kMaxSide));
        out = *n;
        return true;
    }

    bool Points(int& out) {
        const std::optional<std::string> v = Value();
        if (!v) return false;
        const std::optional<int> n = Parsed<int>(*v);
        if (!n || !sampling::ValidGridPoints(*n))
            return Fail("needs a whole number from 2 to " + std::to_string(sampling::MaxGridPoints));
        out = *n;
        return true;
    }

    bool Switch(bool& out) {
        const std::optional<std::string> v = Value();
        if (!v) return false;
        if (*v != "on" && *v != "off") return Fail("takes on or off");
        out = *v == "on";
        return true;
    }

    template <typename T>
    bool Choice(T& out, std::initializer_list<std::pair<std::string_view, T>> choices) {
        const std::optional<std::string> v = Value();
        if (!v) return false;
        std::string names;
        for (const auto& [name, value] : choices) {
            if (name == *v) {
                out = value;
                return true;
            }
            names += (names.empty() ? "" : " or ") + std::string(name);
        }
        return Fail("takes " + names);
    }

    bool Color(TColor& out) {
        const std::optional<std::string> v = Value();
        if (!v) return false;
        static const QRegularExpression pattern(QStringLiteral("^#[0-9A-Fa-f]{6}$"));
        const QString s = QString::fromStdString(*v);
        if (!pattern.match(s).hasMatch()) return Fail("takes a colour as #RRGGBB");
        out = FromQColor(QColor(s));
        return true;
    }

    QCommandLineParser parser_;
    std::string_view word_;        // the option being read, as written
    QStringList values_;           // its values, as the parser read them
    std::span<char* const> words_;  // the same as the words held them
    std::string error_;
};

// Every option: its names, the name of its value in the parser (none for a
// switch), and what it sets.
const std::vector<TOption>& Options() {
    using P = Parser;
    using R = ParseResult;
    static const std::vector<TOption> options{
        {{"h", "help"}, {}, [](P&, R& r) { return r.help = true; }},
        {{"V", "version"}, {}, [](P&, R& r) { return r.version = true; }},
        {{"o"}, "OUT", [](P& p, R& r) { return p.FileName(r.output); }},
        {{"table"}, "FILE.csv", [](P& p, R& r) { return p.FileName(r.table); }},
        // Read before the other options.
        {{"session"}, "FILE.fp3d", [](P& p, R&) { return p.Value().has_value(); }},
        {{"caption"}, "on|off", [](P& p, R& r) { return p.Switch(r.caption); }},
        {{"table-format"}, "de|intl",
         [](P& p, R& r) {
             return p.Choice(r.tableFormat,
                             {{"de", sampling::TTableFormat::German}, {"intl", sampling::TTableFormat::International}});
         }},
        {{"table-layout"}, "long|matrix",
         [](P& p, R& r) {
             return p.Choice(r.tableLayout,
                             {{"long", sampling::TTableLayout::Long}, {"matrix", sampling::TTableLayout::Matrix}});
         }},
        {{"animate"}, "q|x|z",
         [](P& p, R& r) {
             session::TAnimation kind{};
             if (!p.Choice(kind, {{"q", session::TAnimation::SweepQ},
                                  {"x", session::TAnimation::RotateX},
                                  {"z", session::TAnimation::RotateZ}}))
                 return false;
             r.animate = kind;
             return true;
         }},
        {{"frames"}, "N",
         [](P& p, R& r) {
             int n = 0;
             if (!p.Whole(n)) return false;
             r.frames = n;
             return true;
         }},
        {{"q-step"}, "N",
         [](P& p, R& r) {
             if (!p.Whole(r.qStep)) return false;
             return r.qStep <= 20 || p.Fail("needs a whole number from 1 to 20");
         }},
        {{"formula"}, "TEXT", [](P& p, R& r) { return p.Text(r.settings.formula); }},
        {{"x"}, "LOW HIGH", [](P& p, R& r) { return p.Text(r.settings.xLow, 0) && p.Text(r.settings.xHigh, 1); }},
        {{"y"}, "LOW HIGH", [](P& p, R& r) { return p.Text(r.settings.yLow, 0) && p.Text(r.settings.yHigh, 1); }},
        {{"z"}, "LOW HIGH", [](P& p, R& r) { return p.Text(r.settings.zLow, 0) && p.Text(r.settings.zHigh, 1); }},
        {{"q"}, "V", [](P& p, R& r) { return p.Number(r.settings.q); }},
        {{"grid"}, "N", [](P& p, R& r) { return p.Points(r.settings.grid); }},
        {{"angles"}, "AX AZ",
         [](P& p, R& r) { return p.Number(r.settings.angleX, 0, 360, 0) && p.Number(r.settings.angleZ, 0, 360, 1); }},
        {{"size"}, "W H", [](P& p, R& r) { return p.Whole(r.settings.width, 0) && p.Whole(r.settings.height, 1); }},
        {{"magnification"}, "M",
         [](P& p, R& r) {
             double m = 0;
             if (!p.Number(m, 0, 2)) return false;
             r.magnification = m;
             return true;
         }},
        {{"mesh"}, "on|off", [](P& p, R& r) { return p.Switch(r.settings.mesh); }},
        {{"cube"}, "on|off", [](P& p, R& r) { return p.Switch(r.settings.cube); }},
        {{"coords"}, "on|off", [](P& p, R& r) { return p.Switch(r.settings.coords); }},
        {{"gradation"}, "V", [](P& p, R& r) { return p.Number(r.settings.gradation, 0, 9.9); }},
        {{"color1"}, "#RRGGBB", [](P& p, R& r) { return p.Color(r.settings.color1); }},
        {{"color2"}, "#RRGGBB", [](P& p, R& r) { return p.Color(r.settings.color2); }},
        {{"fit-z"}, {}, [](P&, R& r) { return r.settings.fitZ = true; }},
        {{"gaps"}, "on|off", [](P& p, R& r) { return p.Switch(r.settings.gaps); }},
        {{"axis-names"}, "on|off", [](P& p, R& r) { return p.Switch(r.settings.axisNames); }},
        {{"legend"}, "on|off", [](P& p, R& r) { return p.Switch(r.settings.legend); }},
    };
    return options;
}

// Returns the exit code instead of ending the program, so main can report and leave in one
// statement.
int Refuse(const std::string& message) {
    std::fprintf(stderr, "fplot3d-render: %s\n", message.c_str());
    return 2;
}

// The picture's format, from the name's extension in any case.
std::optional<picture::TFormat> FormatOfName(const std::string& name) {
    const std::size_t dot = name.rfind('.');
    if (dot == std::string::npos || name.find('/', dot) != std::string::npos) return std::nullopt;
    return picture::FormatOfFile(QString::fromLatin1(name.substr(dot)));
}

// Whether two names reach one file: the same file where both exist, else
// the same name in the same folder.
bool SameFile(const std::string& a, const std::string& b) {
    struct stat sa {}, sb {};
    if (stat(a.c_str(), &sa) == 0 && stat(b.c_str(), &sb) == 0) return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
    const auto resolved = [](const std::string& name) {
        const std::size_t slash = name.rfind('/');
        const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : name.substr(0, slash);
        char real[PATH_MAX];
        return std::string(realpath(folder.c_str(), real) ? real : folder.c_str()) + '/' +
               (slash == std::string::npos ? name : name.substr(slash + 1));
    };
    return resolved(a) == resolved(b);
}

// One line: which file, and why, in the words of the writer.
std::string NotWritten(const std::string& name, const safefile::TFailure& failure) {
    return "„" + name + "“ wurde nicht geschrieben: " + safefile::Reason(failure);
}

std::optional<std::string> WritePicture(TPlot3D& chart, const std::string& name, picture::TFormat format,
                                        const QString& caption) {
    const auto failure = picture::SaveWith(name, [&](QIODevice& out) {
        // Quality 50 is zlib level 4: a file 6% larger than the default
        // level gives, written in half the time.
        constexpr int kPngQuality = 50;
        if (format == picture::TFormat::Png)
            return picture::EncodePng(caption.isEmpty() ? chart.Render() : picture::ChartImage(chart, chart.size(), caption),
                                      out, kPngQuality);
        return picture::EncodePicture(chart, format, chart.size(), out, caption);
    });
    if (!failure) return std::nullopt;
    return NotWritten(name, *failure);
}

}  // namespace

// Reads a session file; the reason (in German, as the window tells it) when
// it is none.
std::variant<session::TSession, std::string> LoadSession(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return "cannot read " + path;
    std::string bytes(session::MaxFileBytes + 1, '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (in.bad()) return "cannot read " + path;
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    session::TReadResult read = session::ReadSession(bytes);
    if (const auto* reason = std::get_if<std::string>(&read)) return path + " is no session: " + *reason;
    return std::get<session::TSession>(std::move(read));
}

// A session named on the command line gives the start values; every other
// option then changes them, wherever it stands.
std::optional<std::string> StartFromSession(std::span<char* const> args, ParseResult& r) {
    for (std::size_t k = 0; k + 1 < args.size(); ++k) {
        if (std::string_view(args[k]) != "--session") continue;
        const auto loaded = LoadSession(args[k + 1]);
        if (const auto* reason = std::get_if<std::string>(&loaded)) return *reason;
        const auto& s = std::get<session::TSession>(loaded);
        r.settings = RenderSettingsOf(s);
        r.sessionSize = s.size;
        r.caption = s.caption;
        r.qStep = s.qStep;
    }
    return std::nullopt;
}

int WriteAnimation(const ParseResult& parsed, const TRenderSettings& s) {
    const session::TAnimation kind = *parsed.animate;
    const int cycle = session::CycleLength(kind, parsed.qStep);
    const int count = parsed.frames.value_or(kind == session::TAnimation::SweepQ ? std::min(cycle, 100) : 90);
    picture::TAnimationRequest request;
    request.frames = session::AnimationFrames(kind, count,
                                              {.q = s.q,
                                               .angleX = static_cast<int>(std::nearbyint(s.angleX)),
                                               .angleZ = static_cast<int>(std::nearbyint(s.angleZ))},
                                              parsed.qStep);
    request.delay = session::FrameDelay(kind, static_cast<int>(request.frames.size()), parsed.qStep);
    request.size = QSize(s.width, s.height);
    const auto draw = [&](const session::TFrame& frame) { return RenderSurface(WithFrame(s, frame)); };
    const picture::TAnimationResult result = picture::SaveAnimation(*parsed.output, request, draw, {});
    if (result.outcome != picture::TAnimationOutcome::Written)
        return Refuse("cannot write " + *parsed.output + ": " + result.reason.toStdString());
    return 0;
}

bool EndsInGif(const std::string& name) {
    return name.size() >= 4 && QString::fromLatin1(name.substr(name.size() - 4)).toLower() == u".gif";
}

int main(int argc, char** argv) {
    ParseResult parsed;
    const std::span<char* const> args(argv + 1, static_cast<std::size_t>(std::max(argc - 1, 0)));
    if (const auto error = StartFromSession(args, parsed)) return Refuse(*error);
    if (const auto error = Parser().Run(args, parsed)) return Refuse(*error);
    if (parsed.help) {
        std::fwrite(kUsage.data(), 1, kUsage.size(), stdout);
        return 0;
    }
    if (parsed.version) {
        std::printf("fplot3d-render %s\n%s", FPLOT3D_VERSION, kLicenceNotice);
        return 0;
    }
    if (!parsed.output && !parsed.table)
        return Refuse("no output given: -o OUT.png or --table FILE.csv (see --help)");
    const bool gif = parsed.output && EndsInGif(*parsed.output);
    if (parsed.animate && !gif) return Refuse("--animate writes a GIF: -o OUT.gif (see --help)");
    if (gif && !parsed.animate) return Refuse("a GIF is an animation: add --animate q|x|z (see --help)");
    if (parsed.frames && !parsed.animate) return Refuse("--frames needs --animate (see --help)");
    std::optional<picture::TFormat> format;
    if (parsed.output && !gif) {
        format = FormatOfName(*parsed.output);
        if (!format)
            return Refuse("-o " + *parsed.output + ": the name must end in .png, .svg or .pdf (see --help)");
        if (parsed.table && SameFile(*parsed.output, *parsed.table))
            return Refuse("-o and --table name the same file " + *parsed.output + "; each needs its own");
    }
    // An interrupted run leaves no temporary file behind.
    safefile::InstallSignalCleanup();
    TRenderSettings& s = parsed.settings;
    // A session's size was chosen for the window's chart; it scales with
    // the picture's height.
    s.magnification = parsed.magnification.value_or(
        parsed.sessionSize ? *parsed.sessionSize * s.height / design::ChartHeight
                           : design::MagnificationForHeight(s.height));

    // Only real trouble reaches stderr, not Qt's notes about the environment.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
        if (type == QtCriticalMsg || type == QtFatalMsg) std::fprintf(stderr, "fplot3d-render: %s\n", qPrintable(message));
    });
    // No window is shown: never need a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    // The platform plugin is loaded; the PNG writer is built in. Without a
    // plugin path the writer need not read every image-format plugin first.
    QCoreApplication::setLibraryPaths({});
    if (parsed.animate)
        if (const int code = WriteAnimation(parsed, s)) return code;
    TPlot3D chart;
    if (!PrepareSurface(chart, s)) std::fprintf(stderr, "fplot3d-render: %s\n", sampling::NoFitReason().c_str());
    const QString caption = parsed.caption ? picture::CaptionText(s.formula, s.q) : QString();
    if (parsed.output && !parsed.animate)
        if (const auto error = WritePicture(chart, *parsed.output, *format, caption)) return Refuse(*error);
    if (parsed.table) {
        const auto rows =
            sampling::SampleTable(design::ToFormulaText(s.formula), design::RangesOf(chart), s.q, chart.Grid());
        if (const auto failure = safefile::WriteWholeFile(
                *parsed.table, sampling::TableText(rows, parsed.tableFormat, parsed.tableLayout)))
            return Refuse(NotWritten(*parsed.table, *failure));
    }
    // The picture is on disk and nothing else is held. Tearing Qt down would
    // first load the whole font configuration only to release it again, a
    // tenth of the run: leave without it.
    std::fflush(nullptr);
    std::_Exit(0);
}
