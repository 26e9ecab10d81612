#pragma once
// The more-games window: the promoted games not installed yet (one per group), each a tap away from
// its store page, the count of installed ones as a link to the tasks, the video channel and the
// publisher's store page.
#include <memory>
#include <string>
#include <vector>

#include "core/Core.h"
#include "ui/moregame/MoreGame.h"
#include "ui/window/WindowBase.h"

namespace game {

class MoreGameWnd2 : public WindowBase {
  public:
    // Ids of the games the window offers; promoted games already installed; the store link's suffix.
    static inline std::vector<int> Shown;
    static inline int InstalledCount = 0;
    static inline std::string Referrer;

    MoreGameWnd2();
    ~MoreGameWnd2() override;

    std::string PkgName() const override { return "UtilsPkg"; }
    std::string WndName() const override { return "MoreGameWnd2"; }
    uint8_t GetBannerMode() override { return 0; }
    bool UseBatching() override { return true; }
    bool FollowsTheme() override { return true; }

    bool OnOpen() override;
    bool OnClose() override;
    void RefreshTexts() override;
    // Installed games, the offer, the count line and the list.
    void Init();
    void SetCloseCallback(MsgCallbackBool callback) { closeCallback_ = std::move(callback); }

    // Counts installed promoted games (rewarding clicked ones) and picks the offer, one game a group.
    static void RefreshInstalled();
    static std::string MakeReferrer(const std::string& packageName);

    // The game shown at list position i (null when there is none).
    MoreGame* GameAt(int index) const;

  private:
    // "Installed n/m", the link to the tasks.
    void ShowCount();
    void RenderItem(int index, gui::GObject* item);
    void OnItemClicked(gui::GObject* item);

    std::vector<int> order_;
    UiRef<gui::GList> list_;
    UiRef<gui::GObject> desc_;
    MsgCallbackBool closeCallback_;
    bool goToTasks_ = false;
    std::vector<gui::Connection> connections_;
};

}  // namespace game
