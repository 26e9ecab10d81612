#pragma once
// The rank window: the player's best scores of both modes, today, this week or this month, one tab
// each. Its rows come from the rank manager's pages, which it asks for with GetPhbInfo and keeps
// following while it is open.
#include <memory>
#include <vector>

#include "ranking/RankTypes.h"
#include "ui/window/WindowBase.h"

namespace game {

class RankManager;

class RankWnd : public WindowBase {
  public:
    static constexpr int kTabs = 3;

    explicit RankWnd(RankManager& manager);
    ~RankWnd() override;

    std::string PkgName() const override { return "Game"; }
    std::string WndName() const override { return "RankWnd"; }
    uint8_t GetBannerMode() override { return 0; }
    bool FollowsTheme() override { return true; }
    bool UseBatching() override { return false; }

    bool OnOpen() override;
    bool OnShown() override;
    bool OnClose() override;
    void RefreshTexts() override;

    struct Row {
        bool dice = false;
        LeaderboardEntry entry;
    };
    const std::vector<Row>& Rows() const { return rows_; }
    int Tab() const { return tab_; }

  private:
    void ShowTab(int tab);
    void Rebuild();
    void RenderItem(int index, gui::GObject* item);

    RankManager& manager_;
    UiRef<gui::GList> list_;
    UiRef<gui::GObject> empty_;
    gui::Controller* status_ = nullptr;
    int tab_ = 0;
    // Per board (dice, hexa): the rows of the page shown.
    std::vector<LeaderboardEntry> pages_[2];
    std::vector<Row> rows_;
    std::vector<gui::Connection> connections_;
    std::shared_ptr<int> generation_ = std::make_shared<int>(0);
};

}  // namespace game
