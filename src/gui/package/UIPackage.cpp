#include "gui/package/UIPackage.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "gui/package/PackageReader.h"
#include "gui/package/UIObjectFactory.h"
#include "gui/scene/GObject.h"
#include "platform/Log.h"
#include "platform/Paths.h"
#include "platform/Resources.h"

namespace gui {
namespace {
// Counts UIPackage objects in existence, registered or not; the constructor and destructor keep it
// in step.
int gLivePackages = 0;
// Allocated once and not destroyed at exit, so packages are not torn down among other statics.
// std::less<> allows lookup by string_view without building a string.
std::map<std::string, std::shared_ptr<UIPackage>, std::less<>>& Registry() {
    static auto* registry = new std::map<std::string, std::shared_ptr<UIPackage>, std::less<>>();
    return *registry;
}
// A package of a name already loaded leaves the loaded one in place. Null, with the reason logged,
// when the package could not be read.
UIPackage* Register(std::shared_ptr<UIPackage> pkg, const std::string& error) {
    if (!pkg) {
        platform::Log::Error("UI: " + error);
        return nullptr;
    }
    auto& reg = Registry();
    auto it = reg.find(pkg->name());
    if (it != reg.end()) return it->second.get();
    // Taken before the move, which leaves pkg empty.
    UIPackage* raw = pkg.get();
    reg.emplace(pkg->name(), std::move(pkg));
    return raw;
}
// Resource paths whose load failed or is still under way. Removing packages empties it, so those
// paths are tried again.
std::set<std::string, std::less<>>& FailedPaths() {
    static auto* failed = new std::set<std::string, std::less<>>();
    return *failed;
}
// The whole text is the key, so two missing items in one package give one line each. What was seen
// is kept for the life of the process, even when packages are removed.
void WarnOnce(const std::string& text) {
    static std::map<std::string, bool, std::less<>> seen;
    if (seen.emplace(text, true).second) platform::Log::Warn(text);
}
}  // namespace

UIPackage::UIPackage(std::string name, std::string fileLabel, std::filesystem::path folder)
    : name_(std::move(name)), fileLabel_(std::move(fileLabel)), folder_(std::move(folder)) {
    ++gLivePackages;
}

UIPackage::~UIPackage() {
    --gLivePackages;
}

UIPackage* UIPackage::AddPackage(std::string_view resPath) {
    // The package name is the folder name: "UI/Game" -> "Game".
    const size_t slash = resPath.find_last_of('/');
    const std::string_view name = slash == std::string_view::npos ? resPath : resPath.substr(slash + 1);
    if (UIPackage* loaded = GetByName(name)) return loaded;
    // A package that could not be read was logged then; every window that asks again is not.
    if (!FailedPaths().emplace(resPath).second) return nullptr;
    const std::string filePath = std::string(resPath) + "/package";
    // Serves to locate the folder: package.xml must exist here, though ReadFolder copes if its
    // content is bad.
    auto file = platform::Resources::Find(filePath, {".xml"});
    if (!file) {
        platform::Log::Error("UI: package " + std::string(resPath) + " not found (" + filePath + ".xml)");
        return nullptr;
    }
    UIPackage* pkg = AddPackageFromFolder(file->parent_path(), std::string(resPath));
    // The path was marked as failed before the attempt, so success has to take the mark back.
    // Otherwise a later call that misses the name lookup would return null for a good package.
    if (pkg) FailedPaths().erase(FailedPaths().find(resPath));
    // A mismatch is only warned about. The package stays registered under its own name, and that
    // is the one addresses must use.
    if (pkg && pkg->name() != name) {
        platform::Log::Warn("UI: package " + std::string(resPath) + " calls itself '" + pkg->name() + "'");
    }
    return pkg;
}

UIPackage* UIPackage::AddPackageFromFolder(const std::filesystem::path& folder,
                                           const std::string& labelPrefix) {
    std::vector<std::string> problems;
    std::shared_ptr<UIPackage> pkg = ReadFolder(folder, labelPrefix, problems);
    // One line per bad file; the package keeps what its other files hold.
    for (size_t i = 0; i + (pkg ? 0 : 1) < problems.size(); ++i) platform::Log::Error("UI: " + problems[i]);
    // Without a package, Register logs the last problem, so the loop above stops one short. With
    // three problems and no package it logs two and Register the third; with a package it logs all
    // three and Register none.
    return Register(std::move(pkg), problems.empty() ? std::string() : problems.back());
}

// Merges the folder's files into one unregistered package. Null means the folder could not be
// listed or no file was accepted; problems may hold entries even when a package is returned.
std::shared_ptr<UIPackage> UIPackage::ReadFolder(const std::filesystem::path& folder,
                                                 const std::string& labelPrefix,
                                                 std::vector<std::string>& problems) {
    // package.xml first, then the other files by name, so the item order (and so every error) is the
    // same on every machine.
    std::vector<std::string> extra;
    // With an error code, a folder that cannot be opened gives an empty loop instead of an
    // exception, and the check after it reports the reason.
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        const std::string fileName = entry.path().filename().string();
        // Kept apart from ec so that one entry whose type cannot be read is skipped without
        // failing the whole folder.
        std::error_code fileEc;
        if (fileName == "package.xml" || entry.path().extension() != ".xml" || !entry.is_regular_file(fileEc))
            continue;
        extra.push_back(fileName);
    }
    if (ec) {
        problems.push_back(labelPrefix + ": cannot list the folder (" + ec.message() + ")");
        return nullptr;
    }
    std::sort(extra.begin(), extra.end());

