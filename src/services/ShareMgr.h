#pragma once
// Sharing the game (the clipboard text and the share window) and following its video channel;
// each counts toward its task, whatever the player does in the host afterwards.
#include <memory>
#include <string>
#include <string_view>

#include "core/Core.h"
#include "services/ShareFriendWindow.h"

namespace game {

class ShareMgr : public MessageReceiver, public IManager {
  public:
    // The video channel is a setting.
    static constexpr const char* kChannelKey = "_YoutubeChannel";
    static constexpr const char* kDefaultChannel = "UCmergeduo_game";

    void InitMgr() override;

    ShareFriendWindow* Window() const { return window_.get(); }

  private:
    std::unique_ptr<ShareFriendWindow> window_;
};

}  // namespace game
