/*
 * Keeps scores and achievement steps in memory for the main thread and mirrors them to an SQLite
 * file from a worker thread. Changes count in memory at once and are queued as operations, which
 * the worker writes in batches. The worker reads the file before its first write and hands the
 * rows over under the mutex; Update then merges them, finishes a pending sign-in and answers
 * waiting queries. Sign-ins and load requests therefore stay unanswered until the main thread
 * calls Update. The destructor lets the worker empty the queue before it returns.
 */
#include "ranking/LocalGameService.h"

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <set>
#include <thread>

#include "platform/Log.h"

namespace game {

namespace {

constexpr int64_t kDaySec = 86400;

struct Op {
    enum Kind { Score, Steps, Unlock } kind = Score;
    // Only a view, so it must point at a string held by State, which outlives the worker, and not
    // at a caller's argument.
    std::string_view key;  // a board name or achievement id the service keeps
    int64_t value = 0;
    int64_t time = 0;
};

// A score row as read from the file, on the service's thread.
struct StoredScore {
    std::string board;
    int64_t value = 0;
    int64_t time = 0;
};

struct Query {
    std::string board;
    StartKind start = StartKind::TopScores;
    TimeSpan span = TimeSpan::AllTime;
    int rows = 0;
    int offset = -1;  // -1: from the start kind
    int64_t now = 0;
    ScorePageCallback callback;
};

// Packs what the next request needs into one string: board b, span 2 and offset 50 give "b|2|50".
std::string Token(const std::string& board, TimeSpan span, int offset) {
    return board + "|" + std::to_string(static_cast<int>(span)) + "|" + std::to_string(offset);
}

// Splits from the right, so a board name may itself contain the separator. The outputs are to be
// used only when it returns true.
bool ParseToken(const std::string& token, std::string& board, TimeSpan& span, int& offset) {
    size_t second = token.rfind('|');
    // A separator at position 0 is refused here, because second - 1 would wrap round and make the
    // next search cover the whole string.
    if (second == std::string::npos || second == 0) return false;
    size_t first = token.rfind('|', second - 1);
    if (first == std::string::npos) return false;
    board = token.substr(0, first);
    const std::string s = token.substr(first + 1, second - first - 1);
    const std::string o = token.substr(second + 1);
    // At most nine digits are accepted, so the offset is at most 999999999 and std::stoi cannot
    // overflow or throw.
    if (s.size() != 1 || s[0] < '1' || s[0] > '3' || o.empty() || o.size() > 9 ||
        !std::all_of(o.begin(), o.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return false;
    span = static_cast<TimeSpan>(s[0] - '0');
    offset = std::stoi(o);
    return true;
}

// Floor division: local times before 1970 still fall on the right day.
int64_t DayOf(int64_t t) {
    // Plain division rounds towards zero and would put -1 on day 0; this gives -1 for both -1 and
    // -86400.
    return t >= 0 ? t / kDaySec : -((-t + kDaySec - 1) / kDaySec);
}

// The day number of the Monday that starts the week of day d (1970-01-01 was a Thursday).
int64_t WeekStart(int64_t d) {
    // Day 0 gives weekday 3 and a week start of -3. The added 7 handles negative remainders: day
    // -4 gives 6, a Sunday, and starts its week at -10.
    int64_t weekday = ((d + 3) % 7 + 7) % 7;  // Monday 0
    return d - weekday;
}

}  // namespace

struct LocalGameService::State {
    std::filesystem::path file;

    // Main thread.
    std::vector<Achievement> achievements;
    std::vector<Score> scores;
    std::set<std::string, std::less<>> boardNames;  // what scores' boards point into
    bool loaded = false;
    std::vector<Query> queries;
    bool signingIn = false, signedIn = false;
    double signInAt = 0;
    BoolCallback signInDone;
    int signInsStarted = 0;
    int signInDelayMs = 300;
    bool refuseSignIn = false;

    // Shared with the service's thread.
    std::mutex mutex;
    // Serves both the worker waiting for operations and Flush waiting for progress, hence
    // notify_all throughout.
    std::condition_variable changed;
    std::vector<Op> ops;  // swapped with the thread's batch, so both keep their capacity
    // Counts of operations queued and dealt with; Flush waits for them to be equal.
    uint64_t queuedWrites = 0, doneWrites = 0;
    bool stop = false;
    bool loadDone = false;
    std::vector<StoredScore> loadedScores;
    std::map<std::string, std::pair<int, bool>> loadedAchievements;
    std::string loadProblem;  // logged by the main thread, where log subscribers run
    std::thread worker;

    // Returns a view of the one kept copy of the name. Set nodes do not move when others are
    // added, so earlier views in scores and ops stay valid.
    std::string_view BoardName(std::string_view board) {
        auto it = boardNames.find(board);
        if (it == boardNames.end()) it = boardNames.emplace(board).first;
        return *it;
    }

    Achievement* FindAchievement(const std::string& id) {
        for (Achievement& a : achievements)
            if (a.id == id) return &a;
        platform::Log::Warn("game service: no achievement " + id);
        return nullptr;
    }

    // The file is opened on first need (a sign-in, a report, a query), so a run that never signs
    // in never touches it.
    void EnsureStarted() {
        if (!worker.joinable()) worker = std::thread([this] { Run(); });
    }

    // Starts the worker if needed. Operations queued while it is still reading the file wait until
    // the reading is finished.
    void Queue(Op op) {
        EnsureStarted();
        {
            std::lock_guard lock(mutex);
            ops.push_back(std::move(op));
            ++queuedWrites;
        }
        changed.notify_all();
    }

    // --- the service's thread ---

    static bool Exec(sqlite3* db, const char* sql) {
        return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
    }

    // The tables are created only if absent, so this can run at each opening of an existing file.
    static bool Prepare(sqlite3* db) {
        return Exec(db,
                    "PRAGMA journal_mode=WAL;"
                    "CREATE TABLE IF NOT EXISTS scores(board TEXT NOT NULL, score INTEGER NOT NULL,"
                    " time INTEGER NOT NULL);"
                    "CREATE TABLE IF NOT EXISTS achievements(id TEXT PRIMARY KEY,"
                    " steps INTEGER NOT NULL DEFAULT 0, unlocked INTEGER NOT NULL DEFAULT 0);");
    }

    bool Read(sqlite3* db, std::vector<StoredScore>& outScores,
              std::map<std::string, std::pair<int, bool>>& outAch) {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT board, score, time FROM scores", -1, &st, nullptr) != SQLITE_OK)
            return false;
        int rc;
        while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
            // The column text is null for an SQL NULL, from which a std::string must not be built.
            const auto* board = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
            outScores.push_back(
                {board ? board : "", sqlite3_column_int64(st, 1), sqlite3_column_int64(st, 2)});
        }
        sqlite3_finalize(st);
        if (rc != SQLITE_DONE) return false;
        if (sqlite3_prepare_v2(db, "SELECT id, steps, unlocked FROM achievements", -1, &st, nullptr) !=
            SQLITE_OK)
            return false;
        while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
            const auto* id = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
            outAch[id ? id : ""] = {sqlite3_column_int(st, 1), sqlite3_column_int(st, 2) != 0};
        }
        sqlite3_finalize(st);
        return rc == SQLITE_DONE;
    }

