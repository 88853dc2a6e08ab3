// SPDX-License-Identifier: GPL-3.0-or-later
#include "NewPicture.h"

#include <cstdint>

#ifdef __linux__
#include <sys/mman.h>
#endif

QImage NewPicture(QSize size, QImage::Format format) {
    QImage picture(size, format);
#if defined(__linux__) && defined(MADV_POPULATE_WRITE)
    // Whole pages only: the one the buffer starts in is partly the
    // allocator's and already mapped.
    constexpr std::uintptr_t Page = 4096;
    const auto begin = reinterpret_cast<std::uintptr_t>(picture.bits());
    const auto end = begin + static_cast<std::uintptr_t>(picture.sizeInBytes());
    const std::uintptr_t first = (begin + Page - 1) & ~(Page - 1);
    if (!picture.isNull() && end > first) madvise(reinterpret_cast<void*>(first), end - first, MADV_POPULATE_WRITE);
#endif
    return picture;
}
