#pragma once
// Reads the text of a package file into an immutable UIPackage (no objects are built here).
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace gui {

class UIPackage;

class PackageReader {
  public:
    // Null on failure, with `error` = "<fileLabel>:<line>: <what is wrong>".
    static std::shared_ptr<UIPackage> Parse(std::string_view text, const std::string& fileLabel,
                                            const std::filesystem::path& folder, std::string& error);
};

}  // namespace gui
