// SPDX-License-Identifier: GPL-3.0-or-later
// Comparing pictures: pixel for pixel, and "equal except along edges" for a
// picture that went through a vector format and back.
#pragma once

#include <QImage>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

inline ::testing::AssertionResult SamePixels(const QImage& a, const QImage& b) {
    if (a.size() != b.size())
        return ::testing::AssertionFailure() << "sizes " << a.width() << "x" << a.height() << " and " << b.width()
                                             << "x" << b.height();
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    const QImage y = b.convertToFormat(QImage::Format_RGB32);
    for (int row = 0; row < x.height(); ++row)
        for (int col = 0; col < x.width(); ++col)
            if (x.pixel(col, row) != y.pixel(col, row))
                return ::testing::AssertionFailure() << "first difference at " << col << "," << row;
    return ::testing::AssertionSuccess();
}

// "Equal except along edges": a pixel differs when one of its channels is
// more than 4 apart; every differing pixel must lie within 2 pixels
// (horizontally, vertically or diagonally) of an edge of the reference, an
// edge pixel being one with a neighbour of another colour. Antialiasing,
// vector fill rules and glyph rendering move edges by a pixel or two; a view
// turned by one degree, colours half a gradation step off, a missing cell or
// a picture moved by more than two pixels shows in the flat parts.
inline ::testing::AssertionResult AgreesExceptAlongEdges(const QImage& reference, const QImage& other) {
    if (reference.size() != other.size())
        return ::testing::AssertionFailure() << "sizes " << reference.width() << "x" << reference.height() << " and "
                                             << other.width() << "x" << other.height();
    const QImage ref = reference.convertToFormat(QImage::Format_RGB32);
    const QImage got = other.convertToFormat(QImage::Format_RGB32);
    const int w = ref.width(), h = ref.height();
    std::vector<char> edge(static_cast<std::size_t>(w) * h, 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    const int nx = x + dx, ny = y + dy;
                    if (nx >= 0 && ny >= 0 && nx < w && ny < h && ref.pixel(nx, ny) != ref.pixel(x, y))
                        edge[static_cast<std::size_t>(y) * w + x] = 1;
                }
    const auto nearEdge = [&](int x, int y) {
        for (int dy = -2; dy <= 2; ++dy)
            for (int dx = -2; dx <= 2; ++dx) {
                const int nx = x + dx, ny = y + dy;
                if (nx >= 0 && ny >= 0 && nx < w && ny < h && edge[static_cast<std::size_t>(ny) * w + nx]) return true;
            }
        return false;
    };
    int flat = 0, differing = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const QRgb a = ref.pixel(x, y), b = got.pixel(x, y);
            const bool near = nearEdge(x, y);
            flat += !near;
            const int d = std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                    std::abs(qBlue(a) - qBlue(b))});
            if (d <= 4) continue;
            ++differing;
            if (!near)
                return ::testing::AssertionFailure()
                       << "differs away from any edge at " << x << "," << y << ": " << std::hex << a << " and " << b;
        }
    // The measure must have flat parts to look at.
    if (flat < w * h / 4) return ::testing::AssertionFailure() << "only " << flat << " pixels away from edges";
    return ::testing::AssertionSuccess() << differing << " pixels differ, all along edges";
}
