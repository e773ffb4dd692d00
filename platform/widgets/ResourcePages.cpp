#include "ResourcePages.h"

#include <QCoreApplication>
#include <QPointer>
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
class PendingRelease : public QObject {
public:
    // The one gathering pages now, made when none is (the last has given its pages back, or its
    // application is gone).
    static PendingRelease& Current(QObject* application) {
        if (!current_)
            current_ = new PendingRelease(application);
        return *current_;
    }

    void Add(Range pages) {
        const auto same = [&](const Range& r) { return r.begin == pages.begin; };
        if (std::find_if(pages_.begin(), pages_.end(), same) == pages_.end())
            pages_.push_back(pages);
    }

private:
    explicit PendingRelease(QObject* application) : QObject(application) {
        QTimer::singleShot(0, this, [this] {
            current_ = nullptr;
            for (const Range& pages : pages_)
                madvise(reinterpret_cast<void*>(pages.begin), pages.end - pages.begin, MADV_DONTNEED);
            deleteLater();
        });
    }

    std::vector<Range> pages_;
    static inline QPointer<PendingRelease> current_;
};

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
    QCoreApplication* application = QCoreApplication::instance();
    if (!application) {
        madvise(reinterpret_cast<void*>(begin), end - begin, MADV_DONTNEED);
        return;
    }
    PendingRelease::Current(application).Add({begin, end});
}
