/*
 * Resolves font names and styles to an ordered list of font files to try. The font folders are
 * scanned lazily into two lookup tables, which serve both registration by name and the built-in
 * fallback list. Chain puts a registered font ahead of the fallback fonts and caches the result
 * per name and style. Adding a folder or registering a font drops the cached chains, so references
 * obtained earlier must not be kept across those calls.
 */
#include "gui/text/FontRegistry.h"

#include <algorithm>
#include <cstdlib>
#include <system_error>

#include "platform/Log.h"

namespace gui {

namespace fs = std::filesystem;

namespace {

// The lambda takes unsigned char because std::tolower is undefined for negative values, which a
// plain char can hold for non-ASCII bytes.
std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char ch) { return char(std::tolower(ch)); });
    return s;
}

// Which Debian package ships a font file, for the log line a player or packager acts on.
std::string PackageFor(const std::string& fileName) {
    std::string n = Lower(fileName);
    if (n.find("dosis") != std::string::npos) return "fonts-dosis";
    // Tested before "noto", since a name such as NotoSansCJK-Regular.ttc contains both and would
    // otherwise be given the wrong package.
    if (n.find("cjk") != std::string::npos) return "fonts-noto-cjk";
    if (n.find("dejavu") != std::string::npos) return "fonts-dejavu-core";
    if (n.find("noto") != std::string::npos) return "fonts-noto-core";
    return "the package that provides it";
}

struct ChainEntry {
    const char* regular;
    const char* bold;    // nullptr: embolden the regular face
    const char* italic;  // nullptr: slant the regular face
    // Face number inside the file, used for the regular, bold and italic files alike. For CJK
    // entries it also serves as the region.
    int index;
    bool cjk;
};

// Order matters only for characters several fonts share: Latin first so digits and punctuation in every
// language look the same, then the scripts of the game's languages, then symbol fonts as a last resort.
const ChainEntry kDefaultChain[] = {
    {"NotoSans-Regular.ttf", "NotoSans-Bold.ttf", "NotoSans-Italic.ttf", 0, false},
    {"NotoSansArabic-Regular.ttf", "NotoSansArabic-Bold.ttf", nullptr, 0, false},
    {"NotoNaskhArabic-Regular.ttf", "NotoNaskhArabic-Bold.ttf", nullptr, 0, false},
    {"NotoSansCJK-Regular.ttc", "NotoSansCJK-Bold.ttc", nullptr, 2, true},
    {"NotoSansThai-Regular.ttf", "NotoSansThai-Bold.ttf", nullptr, 0, false},
    {"NotoSansDevanagari-Regular.ttf", "NotoSansDevanagari-Bold.ttf", nullptr, 0, false},
    {"NotoSansHebrew-Regular.ttf", "NotoSansHebrew-Bold.ttf", nullptr, 0, false},
    {"NotoSansSymbols-Regular.ttf", "NotoSansSymbols-Bold.ttf", nullptr, 0, false},
    {"NotoSansSymbols2-Regular.ttf", nullptr, nullptr, 0, false},
    {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf", "DejaVuSans-Oblique.ttf", 0, false},
};

}  // namespace

FontRegistry& FontRegistry::Instance() {
    static FontRegistry registry;
    return registry;
}

// Forces a new scan on the next lookup. Names registered earlier keep the path they were resolved
// to.
void FontRegistry::AddFontDir(const fs::path& dir) {
    extraDirs_.push_back(dir);
    indexed_ = false;
    chains_.clear();
}

void FontRegistry::Index() {
    if (indexed_) return;
    indexed_ = true;
    byName_.clear();
    byStem_.clear();
    // Search order is priority order: added folders, then the user's, then the system's.
    std::vector<fs::path> dirs = extraDirs_;
    if (const char* home = std::getenv("HOME")) dirs.push_back(fs::path(home) / ".local/share/fonts");
    if (const char* xdg = std::getenv("XDG_DATA_HOME")) dirs.push_back(fs::path(xdg) / "fonts");
    dirs.push_back("/usr/local/share/fonts");
    dirs.push_back("/usr/share/fonts");
    for (const fs::path& dir : dirs) {
        // The error_code overloads keep a missing or unreadable folder from throwing, so one bad
        // folder does not stop the scan of the others.
        std::error_code ec;
        if (!fs::is_directory(dir, ec)) continue;
        for (fs::recursive_directory_iterator it(dir, fs::directory_options::skip_permission_denied, ec), end;
             it != end; it.increment(ec)) {
            if (ec) break;
            if (!it->is_regular_file(ec)) continue;
            std::string ext = Lower(it->path().extension().string());
            if (ext != ".ttf" && ext != ".otf" && ext != ".ttc") continue;
            // First folder wins: user and bundled fonts override system ones.
            byName_.emplace(Lower(it->path().filename().string()), it->path());
            // Also first come, first served: if a stem exists as both .ttf and .otf, the one met
            // first is kept.
            byStem_.emplace(Lower(it->path().stem().string()), it->path());
        }
    }
}

