// SPDX-License-Identifier: GPL-3.0-or-later
// What each program prints under its name and version for --version.
#pragma once

inline constexpr char kLicenceNotice[] =
    "Licence: GPL-3.0-or-later (GNU General Public License, version 3 or later)\n"
    "This is free software: you may change and share it. There is NO WARRANTY,\n"
    "to the extent permitted by law.\n";
