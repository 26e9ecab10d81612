/*
 * Keeps the numbers of a run in PlayerPrefsMgr and reads them back at each use, so memory holds
 * little beyond the run counters and the set of rewarded numbers. AddScore raises the run's score,
 * then the best, then the day's best, and opens at most one new-score notice per call. GameOver
 * leads through a chain of window callbacks to Over and then to the restart message. ResetRun
 * zeroes the run's counts but leaves the rewarded numbers to ClearMergeNums.
 */
#include "hexa/HexaRunState.h"

#include <vector>

#include "core/Messages.h"
#include "core/MsgSender.h"
#include "core/TimeUtil.h"
#include "data/PlayerPrefsMgr.h"
#include "hexa/BlockGenerator.h"
#include "hexa/BoardRecord.h"
#include "hexa/HexaBoard.h"
#include "hexa/HexaDraw.h"
#include "platform/Log.h"

namespace game {
namespace {

// Keys are built once: a longer key made from a literal at every read would allocate in play.
int Get(const std::string& key, int def = 0) {
    return PlayerPrefsMgr::GetInt(key, def);
}
void Set(const std::string& key, int v) {
    PlayerPrefsMgr::SetInt(key, v);
}

const std::string kLockScoreToday = "HEXA_LOCK_SCORE_TODAY";
const std::string kBlockRecord = "HEXA_BLOCK_RECORD";

}  // namespace

std::set<int>& HexaRunState::MergeNums() {
    static std::set<int> nums;
    return nums;
}

// A reference returned earlier changes in place when the day does, so use it at once and don't
// keep it across another call.
const std::string& HexaRunState::TodayKey() {
    // The day is read every time (play may cross midnight); the text only changes with it.
    static std::string key;
    static int year = 0, dayOfYear = -1;
    const TimeUtil::CalendarDay d = TimeUtil::Today();
    if (d.year != year || d.dayOfYear != dayOfYear || key.empty()) {
        year = d.year;
        dayOfYear = d.dayOfYear;
        key = "HEXA_TODY_BEST_SCORE_" + std::to_string(d.year) + "_" + std::to_string(d.dayOfYear);
    }
    return key;
}

int HexaRunState::Score() {
    return Get("HEXA_SCORE");
}
int HexaRunState::Best() {
    return Get("HEXA_BEST_SCORE");
}
int HexaRunState::TodayBest() {
    return PlayerPrefsMgr::GetInt(TodayKey(), 0);
}
int HexaRunState::Lives() {
    return Get("HEXA_LIVE");
}
int HexaRunState::Stars() {
    return Get("HEXA_STAR");
}
void HexaRunState::AddStar() {
    Set("HEXA_STAR", Stars() + 1);
}
int HexaRunState::DeleteCount() {
    return Get("HEXA_DELETE_NUM", 5);
}

// A negative n spends uses. The count stops at 0: with 1 left, n = -3 stores 0.
void HexaRunState::AddNum(int n) {
    int v = DeleteCount() + n;
    if (v < 0) v = 0;
    Set("HEXA_DELETE_NUM", v);
}

// Returns the points added, ten for each unit of num, or 0 without any message when num is not
// positive. From 480, num = 3 stores 510 and returns 30.
int HexaRunState::AddScore(int num) {
    if (num <= 0) return 0;
    const int score = Score() + num * 10;
    Set("HEXA_SCORE", score);
    bool noticeSent = false;
    if (Best() < score) {
        Set("HEXA_BEST_SCORE", score);
        // HEXA_LOCK_SCORE allows one such notice until ResetRun clears it. With a score of 510 it
        // goes out from the third run on, if the best was lower.
        if (Get("HEXA_LOCK_SCORE") == 0 && score > 500 && RunCount >= 3) {
            GamesOver = 0;
            Set("HEXA_LOCK_SCORE", 1);
            MsgSender::SendNil(MsgID::OpenHexaNewScore);
            noticeSent = true;
        }
        MsgSender::SendTaskType(MsgID::CompleteTask, TaskType::HexaScore, score, false);
        MsgSender::SendTaskType(MsgID::CompleteTask, TaskType::Daily_HexaScore, score, false);
        MsgSender::SendStringLong(MsgID::ReportScore, kLeaderboardId, score);
    }
    const std::string& dayKey = TodayKey();
    if (PlayerPrefsMgr::GetInt(dayKey, 0) < score) {
        PlayerPrefsMgr::SetInt(dayKey, score);
        if (Get(kLockScoreToday) == 0 && score >= 1000) {
            // The lock is set even when the notice is held back because the new-best one went out
            // in this call, so it doesn't come up later in the run.
            Set(kLockScoreToday, 1);
            if (!noticeSent) MsgSender::SendNil(MsgID::OpenHexaTodayNewScore);
        }
    }
    MsgSender::SendNil(MsgID::HexaScore);
    return num * 10;
}

void HexaRunState::GameOver() {
    // The saved board goes first, so a lost position can't be restored if the game is closed while
    // the windows are up.
    PlayerPrefsMgr::SetString(kBlockRecord, std::string(), true);
    BlockGenerator::InputLocked = true;
    MsgSender::SendInt2Cb(MsgID::OpenHexaNullStep, 0, 0, [] {
        const int lives = Lives() + 1;
        Set("HEXA_LIVE", lives);
        // Losses 1 to 3 offer to continue, and that window's callback ends the run; the fourth
        // makes lives 4 and ends it without the offer.
        if (lives > kMaxContinues) {
            Over();
            return;
        }
        MsgSender::SendInt2Cb(MsgID::OpenHexaContinueWnd, lives, 0, [] { Over(); });
    });
}

void HexaRunState::Over() {
    ++GamesOver;
    MsgSender::SendCallBackBool(MsgID::OpenExp, [](bool) {
        MsgSender::SendInt2Cb(MsgID::OpenHexaGameOverWnd, 0, 0,
                              [] { MsgSender::SendNil(MsgID::HexaReStart); });
    });
}

// The best, the day's best and the delete uses carry over to the next run.
void HexaRunState::ResetRun() {
    Set("HEXA_LIVE", 0);
    Set("HEXA_STAR", 0);
    Set("HEXA_SCORE", 0);
    Set("HEXA_LOCK_SCORE", 0);
    Set(kLockScoreToday, 0);
    PlayerPrefsMgr::SetString(kBlockRecord, std::string(), true);
}

void HexaRunState::WriteBoardRecord() {
    // The static vector and text keep their memory from one save to the next, so two threads must
    // not save at once.
    static std::vector<RecordEntry> entries;
    entries.clear();
    for (int key = 1; key <= HexaBoard::kCells; ++key) {
        UIGrid* g = HexaBoard::TryGetBlock(key);
        if (!g || g->_BLOCK_MODE == BlockKind::BOOM || g->Num < 1 || g->Num > kTopNum) continue;
        entries.push_back({key, g->Num, static_cast<int>(g->_BLOCK_MODE)});
    }
    static std::string text;
    BoardRecord::FormatInto(entries, text);
    PlayerPrefsMgr::SetString(kBlockRecord, text, true);
}

bool HexaRunState::Restore() {
    const std::string text = PlayerPrefsMgr::GetString("HEXA_BLOCK_RECORD");
    if (text.empty()) return false;
    std::string why;
    auto entries = BoardRecord::Parse(text, &why);
    if (!entries) {
        platform::Log::Warn("HexaRunState: the saved board does not parse (" + why + "); a new run starts");
        HexaBoard::ClearAll();
        return false;
    }
    bool any = false;
    for (const RecordEntry& e : *entries) {
        any = true;
        if (e.kind == static_cast<int>(BlockKind::BOOM)) continue;
        HexaBoard::AddBlock(e.num, e.key, static_cast<BlockKind>(e.kind));
    }
    return any;
}

void HexaRunState::LoadMergeNums() {
    MergeNums() = MergeNumRecord::Parse(PlayerPrefsMgr::GetString("HEXA_MERGE_NUM"));
}

void HexaRunState::ClearMergeNums() {
    MergeNums().clear();
    PlayerPrefsMgr::SetString("HEXA_MERGE_NUM", "");
}

bool HexaRunState::NewRewardedNumber(int num) {
    if (num < 8) return false;
    // Asked before the insert: a number refused while the window is up is not recorded and can
    // still be rewarded later. A null reply counts as no window.
    if (IMessageResult* r = MsgSender::SendNil(MsgID::OpendMergeNum); r && r->AsBool()) return false;
    // insert reports false for a number already in the set, so a second 8 gets nothing until
    // ClearMergeNums.
    if (!MergeNums().insert(num).second) return false;
    PlayerPrefsMgr::SetString("HEXA_MERGE_NUM", MergeNumRecord::Format(MergeNums()));
    return true;
}

void HexaRunState::DrawBlock(int num, gui::GComponent* button, gui::GLoader* image, bool showLabel,
                             int skin) {
    HexaDraw::DrawBlock(num, button, image, showLabel, skin);
}

}  // namespace game
