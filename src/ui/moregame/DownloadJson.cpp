/*
 * Sends downloads through the web client and turns the responses into a text, a file in the data
 * folder, an icon on disk or a texture, handed over by callback. Both icon routes read the size
 * from the PNG header before decoding, so an oversized picture costs no pixel memory. Saved icons
 * go through StoreIcon on the client's worker, while DownImg decodes in the response callback. A
 * failed request reaches the callback as "", false or a null texture. A refused file name is
 * answered from a timer, not from inside the call.
 */
#include "ui/moregame/DownloadJson.h"

#include <SDL_image.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>

#include "platform/Platform.h"

namespace game {

namespace {

// Each byte is widened before its shift, since a top byte of 0x80 or more would not fit a signed
// int when moved by 24. Bytes 00 00 02 00 give 2 << 8 = 512.
uint32_t BigEndian32(const unsigned char* p) {
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]);
}

// Writes bytes to file through a temporary in the same folder, renamed over it.
bool WriteReplacing(const std::filesystem::path& file, std::string_view bytes) {
    auto temp = file;
    temp += ".part";
    {
        // The scope closes the stream, and so flushes it, before the rename below.
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!out) return false;
    }
    std::error_code ec;
    std::filesystem::rename(temp, file, ec);
    if (ec) std::filesystem::remove(temp, ec);
    return !ec;
}

// Decodes a checked PNG; null on failure.
SDL_Surface* Decode(std::string_view bytes) {
    // The stream only points at the bytes, so they must outlive the decode. The surface returned
    // is the caller's to free.
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!rw) return nullptr;
    SDL_Surface* surface = IMG_LoadPNG_RW(rw);  // does not close the stream
    SDL_RWclose(rw);
    return surface;
}

// Answers "" at the next frame, as a failed download would.
void AnswerLater(const DownloadJson::TextCallback& callback) {
    if (!callback) return;
    // The timer holds its own copy of the callback, because the reference may be gone when it
    // fires.
    gui::Timers::inst().CallLater(0, [callback] { callback(""); });
}

}  // namespace

bool DownloadJson::PngSize(std::string_view bytes, int& width, int& height) {
    static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    // 24 bytes reach the end of the height: 8 of signature, 4 of chunk length, 4 of chunk type,
    // then 4 each of width and height. Hence the offsets 12, 16 and 20 below.
    if (bytes.size() < 24) return false;
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    if (std::memcmp(p, kSignature, 8) != 0 || std::memcmp(p + 12, "IHDR", 4) != 0) return false;
    const uint32_t w = BigEndian32(p + 16), h = BigEndian32(p + 20);
    // Both sides must be positive and fit an int. The outputs are written only after this, so a
    // refusal leaves the caller's values alone.
    if (w == 0 || h == 0 || w > 0x7FFFFFFF || h > 0x7FFFFFFF) return false;
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return true;
}

// Encodes through a temporary file that is read back and removed. The process id and the counter
// keep the names of parallel runs and successive calls apart; a null surface gives "".
std::string DownloadJson::EncodePng(SDL_Surface* surface) {
    static int serial = 0;
    const auto file = std::filesystem::temp_directory_path() /
                      ("mergeduo-png-" + std::to_string(getpid()) + "-" + std::to_string(++serial) + ".png");
    std::string bytes;
    if (surface && IMG_SavePNG(surface, file.c_str()) == 0) {
        std::ifstream in(file, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), {});
    }
    std::error_code ec;
    std::filesystem::remove(file, ec);
    return bytes;
}

std::string DownloadJson::SolidPng(int w, int h, uint32_t rgb) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return {};
    // For rgb 0xFF8000 the shifts give red 0xFF, green 0x80 and blue 0x00; alpha is fixed at
    // opaque.
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, (rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF, 0xFF));
    std::string bytes = EncodePng(s);
    SDL_FreeSurface(s);
    return bytes;
}

// No slash passes the loop and a leading dot is refused, so "a/b" and ".." both fail and the
// joined path stays directly inside the data folder.
bool DownloadJson::IsPlainFileName(std::string_view name) {
    if (name.empty() || name.size() > 128 || name[0] == '.') return false;
    for (char c : name)
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' ||
              c == '_' || c == '-'))
            return false;
    return true;
}

