// SPDX-License-Identifier: GPL-3.0-or-later
#include "cmdline.h"

#include <QCommandLineParser>
#include <QStringList>
#include <array>
#include <iostream>
#include <ostream>
#include <string_view>

#include "LicenceNotice.h"

#ifndef FPLOT3D_VERSION
#error "FPLOT3D_VERSION must be defined by the build"
#endif

namespace fplot3d {
namespace {

constexpr std::string_view kUsage =
    "Usage: fplot3d [OPTION] [FILE.fp3d]\n"
    "Opens the window \"Flächenfunktionsdarstellung\", which draws the surface\n"
    "z = F(X,Y) of a formula typed into it. All texts of the window are German.\n"
    "With a session file (saved by \"Sitzung speichern\"), the window opens it.\n"
    "\n"
    "  -h, --help       show this help and exit\n"
    "  -V, --version    show the version and exit\n"
    "\n"
    "Qt's own options (-platform NAME, -style NAME, -geometry WxH+X+Y, ...)\n"
    "are passed on to Qt.\n"
    "\n"
    "See also: fplot3d-eval(1), fplot3d-render(1).\n";

// QApplication's own options. Session managers restart a program with
// -session, and -platform is how a user picks X11 or Wayland, so these must
// reach Qt instead of being refused.
constexpr std::array<const char*, 14> kQtOptionsWithValue{
    "platform", "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry", "geometry", "qwindowtitle",
    "title",    "qwindowicon",        "icon",          "display", "style",          "stylesheet", "session"};
constexpr std::array<const char*, 5> kQtFlags{"reverse", "widgetcount", "nograb", "dograb", "sync"};

// Qt accepts "-style fusion", "--style fusion" and "-style=fusion": every
// option is a long one, with one dash or two.
class TParser {
public:
    TParser() {
        parser_.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
        parser_.addOption(help_);
        parser_.addOption(version_);
        for (const char* name : kQtOptionsWithValue)
            parser_.addOption(QCommandLineOption(QString::fromLatin1(name), QString(), QStringLiteral("value")));
        for (const char* name : kQtFlags) parser_.addOption(QCommandLineOption(QString::fromLatin1(name)));
    }

    enum class TKind { Unknown, Help, Version, Qt, NeedsValue, File };

    // What one argument is, read alone: an option complete in itself, one
    // that takes the next argument as its value, or nothing of ours.
    TKind Classify(std::string_view arg) {
        const QString text = QString::fromLocal8Bit(arg.data(), static_cast<qsizetype>(arg.size()));
        if (Parse({text})) {
            if (parser_.isSet(help_)) return TKind::Help;
            if (parser_.isSet(version_)) return TKind::Version;
            return TKind::Qt;
        }
        // A value behind it: taken when the option asks for one.
        if (parser_.unknownOptionNames().isEmpty() && Parse({text, QStringLiteral("value")}))
            return TKind::NeedsValue;
        // Anything else that is no option is a file to open.
        if (!text.isEmpty() && !text.startsWith(u'-')) return TKind::File;
        return TKind::Unknown;
    }

private:
    // True when every argument went into exactly one option of ours; "--",
    // an empty text or a file name goes into none.
    bool Parse(const QStringList& args) {
        if (!parser_.parse(QStringList{QStringLiteral("fplot3d")} + args)) return false;
        return parser_.positionalArguments().isEmpty() && parser_.optionNames().size() == 1;
    }

    QCommandLineParser parser_;
    const QCommandLineOption help_{{QStringLiteral("h"), QStringLiteral("help")}};
    const QCommandLineOption version_{{QStringLiteral("V"), QStringLiteral("version")}};
};

}  // namespace

std::optional<int> HandleCommandLine(std::span<const char* const> args, std::ostream& out,
                                     std::ostream& err, std::string* sessionFile) {
    bool haveFile = false;
    // One argument at a time, so that the first one that stops the program
    // decides: "--help --bogus" helps, "--bogus --help" refuses.
    TParser parser;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        switch (parser.Classify(arg)) {
        case TParser::TKind::Help:
            out << kUsage;
            return 0;
        case TParser::TKind::Version:
            out << "fplot3d " << FPLOT3D_VERSION << '\n' << kLicenceNotice;
            return 0;
        case TParser::TKind::Qt:
            break;
        case TParser::TKind::NeedsValue:
            if (i + 1 == args.size()) {
                err << "fplot3d: option '" << arg << "' needs a value\n";
                return 2;
            }
            ++i;
            break;
        case TParser::TKind::File:
            if (haveFile) {
                err << "fplot3d: only one session file can be opened, '" << arg << "' is a second\n";
                return 2;
            }
            haveFile = true;
            if (sessionFile) *sessionFile = std::string(arg);
            break;
        case TParser::TKind::Unknown:
            err << "fplot3d: unknown argument '" << arg << "' (try 'fplot3d --help')\n";
            return 2;
        }
    }
    return std::nullopt;
}

std::optional<int> HandleCommandLine(int argc, char** argv, std::string* sessionFile) {
    const std::span<const char* const> all(argv, argc > 0 ? static_cast<std::size_t>(argc) : 0);
    return HandleCommandLine(all.empty() ? all : all.subspan(1), std::cout, std::cerr, sessionFile);
}

}  // namespace fplot3d
