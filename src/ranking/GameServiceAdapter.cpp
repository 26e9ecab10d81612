/*
 * Puts the general SDK interface on top of a local game service that it owns. Calls that report,
 * load or show something check the signed-in state first and do nothing when signed out. Update
 * drives the service each frame and starts the one automatic sign-in. Sign-in and Update share the
 * time-since-startup clock, while scores are stamped and loaded with local time.
 */
#include "ranking/GameServiceAdapter.h"

#include "platform/Log.h"
#include "platform/Time.h"
#include "ranking/GameServiceScreens.h"
#include "ranking/GameServicesHolder.h"

namespace game {

namespace {

int64_t LocalNow() {
    return static_cast<int64_t>(platform::Time::LocalNowSeconds());
}

}  // namespace

// The service must not be null: the screens are built on a reference to it. Members are built in
// declaration order and destroyed in reverse, so service_ has to stay declared before screens_.
GameServiceAdapter::GameServiceAdapter(std::unique_ptr<LocalGameService> service)
    : service_(std::move(service)),
      screens_(std::make_unique<GameServiceScreens>(*service_)),
      startedAt_(platform::Time::realtimeSinceStartup()) {}

GameServiceAdapter::~GameServiceAdapter() {
    // Unregisters only itself; if another SDK has been installed since, that one stays.
    if (&GameServicesHolder::Sdk() == this) GameServicesHolder::SetSdk(nullptr);
}

void GameServiceAdapter::Update() {
    const double now = platform::Time::realtimeSinceStartup();
    if (!silentTried_ && now - startedAt_ >= kSilentSignInDelaySec) {
        // Set before the attempt, so a failed silent sign-in is not repeated every frame.
        silentTried_ = true;
        Login_JinMo(nullptr);
    }
    service_->Update(now);
}

void GameServiceAdapter::OnApplicationQuit() {
    if (service_->Loaded() || service_->SignedIn()) service_->Flush();
}

// Already signed in, the callback runs before this returns. While another sign-in is running, the
// new callback is dropped and never called, so callers must not wait on it.
void GameServiceAdapter::SignIn(BoolCallback callback) {
    if (service_->SignedIn()) {
        if (callback) callback(true);
        return;
    }
    if (signingIn_) return;  // the running sign-in answers its own caller only
    // Set before the call, so the flag still ends up false if the service answers at once.
    signingIn_ = true;
    service_->BeginSignIn(platform::Time::realtimeSinceStartup(), [this, callback](bool ok) {
        signingIn_ = false;
        // A platform would place its sign-in pop-ups at the top of the screen here; ours has none.
        if (callback) callback(ok);
    });
}

// True means the request was accepted, not that the player is signed in; the outcome comes through
// the callback.
bool GameServiceAdapter::Login_Zhudong(BoolCallback callback) {
    SignIn(std::move(callback));
    return true;
}

bool GameServiceAdapter::Login_JinMo(BoolCallback callback) {
    SignIn(std::move(callback));
    return true;
}

bool GameServiceAdapter::Logout() {
    if (service_->SignedIn()) service_->SignOut();
    return true;
}

bool GameServiceAdapter::IsAuthenticated() {
    return service_->SignedIn();
}

void GameServiceAdapter::SetAchievement(const std::string& id, float progress) {
    if (service_->SignedIn()) service_->SetAchievementProgress(id, progress);
}

void GameServiceAdapter::SetAchievementStep(const std::string& id, int steps) {
    if (service_->SignedIn()) service_->IncrementAchievement(id, steps);
}

void GameServiceAdapter::ReportScore(int64_t score, const std::string& leaderboardId) {
    if (service_->SignedIn()) service_->SubmitScore(leaderboardId, score, LocalNow());
}

// Signed out, the callback is not run at all, not even with an empty page.
void GameServiceAdapter::LoadScores(const std::string& leaderboardId, StartKind start, TimeSpan span,
                                    ScorePageCallback callback) {
    if (!service_->SignedIn()) return;
    service_->LoadScores(leaderboardId, start, span, LocalGameService::kPageRows, LocalNow(),
                         std::move(callback));
}

// Answers before returning, and only the local player's id is known. Other ids are left out, so
// the result can be shorter than the request and must not be matched by position: asking for a
// stranger and the player gives one profile.
void GameServiceAdapter::LoadUsers(const std::vector<std::string>& userIds, ProfilesCallback callback) {
    if (!service_->SignedIn() || !callback) return;
    std::vector<UserProfile> found;
    for (const std::string& id : userIds)
        if (id == LocalGameService::kPlayerId) found.push_back({id, UserName(), {}});
    callback(found);
}

void GameServiceAdapter::LoadMoreScores(const std::string& pageToken, int rows, ScorePageCallback callback) {
    if (!service_->SignedIn()) return;
    service_->LoadMoreScores(pageToken, rows, LocalNow(), std::move(callback));
}

void GameServiceAdapter::ShowAchievements() {
    if (service_->SignedIn()) screens_->ShowAchievements();
}

void GameServiceAdapter::ShowLeaderboards() {
    if (service_->SignedIn()) screens_->ShowLeaderboards();
}

// Empty while signed out, as is the user id.
std::string GameServiceAdapter::UserName() {
    return service_->SignedIn() ? "Player" : "";
}

std::string GameServiceAdapter::UserId() {
    return service_->SignedIn() ? LocalGameService::kPlayerId : "";
}

}  // namespace game
