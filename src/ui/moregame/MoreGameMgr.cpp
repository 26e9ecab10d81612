/*
 * Keeps the list of promoted games, fetches their icons, rewards installs and reports them.
 * InitMgr restores the saved list; from then on OnUpdate drives the work: rewards on the first
 * tick, then, once promotion is allowed, a chain of count file, game list and one icon at a time.
 * RefreshReady rebuilds the offered games when that chain ends. The list, Ready and HasGames are
 * static, shared with the message handlers and the window rather than owned by one instance.
 * Download callbacks reach the manager through self_, since it may be gone when they run.
 */
#include "ui/moregame/MoreGameMgr.h"

#include <algorithm>
#include <charconv>

#include "core/GameCoreBase.h"
#include "data/PlayerPrefsMgr.h"
#include "economy/CoinMgr.h"
#include "platform/Platform.h"
#include "services/SDKUtils.h"
#include "ui/menu/AutoOpenMgr.h"
#include "ui/moregame/DownloadJson.h"

namespace game {

namespace {

// The setting's address when it is one we may use; "" (off) otherwise.
std::string Address(const char* key) {
    std::string url = PlayerPrefsMgr::GetString(key);
    return platform::WebClient::IsAllowedAddress(url) ? url : std::string();
}

// A count file holds one whole number (blanks around it allowed).
bool ParseCount(std::string_view text, long long& count) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    if (text.empty()) return false;
    // The whole text must be consumed: " 12\n" gives 12 once trimmed, but "12 3" stops at the
    // blank and is refused.
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), count);
    return ec == std::errc() && end == text.data() + text.size();
}

// Without the SDK nothing counts as installed, so no reward is given and no game is skipped for
// it.
bool Installed(const std::string& packageName) {
    return SDKUtils::inst && SDKUtils::inst->CheckAppInstalled(packageName);
}

}  // namespace

// Callbacks hold a weak pointer to this cell. They do nothing if the cell is gone or, through the
// destructor, holds null.
MoreGameMgr::MoreGameMgr() : self_(std::make_shared<MoreGameMgr*>(this)) {}

MoreGameMgr::~MoreGameMgr() {
    *self_ = nullptr;
}

// Static state outlives a manager, so it has to be emptied by hand before the next one.
void MoreGameMgr::ResetForTests() {
    games_.clear();
    Ready.clear();
    HasGames = false;
    MoreGameWnd2::Shown.clear();
    MoreGameWnd2::InstalledCount = 0;
}

MoreGame* MoreGameMgr::Find(int id) {
    for (MoreGame& g : games_)
        if (g.id == id) return &g;
    return nullptr;
}

void MoreGameMgr::InitMgr() {
    if (SDKUtils::inst) {
        // Read once, so the disk test in OnUpdate uses the value from start-up for the whole run.
        freeDisk_ = SDKUtils::inst->GetFreeDiskSpace();
        const std::string sign = SDKUtils::inst->RequestSign();
        // "1|key|channel": the channel is the device's sign in reports.
        size_t first = sign.find('|'),
               second = first == std::string::npos ? first : sign.find('|', first + 1);
        // In "1|key|channel" the separators are at 1 and 5, so the copy starts at 6. With no third
        // separator the length comes out huge and substr stops at the end, giving "channel".
        if (second != std::string::npos)
            sign_ = sign.substr(second + 1, sign.find('|', second + 1) - second - 1);
    }
    games_ = MoreGame::ParseSaved(PlayerPrefsMgr::GetString(kSavedKey));
    // Makes the saved games available at once, before any download and even when none is allowed.
    RefreshReady();

    RegisterHandler(MsgID::MoreGameOpen, [this](IMessage& m) -> IMessageResult* {
        if (!window_) window_ = std::make_unique<MoreGameWnd2>();
        window_->Open();
        // A script or a test may open it without a callback.
        auto* withCallback = dynamic_cast<MsgCallBackBool*>(&m);
        // Set on each opening, so an opening without a callback also clears the one left from
        // before.
        window_->SetCloseCallback(withCallback ? withCallback->_Cb : MsgCallbackBool{});
        return nullptr;
    });
    RegisterHandler(MsgID::MoreGameCanOpen, [](IMessage&) { return MsgRstBool::Get(HasGames); });
    RegisterHandler(MsgID::RefashMoreGame, [this](IMessage&) -> IMessageResult* {
        // Nothing is rebuilt while the window is closed.
        if (window_ && window_->IsAlive()) window_->Init();
        return nullptr;
    });
    RegisterHandler(MsgID::SaveMoreGame, [](IMessage&) -> IMessageResult* {
        Save();
        return nullptr;
    });
    RegisterHandler<MsgInt>(MsgID::UpdateMatrixGame, [this](MsgInt& m) -> IMessageResult* {
        ReportInstalls(m.Value);
        return nullptr;
    });
    // The install rewards wait for the first tick: this manager is made before the task manager,
    // which would not hear them now.
}