    // Returns an open database with its rows read, or null when the file cannot be used. SQLite
    // may notice damage only when it first reads the file, so opening, preparing and reading count
    // as one attempt.
    sqlite3* OpenAndRead(std::vector<StoredScore>& outScores,
                         std::map<std::string, std::pair<int, bool>>& outAch) {
        for (int attempt = 0; attempt < 2; ++attempt) {
            sqlite3* db = nullptr;
            int rc = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
            if (rc == SQLITE_OK && Prepare(db) && Read(db, outScores, outAch)) return db;
            // The code and message are taken before the close that ends the handle. The mask
            // reduces an extended code to its primary one: 267 becomes 11, which is
            // SQLITE_CORRUPT.
            int code = db ? sqlite3_errcode(db) & 0xff : rc;
            std::string why = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
            sqlite3_close(db);
            // A read can fail halfway, and the rows it already collected must not mix with those
            // of the next attempt.
            outScores.clear();
            outAch.clear();
            if (attempt == 0 && (code == SQLITE_NOTADB || code == SQLITE_CORRUPT)) {
                // Damaged: kept beside a fresh one, never deleted.
                std::error_code ec;
                auto aside = file;
                aside += ".damaged";
                std::filesystem::rename(file, aside, ec);
                loadProblem = "game service: " + file.string() + " is damaged (" + why + "), moved to " +
                              aside.string();
                continue;
            }
            if (!loadProblem.empty()) loadProblem += "; ";
            loadProblem += "game service: cannot use " + file.string() + " (" + why +
                           "); scores are kept for this run only";
            return nullptr;
        }
        return nullptr;
    }

