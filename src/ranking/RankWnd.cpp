/*
 * Shows the scores of both boards as one list, with a tab for each period. ShowTab registers a
 * filter on each board's page and asks the manager to load it; the filter copies the entries into
 * pages_, Rebuild turns them into rows_, and the list draws those through RenderItem. A shared
 * counter, generation_, ties each filter to the tab showing when it was made, so changing tab or
 * closing the window ends the older ones.
 */
#include "ranking/RankWnd.h"

#include <ctime>

#include "core/Core.h"
#include "data/Data.h"
#include "platform/Time.h"
#include "ranking/RankManager.h"
#include "ui/menu/BackKey.h"

namespace game {

namespace {

std::tm LocalFields(int64_t localSeconds) {
    std::time_t t = static_cast<std::time_t>(localSeconds);
    std::tm fields{};
    gmtime_r(&t, &fields);  // local seconds: the UTC breakdown is the local calendar
    return fields;
}

// The year is compared too, so March of last year does not count as this March.
bool SameMonth(int64_t a, int64_t b) {
    std::tm x = LocalFields(a), y = LocalFields(b);
    return x.tm_year == y.tm_year && x.tm_mon == y.tm_mon;
}

std::string DateText(int64_t localSeconds) {
    std::tm f = LocalFields(localSeconds);
    char text[64];
    // tm_year counts from 1900 and tm_mon from 0, hence the two additions.
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d", f.tm_year + 1900, f.tm_mon + 1, f.tm_mday,
                  f.tm_hour, f.tm_min);
    return text;
}

}  // namespace

RankWnd::RankWnd(RankManager& manager) : manager_(manager) {}

// The handlers capture this, so they are removed here as well, in case OnClose has not run.
RankWnd::~RankWnd() {
    for (gui::Connection& c : connections_) c.Remove();
}

bool RankWnd::OnOpen() {
    if (gui::GComponent* view = GetView()) {
        list_ = view->GetChildAs<gui::GList>("_List");
        empty_ = view->GetChild("_Empty");
        status_ = view->GetController("_Status");
        if (gui::GList* list = list_.get())
            list->SetItemRenderer([this](int index, gui::GObject* item) { RenderItem(index, item); });
        // Old connections go first, or opening again would run each handler twice.
        for (gui::Connection& c : connections_) c.Remove();
        connections_.clear();
        for (int i = 0; i < kTabs; ++i) {
            if (auto* button = view->GetChildAs<gui::GButton>("_Btn" + std::to_string(i)))
                connections_.push_back(button->onClick().Add([this, i] { ShowTab(i); }));
        }
        connections_.push_back(gui::Stage::inst().onBackKey().Add([this] {
            if (TakesBackKey(*this)) Close();
        }));
    }
    return WindowBase::OnOpen();
}

bool RankWnd::OnShown() {
    // tab_ outlives a close, so the window comes back on the tab last shown, with its scores
    // requested afresh.
    ShowTab(tab_);
    return WindowBase::OnShown();
}

bool RankWnd::OnClose() {
    ++*generation_;  // pages stop calling back into this window
    for (gui::Connection& c : connections_) c.Remove();
    connections_.clear();
    status_ = nullptr;
    return WindowBase::OnClose();
}

void RankWnd::RefreshTexts() {
    SetTitle("排行榜");
    if (gui::GComponent* view = GetView()) {
        const char* tabs[kTabs] = {"今日", "本周", "本月"};
        for (int i = 0; i < kTabs; ++i)
            if (auto* button = view->GetChildAs<gui::GButton>("_Btn" + std::to_string(i)))
                MText([button](const std::string& t) { button->SetTitle(t); }, tabs[i]);
        if (gui::GObject* empty = empty_.get()) MText(*empty, "暂无记录");
    }
    // Draws the visible rows again, since the mode names in them are texts too.
    if (gui::GList* list = list_.get()) list->RefreshVirtualList();
    WindowBase::RefreshTexts();
}

