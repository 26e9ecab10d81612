#pragma once
// The UserSDK over the local game service, an engine component on its own object. It keeps one
// sign-in at a time, tries a silent sign-in 2 s after it starts, and passes reports on only while
// the player is signed in.
#include <memory>

#include "platform/Behaviour.h"
#include "ranking/LocalGameService.h"
#include "ranking/UserSDK.h"

namespace game {

class GameServiceScreens;

class GameServiceAdapter : public platform::Behaviour, public UserSDK {
  public:
    static constexpr double kSilentSignInDelaySec = 2.0;

    explicit GameServiceAdapter(std::unique_ptr<LocalGameService> service);
    ~GameServiceAdapter() override;

    void Update() override;
    void OnApplicationQuit() override;

    bool Login_Zhudong(BoolCallback callback) override;
    bool Login_JinMo(BoolCallback callback) override;
    bool Logout() override;
    bool IsAuthenticated() override;
    void SetAchievement(const std::string& id, float progress) override;
    void SetAchievementStep(const std::string& id, int steps) override;
    void ReportScore(int64_t score, const std::string& leaderboardId) override;
    void LoadScores(const std::string& leaderboardId, StartKind start, TimeSpan span,
                    ScorePageCallback callback) override;
    void LoadUsers(const std::vector<std::string>& userIds, ProfilesCallback callback) override;
    void LoadMoreScores(const std::string& pageToken, int rows, ScorePageCallback callback) override;
    void ShowAchievements() override;
    void ShowLeaderboards() override;
    std::string UserName() override;
    std::string UserId() override;

    bool SignInInProgress() const { return signingIn_; }
    LocalGameService& Service() { return *service_; }

  private:
    void SignIn(BoolCallback callback);

    std::unique_ptr<LocalGameService> service_;
    std::unique_ptr<GameServiceScreens> screens_;
    double startedAt_ = 0;
    bool silentTried_ = false;
    bool signingIn_ = false;
};

}  // namespace game
