#pragma once
// Asks for a store rating: the rating window opens on request, or on its own after six minutes of
// play, until the player has gone to the store from it (remembered across runs).
#include <memory>

#include "core/Core.h"
#include "services/GoodWindow.h"

namespace game {

class ReviewMgr : public MessageReceiver, public IManager, public ITickable {
  public:
    static constexpr const char* kOpenedStoreKey = "_OpenedStore";
    static constexpr int kPlayBeforeAskingMs = 360000;

    void InitMgr() override;
    void OnUpdate(int elapsedMs) override;

    int64_t PlayedMs() const { return playedMs_; }
    bool StoreOpened() const { return storeOpened_; }
    GoodWindow* Window() const { return window_.get(); }

  private:
    int64_t playedMs_ = 0;
    bool storeOpened_ = false;
    std::unique_ptr<GoodWindow> window_;
};

}  // namespace game