    auto readOne = [&](const std::string& fileName) -> std::shared_ptr<UIPackage> {
        const std::string label = labelPrefix + "/" + fileName;
        std::ifstream in(folder / fileName, std::ios::binary);
        if (!in) {
            problems.push_back(label + ": cannot be read");
            return nullptr;
        }
        std::ostringstream text;
        text << in.rdbuf();
        std::string error;
        std::shared_ptr<UIPackage> part = PackageReader::Parse(text.str(), label, folder, error);
        if (!part) problems.push_back(error);
        return part;
    };

    // A bad package.xml is left out like any other file: the package is then named after its folder.
    std::shared_ptr<UIPackage> pkg = readOne("package.xml");
    // Remembered now because pkg is about to be replaced by an empty package, after which the two
    // cases look alike.
    const bool mainRead = pkg != nullptr;
    if (!pkg)
        pkg = std::make_shared<UIPackage>(folder.filename().string(), labelPrefix + "/package.xml", folder);
    // Where each item came from, for the error that names both files of a clash.
    std::map<std::string, std::string, std::less<>> origin;
    for (const PackageItem& item : pkg->items())
        origin.emplace(item.name, pkg->fileLabel() + ":" + std::to_string(item.line));
    // A file that parses but is left out does not count. With a bad package.xml in folder Game and
    // one other file calling itself Shop, this stays false and the result is null.
    bool anyRead = mainRead;
    for (const std::string& fileName : extra) {
        std::shared_ptr<UIPackage> part = readOne(fileName);
        if (!part) continue;
        if (part->name() != pkg->name()) {
            problems.push_back(part->fileLabel() + ":1: the package is called '" + part->name() +
                               "' here but '" + pkg->name() + "' in " +
                               (mainRead ? pkg->fileLabel() : "its folder name") + "; the file is left out");
            continue;
        }
        // A clash leaves the whole file out: half a file's windows would be worse than none.
        std::string clash;
        // The whole file is checked before anything is added, so a clash on its last item leaves
        // nothing to undo.
        for (const PackageItem& item : part->items()) {
            auto it = origin.find(item.name);
            if (it != origin.end()) {
                clash = part->fileLabel() + ":" + std::to_string(item.line) + ": a second item named '" +
                        item.name + "' (the first is in " + it->second + "); the file is left out";
                break;
            }
        }
        if (!clash.empty()) {
            problems.push_back(clash);
            continue;
        }
        for (const PackageItem& item : part->items()) {
            // Recorded so that files later in the order are checked against this one too.
            origin.emplace(item.name, part->fileLabel() + ":" + std::to_string(item.line));
            pkg->AddItem(item);
        }
        anyRead = true;
    }
    if (!anyRead) return nullptr;
    return pkg;
}

