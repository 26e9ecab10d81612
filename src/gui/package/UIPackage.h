#pragma once
// Loaded UI packages by name, and objects created from their components. A package is loaded
// from the folder res/UI/<Name>/ (file package.xml, described in res/UI/README.md); loading one
// that is loaded already returns it. Objects keep their package's data alive, so removing a package
// while its windows live only stops new objects from being made.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "gui/package/PackageItem.h"

namespace gui {

class GObject;

class UIPackage : public std::enable_shared_from_this<UIPackage> {
  public:
    UIPackage(std::string name, std::string fileLabel, std::filesystem::path folder);
    ~UIPackage();
    UIPackage(const UIPackage&) = delete;
    UIPackage& operator=(const UIPackage&) = delete;

    // "UI/Game": the package in res/UI/Game/package.xml together with every other *.xml file of that
    // folder (see ReadFolder). A bad file is one log line naming its file and line and is left out;
    // null (logged once, however often it is asked for) when no file of the package can be used.
    static UIPackage* AddPackage(std::string_view resPath);
    // Reads package.xml of `folder`, then the folder's other *.xml files sorted by name; each is a
    // <package> of the same name whose items join the package. A file that cannot be read or parsed,
    // names another package or repeats an item name already read is left out whole, with one line in
    // `problems` ("<label>:<line>: ..."). Without a usable package.xml the package takes the folder's
    // name. Null when the folder cannot be listed or no file of it is usable. Not registered;
    // `labelPrefix` ("UI/Game") names the files.
    // ReadFolder, then registered (a package of that name loaded already is returned instead).
    static UIPackage* AddPackageFromFolder(const std::filesystem::path& folder,
                                           const std::string& labelPrefix);
    static std::shared_ptr<UIPackage> ReadFolder(const std::filesystem::path& folder,
                                                 const std::string& labelPrefix,
                                                 std::vector<std::string>& problems);
    // A package from text (tests, tools); `fileLabel` names it in error messages, images are looked
    // up in `folder`.
    static UIPackage* AddPackageFromText(std::string_view text, const std::string& fileLabel,
                                         const std::filesystem::path& folder);
    static void RemovePackage(std::string_view name);
    static void RemoveAllPackages();
    static UIPackage* GetByName(std::string_view name);

    // Null + one log line when the package or component does not exist.
    static std::unique_ptr<GObject> CreateObject(std::string_view packageName, std::string_view itemName);
    static std::unique_ptr<GObject> CreateObjectFromURL(std::string_view url);
    static std::string GetItemURL(std::string_view packageName, std::string_view itemName);
    // "ui://Package/Item"; null + one log line for an unknown package or item.
    static const PackageItem* GetItemByURL(std::string_view url);
    // Splits "ui://Package/Item"; false when the text is not such an address.
    static bool SplitURL(std::string_view url, std::string_view& package, std::string_view& item);

    static int loadedPackages();  // in the registry
    static int livePackages();    // alive (loaded or kept by objects)

    const std::string& name() const { return name_; }
    const std::string& fileLabel() const { return fileLabel_; }
    const std::filesystem::path& folder() const { return folder_; }
    const PackageItem* GetItem(std::string_view name) const;
    const std::vector<PackageItem>& items() const { return items_; }
    std::unique_ptr<GObject> CreateObject(std::string_view itemName) const;

    void AddItem(PackageItem item) { items_.push_back(std::move(item)); }

  private:
    std::string name_;
    std::string fileLabel_;
    std::filesystem::path folder_;
    std::vector<PackageItem> items_;
};

}  // namespace gui
