#include "gui/package/UIPackage.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>

#include "gui/package/PackageReader.h"
#include "gui/package/UIObjectFactory.h"
#include "gui/scene/GObject.h"
#include "platform/Log.h"
#include "platform/Paths.h"
#include "platform/Resources.h"

namespace gui {
namespace {
int gLivePackages = 0;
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
    UIPackage* raw = pkg.get();
    reg.emplace(pkg->name(), std::move(pkg));
    return raw;
}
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
    const std::string filePath = std::string(resPath) + "/package";
    auto file = platform::Resources::Find(filePath, {".xml"});
    if (!file) {
        platform::Log::Error("UI: package " + std::string(resPath) + " not found (" + filePath + ".xml)");
        return nullptr;
    }
    UIPackage* pkg = AddPackageFromFolder(file->parent_path(), std::string(resPath));
    if (pkg && pkg->name() != name) {
        platform::Log::Warn("UI: package " + std::string(resPath) + " calls itself '" + pkg->name() + "'");
    }
    return pkg;
}

UIPackage* UIPackage::AddPackageFromFolder(const std::filesystem::path& folder,
                                           const std::string& labelPrefix) {
    std::string error;
    std::shared_ptr<UIPackage> pkg = ReadFolder(folder, labelPrefix, error);
    return Register(std::move(pkg), error);
}

std::shared_ptr<UIPackage> UIPackage::ReadFolder(const std::filesystem::path& folder,
                                                 const std::string& labelPrefix, std::string& error) {
    // package.xml first, then the other files by name, so the item order (and so every error) is the
    // same on every machine.
    std::vector<std::string> extra;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        const std::string fileName = entry.path().filename().string();
        std::error_code fileEc;
        if (fileName == "package.xml" || entry.path().extension() != ".xml" || !entry.is_regular_file(fileEc))
            continue;
        extra.push_back(fileName);
    }
    if (ec) {
        error = labelPrefix + ": cannot list the folder (" + ec.message() + ")";
        return nullptr;
    }
    std::sort(extra.begin(), extra.end());

    auto readOne = [&](const std::string& fileName) -> std::shared_ptr<UIPackage> {
        const std::string label = labelPrefix + "/" + fileName;
        std::ifstream in(folder / fileName, std::ios::binary);
        if (!in) {
            error = label + ": cannot be read";
            return nullptr;
        }
        std::ostringstream text;
        text << in.rdbuf();
        return PackageReader::Parse(text.str(), label, folder, error);
    };

    std::shared_ptr<UIPackage> pkg = readOne("package.xml");
    if (!pkg) return nullptr;
    // Where each item came from, for the error that names both files of a clash.
    std::map<std::string, std::string, std::less<>> origin;
    for (const PackageItem& item : pkg->items())
        origin.emplace(item.name, pkg->fileLabel() + ":" + std::to_string(item.line));
    for (const std::string& fileName : extra) {
        std::shared_ptr<UIPackage> part = readOne(fileName);
        if (!part) return nullptr;
        if (part->name() != pkg->name()) {
            error = part->fileLabel() + ":1: the package is called '" + part->name() + "' here but '" +
                    pkg->name() + "' in " + pkg->fileLabel();
            return nullptr;
        }
        for (const PackageItem& item : part->items()) {
            const std::string here = part->fileLabel() + ":" + std::to_string(item.line);
            auto [it, added] = origin.emplace(item.name, here);
            if (!added) {
                error =
                    here + ": a second item named '" + item.name + "' (the first is in " + it->second + ")";
                return nullptr;
            }
            pkg->AddItem(item);
        }
    }
    return pkg;
}

UIPackage* UIPackage::AddPackageFromText(std::string_view text, const std::string& fileLabel,
                                         const std::filesystem::path& folder) {
    std::string error;
    std::shared_ptr<UIPackage> pkg = PackageReader::Parse(text, fileLabel, folder, error);
    return Register(std::move(pkg), error);
}

void UIPackage::RemovePackage(std::string_view name) {
    auto& reg = Registry();
    auto it = reg.find(name);
    if (it != reg.end()) reg.erase(it);
}

void UIPackage::RemoveAllPackages() {
    Registry().clear();
}

UIPackage* UIPackage::GetByName(std::string_view name) {
    auto& reg = Registry();
    auto it = reg.find(name);
    return it == reg.end() ? nullptr : it->second.get();
}

const PackageItem* UIPackage::GetItem(std::string_view name) const {
    for (const PackageItem& item : items_) {
        if (item.name == name) return &item;
    }
    return nullptr;
}

std::unique_ptr<GObject> UIPackage::CreateObject(std::string_view itemName) const {
    const PackageItem* item = GetItem(itemName);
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
int UIPackage::livePackages() {
    return gLivePackages;
}

}  // namespace gui