// Does not touch FailedPaths, so bad text is parsed and logged again on each call.
UIPackage* UIPackage::AddPackageFromText(std::string_view text, const std::string& fileLabel,
                                         const std::filesystem::path& folder) {
    std::string error;
    std::shared_ptr<UIPackage> pkg = PackageReader::Parse(text, fileLabel, folder, error);
    return Register(std::move(pkg), error);
}

// An unknown name removes nothing but still clears the failed paths, all of them and not just this
// package's.
void UIPackage::RemovePackage(std::string_view name) {
    FailedPaths().clear();
    auto& reg = Registry();
    auto it = reg.find(name);
    if (it != reg.end()) reg.erase(it);
}

void UIPackage::RemoveAllPackages() {
    FailedPaths().clear();
    Registry().clear();
}

UIPackage* UIPackage::GetByName(std::string_view name) {
    auto& reg = Registry();
    auto it = reg.find(name);
    return it == reg.end() ? nullptr : it->second.get();
}

// A linear search in item order: the first match wins, and the pointer refers to the package's own
// item.
const PackageItem* UIPackage::GetItem(std::string_view name) const {
    for (const PackageItem& item : items_) {
        if (item.name == name) return &item;
    }
    return nullptr;
}

std::unique_ptr<GObject> UIPackage::CreateObject(std::string_view itemName) const {
    const PackageItem* item = GetItem(itemName);
    // An item of another kind gets the same warning as a missing one.
    if (!item || item->kind != PackageItemKind::Component) {
        WarnOnce("UI: package '" + name_ + "' has no component '" + std::string(itemName) + "'");
        return nullptr;
    }
    return UIObjectFactory::Create(*this, *item);
}

std::unique_ptr<GObject> UIPackage::CreateObject(std::string_view packageName, std::string_view itemName) {
    UIPackage* pkg = GetByName(packageName);
    if (!pkg) {
        WarnOnce("UI: package '" + std::string(packageName) + "' is not loaded (creating " +
                 std::string(itemName) + ")");
        return nullptr;
    }
    return pkg->CreateObject(itemName);
}

std::unique_ptr<GObject> UIPackage::CreateObjectFromURL(std::string_view url) {
    std::string_view pkg, item;
    if (!SplitURL(url, pkg, item)) {
        WarnOnce("UI: \"" + std::string(url) + "\" is not a ui://Package/Item address");
        return nullptr;
    }
    return CreateObject(pkg, item);
}

std::string UIPackage::GetItemURL(std::string_view packageName, std::string_view itemName) {
    return "ui://" + std::string(packageName) + "/" + std::string(itemName);
}

bool UIPackage::SplitURL(std::string_view url, std::string_view& package, std::string_view& item) {
    if (!url.starts_with("ui://")) return false;
    url.remove_prefix(5);
    const size_t slash = url.find('/');
    if (slash == std::string_view::npos || slash == 0 || slash + 1 >= url.size()) return false;
    package = url.substr(0, slash);
    item = url.substr(slash + 1);
    return true;
}

// Returns items of every kind, where CreateObject accepts components only.
const PackageItem* UIPackage::GetItemByURL(std::string_view url) {
    std::string_view pkgName, itemName;
    if (!SplitURL(url, pkgName, itemName)) {
        WarnOnce("UI: \"" + std::string(url) + "\" is not a ui://Package/Item address");
        return nullptr;
    }
    UIPackage* pkg = GetByName(pkgName);
    if (!pkg) {
        WarnOnce("UI: package '" + std::string(pkgName) + "' is not loaded (" + std::string(url) + ")");
        return nullptr;
    }
    const PackageItem* item = pkg->GetItem(itemName);
    if (!item)
        WarnOnce("UI: package '" + std::string(pkgName) + "' has no item '" + std::string(itemName) + "'");
    return item;
}

int UIPackage::loadedPackages() {
    return static_cast<int>(Registry().size());
}
// Higher than loadedPackages() while something still holds a package the registry has dropped or
// never took.
int UIPackage::livePackages() {
    return gLivePackages;
}

}  // namespace gui
