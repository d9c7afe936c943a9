// The help reader: reads the help file named by its one argument with chmlib and writes its
// objects to standard output (HelpStream.h). Exit status 0 when the whole file was written, 1
// when it cannot be read, 2 when used wrongly. It runs in a process of its own so that a damaged
// help file that trips chmlib ends this process only.
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include <sys/resource.h>
#include <unistd.h>

#include <chm_lib.h>

#include "HelpStream.h"

#if defined(__SANITIZE_ADDRESS__)
#define READER_UNDER_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define READER_UNDER_ASAN 1
#endif
#endif

#ifdef READER_UNDER_ASAN
// Under the address sanitizer (the sanitizer build of the tests) a reader that chmlib leaves with
// unfreed memory at its exit would be reported and fail; it is about to end anyway.
extern "C" const char* __asan_default_options()
{
    return "detect_leaks=0";
}
#endif

namespace {

void limit(int resource, rlim_t value)
{
    const rlimit limits{value, value};
    setrlimit(resource, &limits);
}

// A damaged file must not make the reader take the machine with it: bounded memory and time
// (chmlib walks a directory whose chunks lead round in a circle for ever), and no core file when
// it falls over.
void limitSelf()
{
    limit(RLIMIT_CORE, 0);
    limit(RLIMIT_CPU, 3);
    // The address sanitizer reserves terabytes of address space up front.
#ifndef READER_UNDER_ASAN
    limit(RLIMIT_AS, rlim_t{1} << 30);
#endif
}

bool writeAll(const void* data, std::size_t size)
{
    const auto* bytes = static_cast<const unsigned char*>(data);
    while (size > 0) {
        const ssize_t n = ::write(STDOUT_FILENO, bytes, size);
        if (n <= 0) {
            return false;
        }
        bytes += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

bool writeNumber(std::uint32_t value)
{
    const unsigned char bytes[4] = {static_cast<unsigned char>(value),
        static_cast<unsigned char>(value >> 8), static_cast<unsigned char>(value >> 16),
        static_cast<unsigned char>(value >> 24)};
    return writeAll(bytes, sizeof bytes);
}

struct Reading {
    std::uint64_t total = 0;
    std::uint32_t objects = 0;
    bool failed = false;
};

int writeObject(chmFile* file, chmUnitInfo* unit, void* context)
{
    auto& reading = *static_cast<Reading*>(context);
    const std::size_t nameLength = strnlen(unit->path, sizeof unit->path);
    // Only the help's own objects ("/page.htm", "/#SYSTEM"), not the container's bookkeeping,
    // and no folders.
    if (nameLength == 0 || nameLength > helpStream::kMaxName || unit->path[0] != '/' ||
        unit->path[nameLength - 1] == '/' || unit->length > helpStream::kLargestObject) {
        return CHM_ENUMERATOR_CONTINUE;
    }
    std::string content(static_cast<std::size_t>(unit->length), '\0');
    if (!content.empty() &&
        chm_retrieve_object(file, unit, reinterpret_cast<unsigned char*>(content.data()), 0,
            static_cast<LONGINT64>(unit->length)) != static_cast<LONGINT64>(unit->length)) {
        return CHM_ENUMERATOR_CONTINUE; // an object that cannot be read whole is left out
    }
    reading.total += nameLength + content.size();
    if (++reading.objects > helpStream::kMostObjects || reading.total > helpStream::kLargestFile ||
        !writeNumber(static_cast<std::uint32_t>(nameLength)) || !writeAll(unit->path, nameLength) ||
        !writeNumber(static_cast<std::uint32_t>(content.size())) ||
        !writeAll(content.data(), content.size())) {
        reading.failed = true;
        return CHM_ENUMERATOR_FAILURE;
    }
    return CHM_ENUMERATOR_CONTINUE;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fputs("usage: pravanta_help_reader <help file>\n", stderr);
        return 2;
    }
    limitSelf();
    chmFile* const file = chm_open(argv[1]);
    if (!file) {
        return 1;
    }
    Reading reading;
    const int enumerated = chm_enumerate(file,
        CHM_ENUMERATE_NORMAL | CHM_ENUMERATE_SPECIAL | CHM_ENUMERATE_FILES, writeObject, &reading);
    chm_close(file);
    if (!enumerated || reading.failed || !writeNumber(0)) {
        return 1;
    }
    return 0;
}
