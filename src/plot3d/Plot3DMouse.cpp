// TPlot3D mouse rotation (first cut).
#include "TPlot3D.h"

#include <QMouseEvent>

void TPlot3D::MouseMove(TShiftState, int, int) {}

void TPlot3D::mouseMoveEvent(QMouseEvent* event) { QWidget::mouseMoveEvent(event); }
