#include "ResourcePages.h"

#include <QCoreApplication>
#include <QResource>
#include <QTimer>

#include <algorithm>
#include <vector>

#include <link.h>
#include <sys/mman.h>
#include <unistd.h>

namespace {

struct Range {
    quintptr begin = 0, end = 0;
};

// The read-only segment of a loaded file that holds address: its pages are never written, so
// unmapping them loses nothing. Empty when the address lies elsewhere (a resource file read into
// memory, say).
Range ReadOnlySegmentOf(quintptr address) {
    struct Search {
        quintptr address;
        Range found;
    } search{address, {}};
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* data) {
            auto& s = *static_cast<Search*>(data);
            for (int i = 0; i < info->dlpi_phnum; ++i) {
                const ElfW(Phdr)& header = info->dlpi_phdr[i];
                const quintptr begin = info->dlpi_addr + header.p_vaddr;
                if (header.p_type != PT_LOAD || s.address < begin || s.address >= begin + header.p_memsz)
                    continue;
                if (!(header.p_flags & PF_W))
                    s.found = {begin, begin + header.p_memsz};
                return 1;
            }
            return 0;
        },
        &search);
    return search.found;
}

// Pages to give back once the present event is done: the many pictures read one after another at
// start-up (or in one paint) then unmap the segment once, instead of faulting it back in after
// every picture.
std::vector<Range> pending;

void GiveBackPending() {
    for (const Range& pages : pending)
        madvise(reinterpret_cast<void*>(pages.begin), pages.end - pages.begin, MADV_DONTNEED);
    pending.clear();
}

} // namespace

void ReleasePicturePages(const QString& path) {
    if (!path.startsWith(u':'))
        return;
    const QResource resource(path);
    if (!resource.isValid() || !resource.data())
        return;
    const auto data = reinterpret_cast<quintptr>(resource.data());
    const Range segment = ReadOnlySegmentOf(data);
    if (segment.end == 0)
        return;
    // All of the segment: the page cache may hold the file in large pieces, each mapped whole on
    // the first touch of any of its pages; the other constants there come back at their next use.
    const auto page = static_cast<quintptr>(sysconf(_SC_PAGESIZE));
    const quintptr begin = (segment.begin + page - 1) & ~(page - 1);
    const quintptr end = segment.end & ~(page - 1);
    if (end <= begin)
        return;
    if (std::none_of(pending.begin(), pending.end(), [&](const Range& r) { return r.begin == begin; }))
        pending.push_back({begin, end});
    // Every picture asks; the first call after the event finds the pages, the later ones nothing. An
    // application that goes before it gives them back leaves them to the next one.
    if (QCoreApplication* application = QCoreApplication::instance())
        QTimer::singleShot(0, application, GiveBackPending);
    else
        GiveBackPending();
}
