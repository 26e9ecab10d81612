#pragma once
// Fonts registered by name (BLOCK_FONT = Dosis SemiBold). The default UI font is Noto Sans with a
// per-glyph fallback chain across the Noto families the game's languages need.
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace gui {

class FontRegistry {
  public:
    static FontRegistry& Instance();

    // Finds the file in the system font folders by file name ("Dosis-SemiBold.ttf");
    // false + one log line naming the Debian package when it is not installed.
    bool RegisterFont(const std::string& name, const std::string& fileName);
    bool HasFont(const std::string& name) const;
    static constexpr const char* kDefault = "";  // "" = default UI font with fallback chain

    // A font file and face index within it (collections such as .ttc hold several faces).
    struct FaceFile {
        std::filesystem::path file;
        int index = 0;
        bool operator==(const FaceFile&) const = default;
        auto operator<=>(const FaceFile&) const = default;
    };
    // Faces to try, in order, for a registered name ("" = default chain). A registered font is followed by
    // the default chain so characters it lacks still draw.
    const std::vector<FaceFile>& Chain(const std::string& name);
    // Looks a font file up by name in /usr/share/fonts and ~/.local/share/fonts (recursively).
    std::optional<std::filesystem::path> FindFontFile(const std::string& fileName);

  private:
    FontRegistry() = default;
    void BuildDefaultChain();

    std::map<std::string, std::filesystem::path> fontIndex_;  // file name -> path
    bool indexed_ = false;
    std::map<std::string, FaceFile> registered_;
    std::map<std::string, std::vector<FaceFile>> chains_;
    std::vector<FaceFile> defaultChain_;
    bool defaultBuilt_ = false;
};

}  // namespace gui
