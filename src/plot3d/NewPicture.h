// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures that are about to be filled whole: their memory is mapped in one
// call. Filling a fresh picture would otherwise fault its pages in one by
// one (some 500 for the chart), and on a virtual machine each of those traps
// costs as much as drawing a hundred cells.
#pragma once

#include <QImage>
#include <QSize>

// A new picture, its pixels not yet set. Where mapping ahead is not known,
// the pages map as they are touched.
QImage NewPicture(QSize size, QImage::Format format);
