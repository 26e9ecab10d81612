#pragma once
// The game-service interface. Every operation does nothing by default: sign-in answers true (without
// calling back), queries answer nothing. GameServiceAdapter is the one that talks to a service.
#include <cstdint>
#include <string>
#include <vector>

#include "ranking/RankTypes.h"

namespace game {

class UserSDK {
  public:
    virtual ~UserSDK() = default;
    // Interactive sign-in.
    virtual bool Login_Zhudong(BoolCallback callback) { return true; }
    // Silent sign-in.
    virtual bool Login_JinMo(BoolCallback callback) { return true; }
    virtual bool Logout() { return true; }
    virtual bool IsAuthenticated() { return true; }
    virtual bool IsConnected() { return true; }
    virtual void SetAchievement(const std::string& id, float progress) {}
    virtual void SetAchievementStep(const std::string& id, int steps) {}
    virtual void ReportScore(int64_t score, const std::string& leaderboardId) {}
    virtual void LoadScores(const std::string& leaderboardId, StartKind start, TimeSpan span,
                            ScorePageCallback callback) {}
    virtual void LoadUsers(const std::vector<std::string>& userIds, ProfilesCallback callback) {}
    virtual void LoadMoreScores(const std::string& pageToken, int rows, ScorePageCallback callback) {}
    virtual void ShowAchievements() {}
    virtual void ShowLeaderboards() {}
    virtual std::string UserName() { return {}; }
    virtual std::string UserId() { return {}; }
};

}  // namespace game
