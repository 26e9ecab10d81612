#pragma once
// Keeps the live windows in opening order and ticks them. The full window framework (transitions,
// occluder, banner reports, idle notice) grows here; for now it holds the list the automation
// interface reports.
#include <string>
#include <vector>

#include "core/Core.h"

namespace game {

struct WindowInfo {
    std::string pkg;
    std::string name;
    bool showing = false;
};

class WindowManager : public MessageReceiver, public IManager, public ITickable {
  public:
    static inline WindowManager* Instance = nullptr;

    WindowManager();
    ~WindowManager() override;
    void InitMgr() override {}
    void OnUpdate(int elapsedMs) override {}

    const std::vector<WindowInfo>& LiveWindows() const { return windows_; }

  private:
    std::vector<WindowInfo> windows_;
};

}  // namespace game