// Gives one download task for each game that was clicked and is now installed. Clearing the clicks
// keeps the same install from being rewarded again.
void MoreGameMgr::RewardInstalls() {
    MoreGameWnd2::RefreshInstalled();
    int rewarded = 0;
    for (MoreGame& g : games_) {
        if (g._ClickNum <= 0 || !Installed(g.pkg_name)) continue;
        g._ClickNum = 0;
        MsgSender::SendTaskType(MsgID::CompleteTask, TaskType::Download, 1, true);
        ++rewarded;
    }
    // Sent even when nothing was rewarded: ReportInstalls then retries a count left over from an
    // earlier run.
    MsgSender::SendInt(MsgID::UpdateMatrixGame, rewarded);
}

void MoreGameMgr::OnUpdate(int) {
    if (firstTick_) {
        firstTick_ = false;
        RewardInstalls();
    }
    // Tested on each tick, so the downloads begin as soon as promotion is allowed. The rewards
    // above do not wait for it.
    if (freeDisk_ <= kMinFreeDisk || !AutoOpenMgr::CanPromote(CoinMgr::IsPastFirstHours())) return;
    if (!started_) {
        started_ = true;
        Start();
    }
    // During play the pending icon waits, and the chain resumes from iconCursor_ afterwards.
    if (iconPending_ && !GameCoreBase::IsPlaying) {
        iconPending_ = false;
        DownloadNextIcon(iconCursor_);
    }
}

std::string MoreGameMgr::ServerUrl() const {
    std::string base = Address(kServerKey);
    // Paths are appended directly, so the base needs its final slash. An empty base stays empty,
    // because Start reads that as no server.
    if (!base.empty() && base.back() != '/') base.push_back('/');
    return base;
}

std::string MoreGameMgr::ReportUrl() const {
    std::string base = Address(kReportKey);
    while (!base.empty() && base.back() == '/') base.pop_back();
    return base;
}

void MoreGameMgr::Start() {
    const std::string base = ServerUrl();
    if (base.empty()) return;  // no server set: the saved list is all there is
    std::weak_ptr<MoreGameMgr*> self = self_;
    DownloadJson::DownJson(
        base + kCountFile,
        [self](const std::string& text) {
            if (auto s = self.lock(); s && *s) (*s)->OnCount(text);
        },
        {}, platform::WebKind::Count);
}

void MoreGameMgr::OnCount(const std::string& text) {
    long long count = 0;
    // Only zero or not matters here; the number itself is not used. With zero or an unreadable
    // count the list is not fetched and the games already known stay.
    if (!ParseCount(text, count) || count == 0) {
        RefreshReady();
        return;
    }
    std::weak_ptr<MoreGameMgr*> self = self_;
    DownloadJson::DownJson(ServerUrl() + kListFile, [self](const std::string& list) {
        if (auto s = self.lock(); s && *s) (*s)->OnList(list);
    });
}

void MoreGameMgr::OnList(const std::string& text) {
    // Empty text is a failed download, so it is kept from the parser, which would log it as bad
    // JSON.
    const std::vector<MoreGame> records =
        text.empty() ? std::vector<MoreGame>{} : MoreGame::ParseDownloaded(text);
    if (records.empty()) {
        RefreshReady();
        return;
    }
    for (const MoreGame& r : records) MergeGame(r);
    // Each new list restarts the icons from the beginning; those already downloaded are passed
    // over.
    iconCursor_ = 0;
    iconPending_ = true;
}

