// SPDX-License-Identifier: GPL-3.0-or-later
// A session file (.fp3d): everything a user set in the window, as a small
// versioned UTF-8 text a person can read and edit. Plain C++, no Qt, so the
// window, fplot3d-render and the browser edition read it alike.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "Phrase.h"

namespace session {

// What the animation does: the choices of the radio group "Simulation".
enum class TAnimation : std::uint8_t { RotateX = 0, RotateZ = 1, SweepQ = 2 };

// The window's settings as their controls hold them. Texts are UTF-8; the
// numbers are the values of the number fields, colours 0xRRGGBB. The start
// values are the window's own.
struct TSession {
    std::string formula = "SIN(X+Y+Q)*X";
    std::string xLow = "-4", xHigh = "4";
    std::string yLow = "-4", yHigh = "4";
    std::string zLow = "-4", zHigh = "4";
    int angleX = 66;
    int angleZ = 115;
    double size = 1.33;
    double gradation = 8;
    std::uint32_t color1 = 0xFFFF00;  // high values
    std::uint32_t color2 = 0xFF00FF;  // low values
    bool coords = false;              // "Koordinaten zeigen"
    bool cube = false;                // "Koordinatenachsen"
    bool mesh = true;                 // "Gitter anzeigen"
    TAnimation animation = TAnimation::RotateZ;
    double q = 1;
    int qStep = 10;        // in hundredths
    bool caption = false;  // "Formel ins Bild"
    int fineness = 36;     // "Feinheit": grid points per side
    bool gaps = false;       // "Undefinierte Punkte auslassen"
    bool axisNames = false;  // "Achsen beschriften"
    bool legend = false;     // "Farblegende"

    friend bool operator==(const TSession&, const TSession&) = default;
};

// The largest file that is read at all.
inline constexpr std::size_t MaxFileBytes = 1024 * 1024;

// The version this program writes; it reads every version up to it.
int CurrentVersion();

// The session as file text.
std::string WriteSession(const TSession& s);

// What reading a file gave: the whole session, or the reason (in German) why
// nothing of it is used.
using TReadResult = std::variant<TSession, std::string>;

// Reads a whole file. All or nothing: a missing, repeated, unknown or
// garbled entry, another version, bytes that are not UTF-8 text or a file
// larger than MaxFileBytes give the reason and no session.
TReadResult ReadSession(std::string_view bytes);
// The same, with the reason for the window to show in its language.
using TPhrasedReadResult = std::variant<TSession, texts::TPhrase>;
TPhrasedReadResult ReadSessionPhrased(std::string_view bytes);

}  // namespace session
