// SPDX-License-Identifier: GPL-3.0-or-later
#include "NewPicture.h"

#ifdef __linux__
#include <sys/mman.h>
#include <unistd.h>
#endif

TPageSpan MappedAhead(std::uintptr_t begin, std::size_t size, std::size_t page) {
    const std::uintptr_t end = begin + size;
    const std::uintptr_t first = (begin + page - 1) & ~(static_cast<std::uintptr_t>(page) - 1);
    return first < end ? TPageSpan{first, end} : TPageSpan{end, end};
}

QImage NewPicture(QSize size, QImage::Format format) {
    QImage picture(size, format);
#if defined(__linux__) && defined(MADV_POPULATE_WRITE)
    // madvise wants a start on a boundary of the system's own page size,
    // which is 16 or 64 KiB on some machines.
    static const long page = sysconf(_SC_PAGESIZE);
    if (!picture.isNull() && page > 0) {
        const TPageSpan span = MappedAhead(reinterpret_cast<std::uintptr_t>(picture.bits()),
                                           static_cast<std::size_t>(picture.sizeInBytes()),
                                           static_cast<std::size_t>(page));
        if (span.end > span.first) madvise(reinterpret_cast<void*>(span.first), span.end - span.first, MADV_POPULATE_WRITE);
    }
#endif
    return picture;
}
