// SPDX-License-Identifier: GPL-3.0-or-later
#include "cmdline.h"

#include <algorithm>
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

// Decides from the arguments alone whether the window should start. HandleCommandLine walks
// through them once, answers help and version itself, and uses FindQtOption to recognise what
// belongs to Qt. Qt's options are only checked and skipped, never changed, so QApplication can
// still read them. The first argument that ends the program also ends the walk.
constexpr std::string_view kUsage =
    "Usage: fplot3d [OPTION]\n"
    "Opens the window \"Flächenfunktionsdarstellung\", which draws the surface\n"
    "z = F(X,Y) of a formula typed into it. All texts of the window are German.\n"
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
struct QtOption {
    std::string_view name;
    // Decides how far the walk advances: a wrong true would swallow the next argument, a wrong
    // false would have the value refused as unknown.
    bool takesValue;
};
constexpr std::array kQtOptions{
    QtOption{"platform", true},     QtOption{"platformpluginpath", true},
    QtOption{"platformtheme", true}, QtOption{"plugin", true},
    QtOption{"qwindowgeometry", true}, QtOption{"geometry", true},
    QtOption{"qwindowtitle", true}, QtOption{"title", true},
    QtOption{"qwindowicon", true},  QtOption{"icon", true},
    QtOption{"display", true},      QtOption{"style", true},
    QtOption{"stylesheet", true},   QtOption{"session", true},
    QtOption{"reverse", false},     QtOption{"widgetcount", false},
    QtOption{"nograb", false},      QtOption{"dograb", false},
    QtOption{"sync", false},
};

// Qt accepts "-style fusion", "--style fusion" and "-style=fusion".
struct QtArgument {
    const QtOption* option = nullptr;  // null: not one of Qt's options
    bool hasInlineValue = false;
};

// Strips one or two dashes and compares the part before any '='. For "-style=fusion" eq is 5 and
// the name is "style"; without '=' eq is npos and substr keeps the whole text. The returned
// pointer stays valid because the table has static storage.
QtArgument FindQtOption(std::string_view arg) {
    if (arg.starts_with("--")) {
        arg.remove_prefix(2);
    } else if (arg.starts_with('-')) {
        arg.remove_prefix(1);
    } else {
        return {};
    }
    const auto eq = arg.find('=');
    const auto it = std::ranges::find(kQtOptions, arg.substr(0, eq), &QtOption::name);
    if (it == kQtOptions.end()) {
        return {};
    }
    return {&*it, eq != std::string_view::npos};
}

}  // namespace

std::optional<int> HandleCommandLine(std::span<const char* const> args, std::ostream& out,
                                     std::ostream& err) {
    // There is no step in the loop header, since an option with a separate value takes two places.
    // In "-style fusion --help" i goes from 0 to 2 and the help is shown; in "-style --help" the
    // second word counts as the style's value.
    for (std::size_t i = 0; i < args.size();) {
        const std::string_view arg = args[i];
        if (arg == "-h" || arg == "--help") {
            out << kUsage;
            return 0;
        }
        if (arg == "-V" || arg == "--version") {
            out << "fplot3d " << FPLOT3D_VERSION << '\n' << kLicenceNotice;
            return 0;
        }
        const QtArgument qt = FindQtOption(arg);
        // A switch that takes no value is refused when given one, as in "-sync=1".
        if (qt.option == nullptr || (!qt.option->takesValue && qt.hasInlineValue)) {
            err << "fplot3d: unknown argument '" << arg << "' (try 'fplot3d --help')\n";
            return 2;
        }
        const bool valueFollows = qt.option->takesValue && !qt.hasInlineValue;
        // Tested before advancing, so an option left without its value at the end is reported and
        // i never passes the end.
        if (valueFollows && i + 1 == args.size()) {
            err << "fplot3d: option '" << arg << "' needs a value\n";
            return 2;
        }
        i += valueFollows ? 2 : 1;
    }
    return std::nullopt;
}

std::optional<int> HandleCommandLine(int argc, char** argv) {
    // argc may be 0, and subspan(1) on an empty span is undefined, hence the check before the
    // program name is dropped.
    const std::span<const char* const> all(argv, argc > 0 ? static_cast<std::size_t>(argc) : 0);
    return HandleCommandLine(all.empty() ? all : all.subspan(1), std::cout, std::cerr);
}

}  // namespace fplot3d
