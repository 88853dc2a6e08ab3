// SPDX-License-Identifier: GPL-3.0-or-later
// A session's settings as the headless picture takes them, and the settings
// of one picture of its animation.
#pragma once

#include "AnimationPlan.h"
#include "Session.h"
#include "SurfaceRender.h"

// The picture a session shows, at the chart's designed size.
TRenderSettings RenderSettingsOf(const session::TSession& s);

// Where the session's animation starts: its Q and angles.
session::TFrame StartFrame(const session::TSession& s);

// The same settings with a frame's Q and angles.
TRenderSettings WithFrame(TRenderSettings settings, const session::TFrame& frame);

// TColor (0x00BBGGRR) and a session's 0xRRGGBB.
TColor ColourOfRgb(std::uint32_t rgb);
std::uint32_t RgbOfColour(TColor colour);
