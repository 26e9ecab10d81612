#pragma once
// Shipped resources addressed by their path without extension ("cfg/BoxNum", "cfg/locales/en", "UI/Game").
#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

class Resources {
  public:
    // In each folder of Paths::ResRoots() in turn: tries the path as given, then with each of
    // .txt .tsv .bytes .json .xml  Returns nullopt if absent everywhere.
    static std::optional<std::filesystem::path> Find(std::string_view resPath);
    static std::optional<std::filesystem::path> Find(std::string_view resPath,
                                                     std::initializer_list<std::string_view> extensions);
    // Whole file, bytes as-is.
    static std::optional<std::string> LoadText(std::string_view resPath);
};

}  // namespace platform
