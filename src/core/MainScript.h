#pragma once
// The boot component the engine creates first: fixes the screen, registers the game font, boots
// the managers, and receives the screen size from the host.
#include <memory>
#include <string>

#include "core/BootObject.h"
#include "platform/Platform.h"

namespace game {

class MainScript : public platform::Behaviour {
  public:
    static inline MainScript* iinst = nullptr;

    MainScript(platform::GameObject& owner, ManagerCatalog catalog);
    ~MainScript() override;

    // Host call "main"/"GameMain": "width,height,topInset" in pixels.
    void GameMain(const std::string& value);
    static void GameMain(int width, int height, int topInset);
    static void SetScreen(int width, int height, int topInset);

    void OnApplicationFocus(bool focused) override;

    BootObject* _Root() const { return root_.get(); }

  private:
    std::unique_ptr<BootObject> root_;
};

}  // namespace game