void RankWnd::ShowTab(int tab) {
    tab_ = std::clamp(tab, 0, kTabs - 1);
    if (status_) status_->SetSelectedIndexQuiet(tab_);
    if (gui::GComponent* view = GetView())
        for (int i = 0; i < kTabs; ++i)
            if (auto* button = view->GetChildAs<gui::GButton>("_Btn" + std::to_string(i)))
                button->SetSelected(i == tab_);
    // If the first tab was opened at generation 1, opening the second makes it 2, and the first
    // tab's filters then answer false.
    const int generation = ++*generation_;
    std::weak_ptr<int> alive = generation_;
    const auto& boards = manager_.Boards();
    // pages_ has room for two boards, which is why the loop stops at 2.
    for (size_t b = 0; b < boards.size() && b < 2; ++b) {
        pages_[b].clear();
        PhbFilter follow = [this, alive, generation, b](int, const LeaderboardEntry*,
                                                        const std::vector<LeaderboardEntry>* entries) {
            // The lock comes before any use of this: once the window is destroyed, generation_ is
            // gone and the lock fails.
            auto g = alive.lock();
            if (!g || *g != generation) return false;  // closed or another tab: forget this window
            pages_[b] = entries ? *entries : std::vector<LeaderboardEntry>{};
            Rebuild();
            return true;
        };
        // The filter is handed over before the load is requested, so it is already in place when
        // the answer fills the page. It also receives at once whatever the page holds now.
        MsgSender::Send(MsgPhbCb::Get(MsgID::GetPhbInfo, boards[b].Id(), tab_, follow));
        manager_.LoadPage(boards[b].Id(), tab_);
    }
    // Clears the rows of the previous tab even when no filter has been called.
    Rebuild();
}

void RankWnd::Rebuild() {
    rows_.clear();
    const int64_t now = static_cast<int64_t>(platform::Time::LocalNowSeconds());
    const auto& boards = manager_.Boards();
    for (size_t b = 0; b < boards.size() && b < 2; ++b) {
        const bool dice = boards[b].Id() == kDiceLeaderboardId;
        int64_t rank = 0;
        for (const LeaderboardEntry& e : pages_[b]) {
            // The third page holds every score; the tab shows this month's.
            if (tab_ == 2 && !SameMonth(e.time, now)) continue;
            Row row{dice, e};
            // Ranks are counted again for each board, because skipped entries would leave gaps. If
            // the second of three all-time scores is from last month, the other two show as 1 and
            // 2, not 1 and 3.
            row.entry.rank = ++rank;
            rows_.push_back(row);
        }
    }
    if (gui::GList* list = list_.get()) list->SetNumItems(static_cast<int>(rows_.size()));
    if (gui::GObject* empty = empty_.get()) empty->SetVisible(rows_.empty());
}

void RankWnd::RenderItem(int index, gui::GObject* item) {
    auto* component = dynamic_cast<gui::GComponent*>(item);
    // The list may ask for an index that rows_ no longer has, so it is checked before use.
    if (!component || index < 0 || static_cast<size_t>(index) >= rows_.size()) return;
    const Row& row = rows_[static_cast<size_t>(index)];
    if (gui::Controller* medal = component->GetController("_Medal"))
        medal->SetSelectedIndexQuiet(static_cast<int>(std::min<int64_t>(row.entry.rank, 4) - 1));
    if (gui::Controller* mode = component->GetController("_Mode"))
        mode->SetSelectedIndexQuiet(row.dice ? 1 : 0);
    if (gui::GObject* rank = component->GetChild("_Rank")) rank->SetText(std::to_string(row.entry.rank));
    if (gui::GObject* mode = component->GetChild("_ModeName"))
        MText(*mode, row.dice ? "骰子合并" : "六边形合并");
    if (gui::GObject* score = component->GetChild("_Score")) score->SetText(std::to_string(row.entry.value));
    if (gui::GObject* date = component->GetChild("_Date")) date->SetText(DateText(row.entry.time));
}

}  // namespace game