std::optional<fs::path> FontRegistry::FindFontFile(const std::string& fileName) {
    Index();
    if (auto it = byName_.find(Lower(fileName)); it != byName_.end()) return it->second;
    // The fallback ignores the extension, so a request for "Dosis-SemiBold.ttf" finds an installed
    // Dosis-SemiBold.otf through the stem "dosis-semibold".
    if (auto it = byStem_.find(Lower(fs::path(fileName).stem().string())); it != byStem_.end())
        return it->second;
    return std::nullopt;
}

bool FontRegistry::RegisterFont(const std::string& name, const std::string& fileName) {
    auto path = FindFontFile(fileName);
    if (!path) {
        platform::Log::Error("font " + fileName + " for \"" + name +
                             "\" is not installed; install the Debian package " + PackageFor(fileName));
        return false;
    }
    registered_[name] = *path;
    // A chain for this name may already have been built without the font, so the cache is cleared.
    // When the file is not found, an earlier registration under the same name is left in place.
    chains_.clear();
    return true;
}

// The empty name means the default font and counts as present, even if none of its files are
// installed.
bool FontRegistry::HasFont(const std::string& name) const {
    return name.empty() || registered_.count(name) > 0;
}

std::vector<FontRegistry::Face> FontRegistry::DefaultChain(bool bold, bool italic) {
    std::vector<Face> chain;
    for (const ChainEntry& e : kDefaultChain) {
        auto regular = FindFontFile(e.regular);
        if (!regular) {
            // The flag is set for every missing file, including those that are not logged, so the
            // name tests run once per file.
            if (!reportedMissing_[e.regular]) {
                reportedMissing_[e.regular] = true;
                // Only the fonts the game's languages need are worth a line; symbol fonts are extras.
                if (std::string(e.regular).find("Symbols") == std::string::npos &&
                    std::string(e.regular).find("Hebrew") == std::string::npos &&
                    std::string(e.regular).find("Devanagari") == std::string::npos &&
                    std::string(e.regular).find("Thai") == std::string::npos)
                    platform::Log::Error(std::string("font ") + e.regular +
                                         " is not installed; install the Debian package " +
                                         PackageFor(e.regular));
            }
            // A missing font is left out and the chain goes on with the next entry, so the result
            // can be shorter than the table, or empty.
            continue;
        }
        Face f;
        f.file = *regular;
        f.index = e.index;
        f.cjk = e.cjk;
        f.cjkRegion = e.cjk ? e.index : 0;
        // A real bold file replaces the regular one. Without it the regular file stays and the
        // rasteriser thickens it.
        if (bold) {
            if (auto b = e.bold ? FindFontFile(e.bold) : std::nullopt)
                f.file = *b;
            else
                f.fakeBold = true;
        }
        if (italic) {
            // The italic file is used only when bold is off, because it would replace the bold
            // file chosen above. Bold italic Noto Sans is therefore NotoSans-Bold.ttf with a
            // synthetic slant.
            if (auto i = (!bold && e.italic) ? FindFontFile(e.italic) : std::nullopt)
                f.file = *i;
            else
                f.fakeItalic = true;
        }
        chain.push_back(f);
    }
    return chain;
}

const std::vector<FontRegistry::Face>& FontRegistry::Chain(const std::string& name, bool bold, bool italic) {
    // The separator precedes the style letters, giving "Dosis|bi" for bold italic and "Dosis|" for
    // plain.
    std::string key = name + (bold ? "|b" : "|") + (italic ? "i" : "");
    if (auto it = chains_.find(key); it != chains_.end()) return it->second;
    std::vector<Face> chain;
    if (auto reg = registered_.find(name); !name.empty() && reg != registered_.end()) {
        Face f;
        f.file = reg->second;
        // A registered name has a single file, so both styles are synthesised for it.
        f.fakeBold = bold;
        f.fakeItalic = italic;
        chain.push_back(f);
    } else if (!name.empty() && !reportedMissing_["name:" + name]) {
        // The prefix keeps font names apart from the file names that DefaultChain records in the
        // same map. The flag outlives chains_.clear(), so each unknown name is warned about once.
        reportedMissing_["name:" + name] = true;
        platform::Log::Warn("font \"" + name + "\" is not registered; using the default font");
    }
    for (Face& f : DefaultChain(bold, italic)) chain.push_back(f);
    // Map nodes do not move, so the returned reference survives later insertions and ends when
    // chains_ is cleared.
    return chains_.emplace(key, std::move(chain)).first->second;
}

}  // namespace gui
