// TPlot3D drawing pass (first cut: background only).
#include "TPlot3D.h"

#include <QPainter>

void TPlot3D::Compose() {
    if (offscreen_.size() != size())
        offscreen_ = QImage(std::max(width(), 1), std::max(height(), 1), QImage::Format_RGB32);
    offscreen_.fill(ToQColor(colorBakGnd_));
}

TColor TPlot3D::CodeColor(double) const { return colorLow_; }
TTicks TPlot3D::NiceTicks(double lo, double, int) { return {lo, 0}; }
QString TPlot3D::TickLabel(double, double, double, int) { return {}; }