    // Writes the batch in one transaction, so either all its operations reach the file or none do.
    static void Write(sqlite3* db, const std::vector<Op>& batch) {
        sqlite3_stmt* score = nullptr;
        sqlite3_stmt* ach = nullptr;
        sqlite3_prepare_v2(db, "INSERT INTO scores(board, score, time) VALUES(?, ?, ?)", -1, &score, nullptr);
        // Steps are sent as increments: a stored 10 and an operation of 5 give 15. An unlock adds
        // 0 steps, and max keeps an achievement unlocked when later steps arrive with 0.
        sqlite3_prepare_v2(
            db,
            "INSERT INTO achievements(id, steps, unlocked) VALUES(?, ?, ?) ON CONFLICT(id) DO "
            "UPDATE SET steps = steps + excluded.steps, unlocked = max(unlocked, excluded.unlocked)",
            -1, &ach, nullptr);
        bool ok = score && ach && Exec(db, "BEGIN");
        for (const Op& op : batch) {
            if (!ok) break;
            sqlite3_stmt* st = op.kind == Op::Score ? score : ach;
            // A statement that has been stepped must be reset before it can take new values.
            sqlite3_reset(st);
            // The view need not end in a zero byte, so its length is passed.
            sqlite3_bind_text(st, 1, op.key.data(), static_cast<int>(op.key.size()), SQLITE_TRANSIENT);
            if (op.kind == Op::Score) {
                sqlite3_bind_int64(st, 2, op.value);
                sqlite3_bind_int64(st, 3, op.time);
            } else {
                sqlite3_bind_int64(st, 2, op.kind == Op::Steps ? op.value : 0);
                sqlite3_bind_int(st, 3, op.kind == Op::Unlock ? 1 : 0);
            }
            ok = sqlite3_step(st) == SQLITE_DONE;
        }
        if (ok) ok = Exec(db, "COMMIT");
        if (!ok) {
            platform::Log::Error(std::string("game service: write failed: ") + sqlite3_errmsg(db));
            Exec(db, "ROLLBACK");
        }
        sqlite3_finalize(score);
        sqlite3_finalize(ach);
    }

    // The worker's whole life: read the file, publish the result, then write batches until told to
    // stop.
    void Run() {
        std::vector<StoredScore> readScores;
        std::map<std::string, std::pair<int, bool>> readAch;
        sqlite3* db = OpenAndRead(readScores, readAch);
        std::vector<Op> batch;
        {
            // Setting loadDone under the mutex also publishes loadProblem, which was filled in
            // earlier without the lock.
            std::lock_guard lock(mutex);
            loadedScores = std::move(readScores);
            loadedAchievements = std::move(readAch);
            loadDone = true;
        }
        changed.notify_all();
        for (;;) {
            {
                std::unique_lock lock(mutex);
                changed.wait(lock, [this] { return stop || !ops.empty(); });
                // Stops only once the queue is empty, so operations queued before the destructor
                // ran are still handled.
                if (ops.empty() && stop) break;
                // Must come before the swap, or the previous batch would return to the queue and
                // be written again.
                batch.clear();
                batch.swap(ops);
            }
            // Runs without the lock, so the main thread can go on queueing during disk work.
            if (db) Write(db, batch);
            {
                std::lock_guard lock(mutex);
                // Counted even without a database, as Flush would otherwise wait forever.
                doneWrites += batch.size();
            }
            changed.notify_all();
        }
        sqlite3_close(db);
    }

    // --- main thread ---

    void MergeLoaded() {
        std::lock_guard lock(mutex);
        if (!loadDone) return;
        if (!loadProblem.empty()) platform::Log::Error(loadProblem);
        // What happened before the file was read is added to what it held.
        std::vector<Score> merged;
        merged.reserve(loadedScores.size() + scores.size());
        // File rows go first and this run's scores after them. Nothing is counted twice, since the
        // worker read the file before writing any queued operation.
        for (const StoredScore& stored : loadedScores)
            merged.push_back({BoardName(stored.board), stored.value, stored.time});
        merged.insert(merged.end(), scores.begin(), scores.end());
        scores = std::move(merged);
        loadedScores.clear();
        for (Achievement& a : achievements) {
            auto it = loadedAchievements.find(a.id);
            // Stored ids are looked up from the definitions, so an id in the file without a
            // definition is passed over.
            if (it == loadedAchievements.end()) continue;
            a.steps += it->second.first;
            a.unlocked = a.unlocked || it->second.second;
        }
        loaded = true;
    }

