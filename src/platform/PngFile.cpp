/*
 * Encodes a surface to PNG in a string through a small SDL stream, then writes that string with
 * plain system calls. Encoding is finished before the file is opened, so an encoding error leaves
 * an existing file untouched.
 */
#include "platform/PngFile.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace platform {
namespace {

// An SDL stream that appends to a string.
SDL_RWops* StringWriter(std::string& out) {
    SDL_RWops* rw = SDL_AllocRW();
    if (!rw) return nullptr;
    rw->type = SDL_RWOPS_UNKNOWN;
    rw->hidden.unknown.data1 = &out;
    rw->size = [](SDL_RWops* self) -> Sint64 {
        return static_cast<Sint64>(static_cast<std::string*>(self->hidden.unknown.data1)->size());
    };
    rw->seek = [](SDL_RWops* self, Sint64, int whence) -> Sint64 {
        // libpng only asks where it is.
        auto* text = static_cast<std::string*>(self->hidden.unknown.data1);
        // Writes append, so the position is the string's size; seeking to an absolute offset
        // fails.
        return whence == RW_SEEK_CUR || whence == RW_SEEK_END ? static_cast<Sint64>(text->size()) : -1;
    };
    rw->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    rw->write = [](SDL_RWops* self, const void* data, size_t size, size_t count) -> size_t {
        static_cast<std::string*>(self->hidden.unknown.data1)
            ->append(static_cast<const char*>(data), size * count);
        return count;
    };
    rw->close = [](SDL_RWops* self) -> int {
        SDL_FreeRW(self);
        return 0;
    };
    return rw;
}

}  // namespace

bool SavePngFile(SDL_Surface* surface, const std::filesystem::path& file, std::string& error) {
    std::string png;
    SDL_RWops* rw = StringWriter(png);
    // The 1 hands the stream to SDL_image, which closes it and so frees it; rw must not be used
    // after this call.
    if (!rw || IMG_SavePNG_RW(surface, rw, 1) != 0 || png.empty()) {
        error = std::string("cannot encode the image: ") + SDL_GetError();
        return false;
    }
    const int fd = open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = std::strerror(errno);
        return false;
    }
    // Asked before writing, so that a failure removes a regular file but not a device node such as
    // /dev/full.
    struct stat info {};
    const bool regular = fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
    size_t done = 0;
    int failure = 0;
    while (done < png.size() && failure == 0) {
        // A write may take fewer bytes than offered, so the loop goes on from done. EINTR matches
        // no branch below and is retried.
        const ssize_t n = write(fd, png.data() + done, png.size() - done);
        if (n > 0)
            done += static_cast<size_t>(n);
        else if (n < 0 && errno != EINTR)
            failure = errno;
        else if (n == 0)
            failure = EIO;
    }
    // Some file systems report a failed write as late as close. An earlier failure is kept, since
    // it came first.
    if (close(fd) != 0 && failure == 0) failure = errno;
    if (failure == 0) return true;
    error = std::strerror(failure);
    if (regular) unlink(file.c_str());  // a truncated picture is worse than none
    return false;
}

}  // namespace platform