// Works from its arguments alone and returns the reason instead of logging it, which lets DownIcon
// run it on the worker.
std::string DownloadJson::StoreIcon(std::string_view bytes, const std::string& file) {
    int w = 0, h = 0;
    if (!PngSize(bytes, w, h)) return "icon for " + file + " is not a PNG; not saved";
    // 512 x 512 passes, 513 x 1 does not. The message spells the limit out, so it has to change
    // together with kMaxIconSide.
    if (w > kMaxIconSide || h > kMaxIconSide)
        return "icon for " + file + " is " + std::to_string(w) + " x " + std::to_string(h) +
               ", over 512 x 512; not saved";
    SDL_Surface* surface = Decode(bytes);
    if (!surface) return "icon for " + file + " does not decode; not saved";
    auto temp = std::filesystem::path(file);
    temp += ".part";
    const bool encoded = IMG_SavePNG(surface, temp.c_str()) == 0;
    SDL_FreeSurface(surface);
    std::error_code ec;
    // After a failed encoding the rename is skipped and ec stays clear, so the test below needs
    // both conditions.
    if (encoded) std::filesystem::rename(temp, file, ec);
    if (!encoded || ec) {
        std::filesystem::remove(temp, ec);
        return "icon for " + file + " could not be written";
    }
    return {};
}

bool DownloadJson::SaveIcon(std::string_view bytes, const std::string& file) {
    const std::string why = StoreIcon(bytes, file);
    if (!why.empty()) platform::Log::Warn(why);
    return why.empty();
}

void DownloadJson::DownJson(std::string_view url, TextCallback callback, std::string_view name,
                            platform::WebKind kind) {
    // Left empty, this tells the response callback to hand over the text instead of writing a
    // file.
    std::string file;
    if (!name.empty()) {
        if (!IsPlainFileName(name)) {
            platform::Log::Warn("DownloadJson: not a file name for the data folder: " +
                                std::string(name.substr(0, 64)));
            AnswerLater(callback);
            return;
        }
        file = (platform::Paths::DataDir() / std::string(name)).string();
    }
    platform::WebRequest request;
    request.url = std::string(url);
    request.kind = kind;
    platform::WebClient::Instance().Send(std::move(request),
                                         [callback, file](const platform::WebResponse& r) {
                                             // An empty callback ends the work here, before any
                                             // file is written, so a named download needs a
                                             // callback too.
                                             if (!callback) return;
                                             if (!r.ok) return callback("");
                                             if (file.empty()) return callback(r.body);
                                             callback(WriteReplacing(file, r.body) ? "11" : "");
                                         });
}

void DownloadJson::DownIcon(std::string_view url, std::string_view name, std::function<void(bool)> callback) {
    if (!IsPlainFileName(name)) {
        platform::Log::Warn("DownloadJson: not a file name for the data folder: " +
                            std::string(name.substr(0, 64)));
        if (callback) gui::Timers::inst().CallLater(0, [callback] { callback(false); });
        return;
    }
    const std::string file = (platform::Paths::DataDir() / std::string(name)).string();
    platform::WebRequest request;
    request.url = std::string(url);
    request.kind = platform::WebKind::Icon;
    // Checked, decoded, encoded and written on the web client's worker: a large icon costs tens of
    // milliseconds, more than a frame has.
    // Its failure is the request's one log line.
    request.onWorker = [file](std::string& body) -> std::string {
        std::string why = StoreIcon(body, file);
        // The icon is on disk or refused by now, so the response need not carry its bytes.
        body.clear();
        return why;
    };
    platform::WebClient::Instance().Send(std::move(request), [callback](const platform::WebResponse& r) {
        if (callback) callback(r.ok);
    });
}

void DownloadJson::DownImg(std::string_view url, ImageCallback callback) {
    platform::WebRequest request;
    request.url = std::string(url);
    request.kind = platform::WebKind::Icon;
    platform::WebClient::Instance().Send(std::move(request), [callback](const platform::WebResponse& r) {
        if (!callback) return;
        int w = 0, h = 0;
        if (!r.ok || !PngSize(r.body, w, h) || w > kMaxIconSide || h > kMaxIconSide)
            return callback(nullptr, 0, 0);
        SDL_Surface* surface = Decode(r.body);
        if (!surface) return callback(nullptr, 0, 0);
        gui::TextureRef texture = gui::TextureCache::Instance().FromSurface(surface);
        // The size is taken from the decoded surface, and must be read before the surface is
        // freed.
        w = surface->w;
        h = surface->h;
        SDL_FreeSurface(surface);
        callback(texture, w, h);
    });
}

void DownloadJson::LoadABJson(std::string_view, TextCallback callback, std::string_view) {
    AnswerLater(callback);
}

}  // namespace game
