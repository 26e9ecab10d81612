#pragma once
// Private to the platform layer: a surface written as a PNG file, with every write checked.
#include <filesystem>
#include <string>

struct SDL_Surface;

namespace platform {

// Encodes in memory, then writes and closes the file checking each step; on failure (full disk,
// /dev/full, missing folder) error is filled in and no partial file is left behind.
bool SavePngFile(SDL_Surface* surface, const std::filesystem::path& file, std::string& error);

}  // namespace platform
