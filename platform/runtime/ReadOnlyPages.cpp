/*
 * Finds the loaded segment that holds an address by walking the program headers of the loaded
 * objects, and gives whole pages back to the kernel.
 */
#include "ReadOnlyPages.h"

#include <link.h>
#include <sys/mman.h>
#include <unistd.h>

TPageRange ReadOnlyPagesOf(const void* address) {
    struct Search {
        std::uintptr_t address;
        TPageRange found;
    } search{reinterpret_cast<std::uintptr_t>(address), {}};
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* data) {
            auto& s = *static_cast<Search*>(data);
            for (int i = 0; i < info->dlpi_phnum; ++i) {
                const ElfW(Phdr)& header = info->dlpi_phdr[i];
                const std::uintptr_t begin = info->dlpi_addr + header.p_vaddr;
                if (header.p_type != PT_LOAD || s.address < begin || s.address >= begin + header.p_memsz)
                    continue;
                // A writable segment also ends the search, but leaves found empty, so the caller
                // gets no pages.
                if (!(header.p_flags & PF_W))
                    s.found = {begin, begin + header.p_memsz};
                return 1;
            }
            return 0;
        },
        &search);
    if (search.found.Empty())
        return {};
    const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    // Begin is rounded up and End down, keeping only pages wholly inside the segment: with
    // 4096-byte pages, 0x1234 to 0x3800 becomes 0x2000 to 0x3000. A segment within one page can
    // end up with End below Begin, which Empty covers.
    return {(search.found.Begin + page - 1) & ~(page - 1), search.found.End & ~(page - 1)};
}

void GiveBackPages(const TPageRange& pages) {
    if (!pages.Empty())
        madvise(reinterpret_cast<void*>(pages.Begin), pages.End - pages.Begin, MADV_DONTNEED);
}
