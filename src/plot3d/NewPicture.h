// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures that are about to be filled whole: their memory is mapped in one
// call. Filling a fresh picture would otherwise fault its pages in one by
// one (some 500 for the chart), and on a virtual machine each of those traps
// costs as much as drawing a hundred cells.
#pragma once

#include <QImage>
#include <QSize>

#include <cstddef>
#include <cstdint>

// A new picture, its pixels not yet set. Where mapping ahead is not known,
// the pages map as they are touched.
QImage NewPicture(QSize size, QImage::Format format);

// The part of the bytes [begin, begin + size) that is mapped ahead: from the
// first page boundary on (the page the bytes start in is partly the
// allocator's and already mapped) to their end; empty (first == end) when
// they hold no boundary. page: the system's page size, a power of two.
struct TPageSpan {
    std::uintptr_t first = 0;
    std::uintptr_t end = 0;
};
TPageSpan MappedAhead(std::uintptr_t begin, std::size_t size, std::size_t page);
