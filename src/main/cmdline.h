// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <iosfwd>
#include <optional>
#include <span>
#include <string>

namespace fplot3d {

// Handles the few command-line options of the window program before any
// QApplication exists. Returns the exit code when the program should stop
// (--help, --version, or an argument it does not know) and std::nullopt when
// the window should start. Qt's own options (-platform, -style, -session, ...)
// are left for QApplication.
// One argument that is no option names a session file to open; it is put
// into sessionFile (when given).
std::optional<int> HandleCommandLine(int argc, char** argv, std::string* sessionFile = nullptr);

// The same with the arguments after the program name and explicit streams,
// so that tests can read what is printed.
std::optional<int> HandleCommandLine(std::span<const char* const> args, std::ostream& out,
                                     std::ostream& err, std::string* sessionFile = nullptr);

}  // namespace fplot3d
