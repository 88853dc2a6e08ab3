// SPDX-License-Identifier: GPL-3.0-or-later
#include "SessionRender.h"

// Turns a session into the settings for a headless picture, and converts colours between the two
// byte orders. RenderSettingsOf gives the base settings; StartFrame takes out the three values a
// frame carries, Q and the two angles, and WithFrame puts such values into a copy, so one base can
// serve a whole animation.
TColor ColourOfRgb(std::uint32_t rgb) {
    return RgbToColor(static_cast<int>((rgb >> 16) & 0xFF), static_cast<int>((rgb >> 8) & 0xFF),
                      static_cast<int>(rgb & 0xFF));
}

// The inverse of ColourOfRgb: 0xFF8000 becomes the TColor 0x000080FF there and 0xFF8000 again
// here.
std::uint32_t RgbOfColour(TColor c) {
    return (static_cast<std::uint32_t>(ColorRed(c)) << 16) | (static_cast<std::uint32_t>(ColorGreen(c)) << 8) |
           static_cast<std::uint32_t>(ColorBlue(c));
}

TRenderSettings RenderSettingsOf(const session::TSession& s) {
    TRenderSettings r;
    // The formula and limits stay text.
    r.formula = QString::fromStdString(s.formula);
    r.xLow = QString::fromStdString(s.xLow);
    r.xHigh = QString::fromStdString(s.xHigh);
    r.yLow = QString::fromStdString(s.yLow);
    r.yHigh = QString::fromStdString(s.yHigh);
    r.zLow = QString::fromStdString(s.zLow);
    r.zHigh = QString::fromStdString(s.zHigh);
    r.q = s.q;
    r.angleX = s.angleX;
    r.angleZ = s.angleZ;
    r.magnification = s.size;
    r.mesh = s.mesh;
    r.cube = s.cube;
    r.coords = s.coords;
    r.gradation = s.gradation;
    r.color1 = ColourOfRgb(s.color1);
    r.color2 = ColourOfRgb(s.color2);
    r.grid = s.fineness;
    r.gaps = s.gaps;
    r.axisNames = s.axisNames;
    r.legend = s.legend;
    return r;
}

session::TFrame StartFrame(const session::TSession& s) {
    return {.q = s.q, .angleX = s.angleX, .angleZ = s.angleZ};
}

// Taken by value, so the caller's settings keep their own Q and angles.
TRenderSettings WithFrame(TRenderSettings settings, const session::TFrame& frame) {
    settings.q = frame.q;
    settings.angleX = frame.angleX;
    settings.angleZ = frame.angleZ;
    return settings;
}