void MoreGameMgr::MergeGame(const MoreGame& record) {
    // An installed game is neither added nor updated; an entry it already has stays in the list,
    // which RewardInstalls needs to find its clicks.
    if (Installed(record.pkg_name)) return;
    if (MoreGame* known = Find(record.id)) {
        known->Copy(record);
        return;
    }
    // Keeps the list within what ParseList accepts, since a longer one would be refused whole at
    // the next start.
    if (games_.size() >= MoreGame::kMaxGames) return;
    games_.push_back(record);
}

void MoreGameMgr::DownloadNextIcon(int index) {
    // The cursor has passed the last game, so the chain is complete.
    if (index < 0 || static_cast<size_t>(index) >= games_.size()) {
        Save();
        RefreshReady();
        return;
    }
    const MoreGame& game = games_[static_cast<size_t>(index)];
    // A finished icon only moves the cursor on; the next one is looked at in a later tick, not by
    // recursion.
    if (game._IsDone()) {
        iconCursor_ = index + 1;
        iconPending_ = true;
        return;
    }
    // The id is kept instead of the reference, because games_ may have changed when the download
    // answers.
    const int id = game.id;
    std::weak_ptr<MoreGameMgr*> self = self_;
    DownloadJson::DownIcon(ServerUrl() + kIconFolder + game.img_url(), game.img_url(),
                           [self, id, index](bool saved) {
                               auto s = self.lock();
                               if (!s || !*s) return;
                               MoreGameMgr& mgr = **s;
                               MoreGame* g = Find(id);
                               if (!saved || !g) {
                                   Save();
                                   RefreshReady();
                                   return;  // the chain ends for this run
                               }
                               g->img = 1;
                               // Saved after each icon, so a quit midway does not repeat the
                               // finished downloads.
                               Save();
                               mgr.iconCursor_ = index + 1;
                               mgr.iconPending_ = true;
                           });
}

// Offers the games whose icon is on disk, in list order, leaving out this game's own package.
// Without the SDK, own is empty and excludes nothing.
void MoreGameMgr::RefreshReady() {
    Ready.clear();
    const std::string own = SDKUtils::inst ? SDKUtils::inst->GetPkgName() : std::string();
    for (const MoreGame& g : games_)
        if (g._IsDone() && g.pkg_name != own) Ready.push_back(g.id);
    HasGames = !Ready.empty();
}

void MoreGameMgr::Save() {
    PlayerPrefsMgr::SetString(kSavedKey, MoreGame::ToSaved(games_), true);
}

// Adds n to the stored count and sends the total. Passing 0 just retries what is stored.
void MoreGameMgr::ReportInstalls(int n) {
    // Stored before anything is sent: a quit, a failure or a second report loses nothing.
    const int64_t stored = std::max(0, PlayerPrefsMgr::GetInt(kNewUsersKey, 0));
    // Summed in 64 bits and then clamped, so a large count stops at INT32_MAX instead of
    // overflowing.
    const int total = static_cast<int>(std::clamp<int64_t>(stored + n, 0, INT32_MAX));
    if (total != stored) PlayerPrefsMgr::SetInt(kNewUsersKey, total, true);
    if (total <= 0) return;
    // Writes the clicks cleared by RewardInstalls to the settings.
    MsgSender::SendNil(MsgID::SaveMoreGame);
    if (reporting_) return;  // the answer of the report on its way sends what came since
    const std::string base = ReportUrl();
    if (base.empty()) return;
    reporting_ = true;
    const std::string log = std::to_string(total) + "|" + sign_;
    std::weak_ptr<MoreGameMgr*> self = self_;
    DownloadJson::DownJson(
        base + kReportPath + "?log=" + platform::WebClient::Escape(log),
        [self, total](const std::string& answer) {
            auto s = self.lock();
            if (!s || !*s) return;
            MoreGameMgr& mgr = **s;
            // Cleared before the answer is judged, so a failed report does not block later ones
            // and the call below can send.
            mgr.reporting_ = false;
            if (answer != "Ok") return;  // kept for the next report
            const int now = std::max(0, PlayerPrefsMgr::GetInt(kNewUsersKey, 0));
            // Only what was sent is subtracted. If 3 were sent and 2 more arrived meanwhile, 5 are
            // stored, 2 remain and go out in a new report.
            const int left = std::max(0, now - total);
            PlayerPrefsMgr::SetInt(kNewUsersKey, left, true);
            if (left > 0) mgr.ReportInstalls(0);
        },
        {}, platform::WebKind::Count);
}

}  // namespace game