    // Filters by board and span, sorts, and cuts out one page. With 60 scores, 25 rows and offset
    // 25 it returns ranks 26 to 50, a previous token for offset 0 and a next token for offset 50.
    ScorePage Page(const std::string& board, TimeSpan span, int offset, int rows, int64_t now) const {
        ScorePage page;
        page.boardId = board;
        page.span = span;
        std::vector<const Score*> found;
        for (const Score& s : scores)
            if (s.board == board && InSpan(s.time, now, span)) found.push_back(&s);
        // Higher values come first and, among equal ones, the earlier time. Ranks are positions in
        // this order, so two equal scores still get different ranks.
        std::stable_sort(found.begin(), found.end(), [](const Score* a, const Score* b) {
            return a->value != b->value ? a->value > b->value : a->time < b->time;
        });
        auto entry = [&](size_t i) {
            return LeaderboardEntry{
                found[i]->value, static_cast<int64_t>(i) + 1, kPlayerId, {}, found[i]->time};
        };
        if (!found.empty()) page.player = entry(0);  // every score is the local player's; the best counts
        rows = std::max(rows, 1);
        offset = std::clamp(offset, 0, static_cast<int>(found.size()));
        for (size_t i = static_cast<size_t>(offset);
             i < found.size() && i < static_cast<size_t>(offset + rows); ++i)
            page.entries.push_back(entry(i));
        // Near the top the step back is cut at 0: offset 10 with 25 rows leads to offset 0, not
        // -15.
        if (offset > 0) page.prevToken = Token(board, span, std::max(0, offset - rows));
        if (static_cast<size_t>(offset + rows) < found.size())
            page.nextToken = Token(board, span, offset + rows);
        return page;
    }
};

LocalGameService::LocalGameService(std::filesystem::path file, std::vector<Achievement> definitions)
    : s_(std::make_unique<State>()) {
    s_->file = std::move(file);
    s_->achievements = std::move(definitions);
}

LocalGameService::~LocalGameService() {
    {
        // Set under the mutex, so the worker cannot miss it between testing its condition and
        // going to sleep.
        std::lock_guard lock(s_->mutex);
        s_->stop = true;
    }
    s_->changed.notify_all();
    // The worker uses State, so it has to end before State is destroyed; destroying a joinable
    // std::thread would also terminate the program.
    if (s_->worker.joinable()) s_->worker.join();
}

// The delay is read when a sign-in begins and the refusal when it ends, so a changed refusal still
// affects one under way.
void LocalGameService::SetSignIn(int delayMs, bool refuse) {
    s_->signInDelayMs = std::max(0, delayMs);
    s_->refuseSignIn = refuse;
}

// Merges before answering, so a query sees the file's scores as soon as they are available.
void LocalGameService::Update(double nowSec) {
    if (!s_->loaded) s_->MergeLoaded();
    if (s_->signingIn && nowSec >= s_->signInAt) {
        s_->signingIn = false;
        s_->signedIn = !s_->refuseSignIn;
        if (s_->signedIn) s_->EnsureStarted();
        platform::Log::Info(s_->signedIn ? "game service: signed in" : "game service: sign-in refused");
        // Moved out and cleared before the call, so the callback may begin another sign-in without
        // its new callback being lost.
        BoolCallback done = std::move(s_->signInDone);
        s_->signInDone = nullptr;
        if (done) done(s_->signedIn);
    }
    if (!s_->loaded || s_->queries.empty()) return;
    std::vector<Query> answering;
    // Queries added by a callback go into the emptied list and wait for the next Update, leaving
    // this loop undisturbed.
    answering.swap(s_->queries);
    for (Query& q : answering) {
        int offset = q.offset >= 0 ? q.offset : 0;  // the player holds the best entry: centred is the top
        ScorePage page = s_->Page(q.board, q.span, offset, q.rows, q.now);
        if (q.callback) q.callback(page);
    }
}

// Ignored while a sign-in is running, and the new callback is then not kept. A delay of 300 ms
// completes at the first Update at least 0.3 seconds after nowSec.
void LocalGameService::BeginSignIn(double nowSec, BoolCallback done) {
    if (s_->signingIn) return;
    s_->signingIn = true;
    s_->signInAt = nowSec + s_->signInDelayMs / 1000.0;
    s_->signInDone = std::move(done);
    ++s_->signInsStarted;
}

bool LocalGameService::SigningIn() const {
    return s_->signingIn;
}

bool LocalGameService::SignedIn() const {
    return s_->signedIn;
}

void LocalGameService::SignOut() {
    s_->signedIn = false;
}

int LocalGameService::SignInsStarted() const {
    return s_->signInsStarted;
}

void LocalGameService::SubmitScore(const std::string& board, int64_t value, int64_t localTime) {
    // Both the score and the operation need the kept name, as the caller's string may be gone
    // before the worker reads it.
    const std::string_view name = s_->BoardName(board);
    s_->scores.push_back({name, value, localTime});
    s_->Queue({Op::Score, name, value, localTime});
}

void LocalGameService::IncrementAchievement(const std::string& id, int steps) {
    Achievement* a = s_->FindAchievement(id);
    if (!a || steps <= 0) return;
    a->steps += steps;
    // Uses the achievement's own id, which lives as long as State, instead of the argument.
    s_->Queue({Op::Steps, a->id, steps, 0});
}

void LocalGameService::SetAchievementProgress(const std::string& id, float progress) {
    Achievement* a = s_->FindAchievement(id);
    // Progress below 100 changes nothing, and the negated comparison also turns away NaN.
    if (!a || !(progress >= 100.0f)) return;
    a->unlocked = true;
    s_->Queue({Op::Unlock, a->id, 0, 0});
}

// Only queues the request; Update answers it once the file is merged. Starting the worker here
// matters, because nothing else may have asked for the file yet.
void LocalGameService::LoadScores(const std::string& board, StartKind start, TimeSpan span, int rows,
                                  int64_t nowLocal, ScorePageCallback callback) {
    s_->EnsureStarted();
    s_->queries.push_back({board, start, span, rows, -1, nowLocal, std::move(callback)});
}

void LocalGameService::LoadMoreScores(const std::string& token, int rows, int64_t nowLocal,
                                      ScorePageCallback callback) {
    std::string board;
    TimeSpan span{};
    int offset = 0;
    if (!ParseToken(token, board, span, offset)) {
        // A token that cannot be parsed ends here, and the callback is not called.
        platform::Log::Warn("game service: not a page token");
        return;
    }
    s_->EnsureStarted();
    s_->queries.push_back({board, StartKind::TopScores, span, rows, offset, nowLocal, std::move(callback)});
}

ScorePage LocalGameService::Page(const std::string& board, TimeSpan span, int offset, int rows,
                                 int64_t nowLocal) const {
    return s_->Page(board, span, offset, rows, nowLocal);
}

const std::vector<LocalGameService::Achievement>& LocalGameService::Achievements() const {
    return s_->achievements;
}

// Refers to the live list, so references to its elements can become invalid at the next
// SubmitScore or merge.
const std::vector<LocalGameService::Score>& LocalGameService::Scores() const {
    return s_->scores;
}

bool LocalGameService::Loaded() const {
    return s_->loaded;
}

// Blocks until the file has been read and the queued operations have been dealt with. It does not
// merge, so Loaded() can still be false until the next Update.
void LocalGameService::Flush() {
    s_->EnsureStarted();
    std::unique_lock lock(s_->mutex);
    s_->changed.wait(lock, [this] { return s_->loadDone && s_->doneWrites == s_->queuedWrites; });
}

// Compares calendar days and Monday-based weeks, not elapsed time: 23:59 and 00:01 are two minutes
// apart but fall on different days. Both times must be local seconds.
bool LocalGameService::InSpan(int64_t time, int64_t now, TimeSpan span) {
    switch (span) {
        case TimeSpan::Daily:
            return DayOf(time) == DayOf(now);
        case TimeSpan::Weekly:
            return WeekStart(DayOf(time)) == WeekStart(DayOf(now));
        case TimeSpan::AllTime:
            return true;
    }
    return false;
}

}  // namespace game
