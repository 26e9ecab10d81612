#pragma once
// Downloads for cross-promotion and the error reports, through the web client: texts, files in the
// data folder, and icons. Icons are PNG only, checked at the header (at most 512 x 512) before they
// are decoded, and written as a fresh encoding renamed into place, so a bad download never leaves
// half a file under the icon's name.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "gui/Gui.h"
#include "platform/WebClient.h"

struct SDL_Surface;

namespace game {

class DownloadJson {
  public:
    static constexpr int kMaxIconSide = 512;

    using TextCallback = std::function<void(const std::string& text)>;
    // The texture (null on failure) and its size.
    using ImageCallback = std::function<void(gui::TextureRef texture, int width, int height)>;

    // No name: the text at url, or "" on any failure. A name (a plain file name): the bytes are
    // written to the data folder under it and the callback gets "11", or "" on failure.
    // `kind` picks the byte cap (a count file is a few bytes, a list more).
    static void DownJson(std::string_view url, TextCallback callback, std::string_view name = {},
                         platform::WebKind kind = platform::WebKind::List);
    // An icon checked and saved into the data folder under `name` (SaveIcon); true when it is there.
    static void DownIcon(std::string_view url, std::string_view name,
                         std::function<void(bool saved)> callback);
    // An image from https or from a file:// address inside the data folder.
    static void DownImg(std::string_view url, ImageCallback callback);
    // Asset bundles do not exist here: answers "" at the next frame.
    static void LoadABJson(std::string_view url, TextCallback callback, std::string_view name = {});

    // Width and height from a PNG's header; false when the bytes are not a PNG.
    static bool PngSize(std::string_view bytes, int& width, int& height);
    // Checks, decodes and re-encodes an icon into file (through a temporary renamed into place).
    // False, with one log line, and nothing written when it is no PNG, too large or undecodable.
    static bool SaveIcon(std::string_view bytes, const std::string& file);
    // The same without the log line: why nothing was written, or "" when the icon is in place.
    static std::string StoreIcon(std::string_view bytes, const std::string& file);
    // A surface as PNG bytes ("" on failure), for icons made by tests and benchmarks.
    static std::string EncodePng(SDL_Surface* surface);
    // A w x h PNG of one colour (0xRRGGBB).
    static std::string SolidPng(int w, int h, uint32_t rgb);
    // A name for the data folder: letters, digits, ".", "_" and "-", not starting with ".".
    static bool IsPlainFileName(std::string_view name);
};

}  // namespace game
