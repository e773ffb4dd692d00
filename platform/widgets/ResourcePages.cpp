#include "ResourcePages.h"

#include "ReadOnlyPages.h"

#include <QCoreApplication>
#include <QResource>
#include <QTimer>

#include <algorithm>
#include <vector>

namespace {

// Pages to give back once the present event is done: the many pictures read one after another at
// start-up (or in one paint) then unmap the segment once, instead of faulting it back in after
// every picture.
std::vector<TPageRange> pending;

void GiveBackPending() {
    for (const TPageRange& pages : pending)
        GiveBackPages(pages);
    pending.clear();
}

} // namespace

void ReleasePicturePages(const QString& path) {
    if (!path.startsWith(u':'))
        return;
    const QResource resource(path);
    if (!resource.isValid() || !resource.data())
        return;
    // All of the segment: the page cache may hold the file in large pieces, each mapped whole on
    // the first touch of any of its pages; the other constants there come back at their next use.
    const TPageRange segment = ReadOnlyPagesOf(resource.data());
    if (segment.Empty())
        return;
    if (std::none_of(pending.begin(), pending.end(),
                     [&](const TPageRange& r) { return r.Begin == segment.Begin; }))
        pending.push_back(segment);
    // Every picture asks; the first call after the event finds the pages, the later ones nothing. An
    // application that goes before it gives them back leaves them to the next one.
    if (QCoreApplication* application = QCoreApplication::instance())
        QTimer::singleShot(0, application, GiveBackPending);
    else
        GiveBackPending();
}
