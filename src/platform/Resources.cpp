/*
 * Turns a resource path into a file under one of the resource folders and loads it as raw bytes.
 * The path is checked before it is joined to a folder, and LoadText goes through Find, so it gets
 * the same check and search order.
 */
#include "platform/Resources.h"

#include <fstream>
#include <sstream>
#include <system_error>

#include "platform/Log.h"
#include "platform/Paths.h"

namespace platform {
namespace {

// Resource paths come from tables and packages: keep them inside the resource folder.
bool IsSafeResourcePath(std::string_view resPath) {
    if (resPath.empty() || resPath.front() == '/' || resPath.find('\0') != std::string_view::npos)
        return false;
    size_t start = 0;
    while (start <= resPath.size()) {
        // Splits at both kinds of slash and compares whole parts: "cfg/../x" yields "cfg" and then
        // "..", and is refused, while "cfg/a..b" passes.
        size_t end = resPath.find_first_of("/\\", start);
        if (end == std::string_view::npos) end = resPath.size();
        if (resPath.substr(start, end - start) == "..") return false;
        start = end + 1;
    }
    return true;
}

bool IsFile(const std::filesystem::path& path) {
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

}  // namespace

std::optional<std::filesystem::path> Resources::Find(std::string_view resPath) {
    return Find(resPath, {".txt", ".tsv", ".bytes", ".json", ".xml"});
}

std::optional<std::filesystem::path> Resources::Find(std::string_view resPath,
                                                     std::initializer_list<std::string_view> extensions) {
    if (!IsSafeResourcePath(resPath)) {
        Log::Error("Refusing resource path \"" + std::string(resPath) +
                   "\" (must be relative, without \"..\")");
        return std::nullopt;
    }
    const std::filesystem::path relative(std::string{resPath});
    // The folder counts before the extension: BoxNum.xml in the first folder beats BoxNum.txt in
    // the second.
    for (const std::filesystem::path& root : Paths::ResRoots()) {
        std::filesystem::path base = root / relative;
        if (IsFile(base)) return base;
        for (std::string_view ext : extensions) {
            std::filesystem::path candidate = base;
            // Appends to the name, so "a.b" is tried as "a.b.txt" and keeps its own dot.
            candidate += std::string(ext);
            if (IsFile(candidate)) return candidate;
        }
    }
    return std::nullopt;
}

std::optional<std::string> Resources::LoadText(std::string_view resPath) {
    std::optional<std::filesystem::path> path = Find(resPath);
    if (!path) return std::nullopt;
    std::ifstream in(*path, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    // Catches a file that could not be opened. An empty file sets the fail bit on content, not on
    // in, and gives an empty string.
    if (!in.good() && !in.eof()) {
        Log::Error("Cannot read resource " + path->string());
        return std::nullopt;
    }
    return std::move(content).str();
}

}  // namespace platform
