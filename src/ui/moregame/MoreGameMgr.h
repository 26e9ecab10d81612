#pragma once
// Cross-promotion: the publisher's other games. The list and the icons come from a configured
// server in the background, only once the player is past the first hours and only between plays;
// the known games are kept in "MoreGameKey". Installing a promoted game that was clicked earns the
// download task, and installs are reported to the publisher's report address.
//
// The addresses are settings ("_MoreGameURL": the folder holding "cfg/GetGameCount.json",
// "cfg/more_game.json" and "icon_ms/"; "_MatrixReportURL": the report server). An unset address, or
// one that is not https, turns that part off.
#include <memory>
#include <string>
#include <vector>

#include "core/Core.h"
#include "ui/moregame/MoreGame.h"
#include "ui/moregame/MoreGameWnd2.h"

namespace game {

class MoreGameMgr : public MessageReceiver, public IManager, public ITickable {
  public:
    static constexpr const char* kSavedKey = "MoreGameKey";
    static constexpr const char* kNewUsersKey = "_Matrix_daily_new_user";
    static constexpr const char* kServerKey = "_MoreGameURL";
    static constexpr const char* kReportKey = "_MatrixReportURL";
    static constexpr const char* kCountFile = "cfg/GetGameCount.json";
    static constexpr const char* kListFile = "cfg/more_game.json";
    static constexpr const char* kIconFolder = "icon_ms/";
    static constexpr const char* kReportPath = "/index.php/api/matrix_game/index";
    static constexpr int64_t kMinFreeDisk = 50;

    // Ids of the games with an icon, not this one, in list order; whether there is any.
    static inline std::vector<int> Ready;
    static inline bool HasGames = false;

    MoreGameMgr();
    ~MoreGameMgr() override;

    void InitMgr() override;
    void OnUpdate(int elapsedMs) override;

    // Every known game, in download order.
    static std::vector<MoreGame>& Games() { return games_; }
    static MoreGame* Find(int id);
    static void RefreshReady();
    static void Save();

    void MergeGame(const MoreGame& record);
    void DownloadNextIcon(int index);
    // Adds n new installs to the stored count and reports the total (one report at a time; an "Ok"
    // takes off what that report carried).
    void ReportInstalls(int n);

    MoreGameWnd2* Window() const { return window_.get(); }
    bool Reporting() const { return reporting_; }
    static void ResetForTests();

  private:
    void Start();
    void OnCount(const std::string& text);
    void OnList(const std::string& text);
    void RewardInstalls();
    std::string ServerUrl() const;
    std::string ReportUrl() const;

    static inline std::vector<MoreGame> games_;
    std::unique_ptr<MoreGameWnd2> window_;
    std::string sign_;
    int64_t freeDisk_ = 0;
    bool firstTick_ = true;
    bool started_ = false;
    bool iconPending_ = false;
    int iconCursor_ = 0;
    bool reporting_ = false;
    // Answers that arrive after this manager is gone are dropped.
    std::shared_ptr<MoreGameMgr*> self_;
};

}  // namespace game
