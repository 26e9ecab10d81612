#pragma once
// Builds objects from package descriptions. A component that extends another is built by building
// the base first and applying the derived description over it; gears and transitions are made once
// every level is built, so they see the final values. Game code may register its own class for a
// component item ("ui://Game/_UIGood") with SetExtension.
#include <functional>
#include <memory>
#include <string_view>

namespace gui {

class GObject;
class GComponent;
class UIPackage;
struct PackageItem;

class UIObjectFactory {
  public:
    using Creator = std::function<std::unique_ptr<GComponent>()>;
    static void SetExtension(std::string_view url, Creator creator);
    static void ClearExtensions();
    // Null + one log line when the item cannot be built: it is not a component, or its tree would hold
    // more than 20000 objects. A component that extends or holds itself, directly or through others,
    // is built without the repeat (logged); so is an unknown base. Objects made while a build runs (a
    // list's items) are part of that build's tree.
    static std::unique_ptr<GObject> Create(const UIPackage& package, const PackageItem& item);
};

}  // namespace gui
