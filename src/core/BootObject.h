#pragma once
// Installs the per-frame services on the boot component's engine object, then the application root.
#include <memory>

#include "core/AppRoot.h"
#include "platform/Platform.h"

namespace game {

class BootObject {
  public:
    explicit BootObject(ManagerCatalog catalog) : catalog_(std::move(catalog)) {}
    void Init(platform::GameObject& gameObject);
    AppRoot* root() const { return root_.get(); }

  private:
    ManagerCatalog catalog_;
    std::unique_ptr<AppRoot> root_;
};

}  // namespace game
