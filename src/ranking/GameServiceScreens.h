/*
 * Declares two windows that read one LocalGameService by reference, and the object that creates
 * and owns them. The service must outlive all three, since none of them owns it.
 */
#pragma once
// The local game service's own screens, drawn by the game: its leaderboards (best scores of all
// time of each mode) and its achievements (the ten badges with their steps).
#include <memory>
#include <vector>

#include "ranking/LocalGameService.h"
#include "ui/window/WindowBase.h"

namespace game {

class GsBoardWnd : public WindowBase {
  public:
    explicit GsBoardWnd(LocalGameService& service, std::function<void()> openAchievements);
    ~GsBoardWnd() override;
    std::string PkgName() const override { return "Game"; }
    std::string WndName() const override { return "GsBoardWnd"; }
    uint8_t GetBannerMode() override { return 0; }
    bool OnOpen() override;
    bool OnShown() override;
    bool OnClose() override;
    void RefreshTexts() override;

    // 0 hexa, 1 dice.
    void ShowBoard(int board);
    // The page fetched by the last ShowBoard; the next call replaces its content under the same
    // reference.
    const ScorePage& Shown() const { return page_; }

  private:
    void RenderItem(int index, gui::GObject* item);

    LocalGameService& service_;
    // May be empty, in which case the achievements button does nothing.
    std::function<void()> openAchievements_;
    UiRef<gui::GList> list_;
    // Survives closing, so the window opens again on the same tab.
    int board_ = 0;
    // The window's own copy of the rows, which RenderItem indexes; it changes only in ShowBoard.
    ScorePage page_;
    std::vector<gui::Connection> connections_;
};

class GsAchieveWnd : public WindowBase {
  public:
    explicit GsAchieveWnd(LocalGameService& service);
    ~GsAchieveWnd() override;
    std::string PkgName() const override { return "Game"; }
    std::string WndName() const override { return "GsAchieveWnd"; }
    uint8_t GetBannerMode() override { return 0; }
    bool OnOpen() override;
    bool OnShown() override;
    bool OnClose() override;
    void RefreshTexts() override;

  private:
    void RenderItem(int index, gui::GObject* item);

    LocalGameService& service_;
    UiRef<gui::GList> list_;
    std::vector<gui::Connection> connections_;
};

class GameServiceScreens {
  public:
    explicit GameServiceScreens(LocalGameService& service);
    ~GameServiceScreens();
    void ShowLeaderboards();
    void ShowAchievements();
    // Null until ShowLeaderboards has run once; the pointer stays owned by this object.
    GsBoardWnd* Boards() const { return boards_.get(); }
    // Null until ShowAchievements has run once, which the leaderboard's button can also cause.
    GsAchieveWnd* Achievements() const { return achievements_.get(); }

  private:
    LocalGameService& service_;
    std::unique_ptr<GsBoardWnd> boards_;
    std::unique_ptr<GsAchieveWnd> achievements_;
};

}  // namespace game
