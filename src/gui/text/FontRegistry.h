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

    // One face of a font file (collections such as .ttc hold several), and what the rasteriser has to
    // synthesise because the family has no such style.
    struct Face {
        std::filesystem::path file;
        int index = 0;
        bool fakeBold = false, fakeItalic = false;
        bool cjk = false;   // a CJK face: chosen per text by the script it contains (kana, hangul, han)
        int cjkRegion = 0;  // 0 JP, 1 KR, 2 SC, 3 TC (face order inside the Noto CJK collections)
        auto operator<=>(const Face&) const = default;
    };
    // Faces to try in order for a registered name ("" = default chain). A registered font is followed by the
    // default chain so characters it lacks still draw.
    const std::vector<Face>& Chain(const std::string& name, bool bold, bool italic);

    // A font file by name in ~/.local/share/fonts and /usr/share/fonts (recursively). A name whose extension
    // differs from the installed file's (.ttf asked, .otf installed) still matches.
    std::optional<std::filesystem::path> FindFontFile(const std::string& fileName);
    // Extra folder searched first (tests, bundled fonts).
    void AddFontDir(const std::filesystem::path& dir);

  private:
    FontRegistry() = default;
    void Index();
    std::vector<Face> DefaultChain(bool bold, bool italic);

    std::vector<std::filesystem::path> extraDirs_;
    std::map<std::string, std::filesystem::path> byName_;  // lower-case file name -> path
    std::map<std::string, std::filesystem::path> byStem_;  // lower-case stem -> path
    bool indexed_ = false;
    std::map<std::string, std::filesystem::path> registered_;
    std::map<std::string, std::vector<Face>> chains_;  // key: name + style flags
    std::map<std::string, bool> reportedMissing_;
};

}  // namespace gui
