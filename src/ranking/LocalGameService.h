#pragma once
// The game service on this machine: one local player, scores (with the time of each report) and
// achievement steps kept in an SQLite file of their own. The file is read and written on a thread
// of its own; the main thread works on a copy in memory and gets its answers at the next Update.
// Sign-in always works offline; how long it takes and whether it is refused are settings, so the
// paths of a slow or refused sign-in can be tried.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ranking/RankTypes.h"

namespace game {

class LocalGameService {
  public:
    struct Achievement {
        std::string id;
        std::string name;    // the text key shown on the achievement screen
        int totalSteps = 1;  // steps that unlock it
        int steps = 0;
        bool unlocked = false;  // set outright (a progress of 100)
        bool Done() const { return unlocked || steps >= totalSteps; }
    };
    struct Score {
        std::string_view board;  // the service keeps the name: a report allocates nothing
        int64_t value = 0;
        int64_t time = 0;  // local seconds since 1970-01-01 local
    };

    static constexpr const char* kPlayerId = "local-player";
    static constexpr int kPageRows = 30;

    // The file is read on the service's thread from the first sign-in, report or query on;
    // definitions are the achievements it knows.
    LocalGameService(std::filesystem::path file, std::vector<Achievement> definitions);
    // Writes what is still queued, then stops the thread.
    ~LocalGameService();
    LocalGameService(const LocalGameService&) = delete;
    LocalGameService& operator=(const LocalGameService&) = delete;

    void SetSignIn(int delayMs, bool refuse);

    // Main thread, each frame: ends a sign-in whose time has come, answers queries.
    void Update(double nowSec);

    // Starts a sign-in answered after the delay (false when refused). One at a time: a second call
    // while one runs is ignored and its callback never called.
    void BeginSignIn(double nowSec, BoolCallback done);
    bool SigningIn() const;
    bool SignedIn() const;
    void SignOut();
    int SignInsStarted() const;

    void SubmitScore(const std::string& board, int64_t value, int64_t localTime);
    void IncrementAchievement(const std::string& id, int steps);
    // A progress of 100 or more unlocks it.
    void SetAchievementProgress(const std::string& id, float progress);

    // Answered at a later Update, once the file has been read. The page token of an answer asks for
    // its neighbour through LoadMoreScores.
    void LoadScores(const std::string& board, StartKind start, TimeSpan span, int rows, int64_t nowLocal,
                    ScorePageCallback callback);
    void LoadMoreScores(const std::string& token, int rows, int64_t nowLocal, ScorePageCallback callback);

    // At once, from memory (the service's own screens).
    ScorePage Page(const std::string& board, TimeSpan span, int offset, int rows, int64_t nowLocal) const;
    const std::vector<Achievement>& Achievements() const;
    const std::vector<Score>& Scores() const;
    bool Loaded() const;

    // Blocks until the file is read and every queued write is in it (tests, and before quitting).
    void Flush();

    // Whether a score reported at time lies in the span that holds now (local calendar day, the week
    // from Monday, or always).
    static bool InSpan(int64_t time, int64_t now, TimeSpan span);

  private:
    struct State;
    std::unique_ptr<State> s_;
};

}  // namespace game
