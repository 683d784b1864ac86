#include "module_memory.h"

#include <cstdint>
#include <cstring>

#if defined(_WIN32)
#include <windows.h>
#else
#include <dlfcn.h>
#include <elf.h>
#include <link.h>
#endif

namespace hostsim {

namespace {

// Not through memcpy: under the address sanitizer a module's statics are padded with
// poisoned red zones, which an intercepted memcpy refuses to touch; the bytes there are
// copied back as they were. Through volatile words, so that no compiler makes the loop
// a memcpy call again.
#if defined(__clang__)
__attribute__((no_sanitize("address"), noinline))
#elif defined(__GNUC__)
__attribute__((no_sanitize_address, noinline))
#endif
void copy_raw(unsigned char* to, const unsigned char* from, size_t n) {
    volatile unsigned char* t = to;
    for (; n > 0 && (reinterpret_cast<uintptr_t>(t) & 3) != 0; --n) *t++ = *from++;
    for (; n >= 4; n -= 4, t += 4, from += 4) {
        uint32_t w;
        std::memcpy(&w, from, 4);  // from the host's own buffer when putting back; a word read otherwise
        *reinterpret_cast<volatile uint32_t*>(t) = w;
    }
    for (; n > 0; --n) *t++ = *from++;
}

#if defined(_WIN32)
// The sections the image's header marks writable (.data, .bss, the import table), by
// their size in memory.
bool writable_ranges(void* handle, std::vector<std::pair<unsigned char*, size_t>>& out, std::string& error) {
    unsigned char* base = static_cast<unsigned char*>(handle);
    const IMAGE_DOS_HEADER* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(base);
    if (dos->e_magic != IMAGE_DOS_SIGNATURE) return error = "not a PE image in memory", false;
    const IMAGE_NT_HEADERS* nt = reinterpret_cast<const IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
    if (nt->Signature != IMAGE_NT_SIGNATURE) return error = "not a PE image in memory", false;
    const IMAGE_SECTION_HEADER* s = IMAGE_FIRST_SECTION(nt);
    for (unsigned i = 0; i < nt->FileHeader.NumberOfSections; ++i, ++s)
        if ((s->Characteristics & IMAGE_SCN_MEM_WRITE) && s->Misc.VirtualSize != 0)
            out.emplace_back(base + s->VirtualAddress, size_t(s->Misc.VirtualSize));
    return true;
}
#else
struct ObjectSearch {
    uintptr_t base;
    std::vector<std::pair<unsigned char*, size_t>>* out;
    bool found;
};

// The object's writable load segments, less the part the loader makes read-only once
// it has relocated it.
int each_object(dl_phdr_info* info, size_t, void* data) {
    ObjectSearch& s = *static_cast<ObjectSearch*>(data);
    if (info->dlpi_addr != s.base || s.found) return 0;
    uintptr_t relro_from = 0, relro_to = 0;
    for (int i = 0; i < info->dlpi_phnum; ++i)
        if (info->dlpi_phdr[i].p_type == PT_GNU_RELRO) {
            relro_from = s.base + info->dlpi_phdr[i].p_vaddr;
            relro_to = relro_from + info->dlpi_phdr[i].p_memsz;
        }
    for (int i = 0; i < info->dlpi_phnum; ++i) {
        const ElfW(Phdr)& p = info->dlpi_phdr[i];
        if (p.p_type != PT_LOAD || !(p.p_flags & PF_W)) continue;
        uintptr_t from = s.base + p.p_vaddr, to = from + p.p_memsz;
        if (relro_from <= from && from < relro_to) from = relro_to < to ? relro_to : to;
        if (relro_from < to && to <= relro_to) to = relro_from > from ? relro_from : from;
        if (to > from) s.out->emplace_back(reinterpret_cast<unsigned char*>(from), size_t(to - from));
    }
    s.found = true;
    return 1;
}

bool writable_ranges(void* handle, std::vector<std::pair<unsigned char*, size_t>>& out, std::string& error) {
    link_map* map = nullptr;
    if (dlinfo(handle, RTLD_DI_LINKMAP, &map) != 0 || map == nullptr) {
        const char* why = dlerror();
        error = std::string("cannot find the module in memory: ") + (why ? why : "no link map");
        return false;
    }
    ObjectSearch s{uintptr_t(map->l_addr), &out, false};
    dl_iterate_phdr(each_object, &s);
    if (!s.found) error = "cannot find the module's segments in memory";
    return s.found;
}
#endif

}  // namespace

bool ModuleMemory::take(const LoadedModule& module, std::string& error) {
    if (!module.loaded()) return error = "no module loaded", false;
    std::vector<std::pair<unsigned char*, size_t>> found;
    if (!writable_ranges(module.native_handle(), found, error)) return false;
    ranges_.clear();
    size_t total = 0;
    for (const auto& r : found) ranges_.push_back(Range{r.first, r.second}), total += r.second;
    bytes_.resize(total);
    size_t at = 0;
    for (const Range& r : ranges_) copy_raw(&bytes_[at], r.at, r.size), at += r.size;
    return true;
}

void ModuleMemory::put_back() const {
    size_t at = 0;
    for (const Range& r : ranges_) copy_raw(r.at, &bytes_[at], r.size), at += r.size;
}

}  // namespace hostsim
