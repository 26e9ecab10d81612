/*
 * Draws two windows from one LocalGameService: a ranked score list with a tab for each game mode,
 * and an achievement list with progress bars. Opening a window finds its list, gives it a row
 * renderer and connects the buttons and the back key; showing it reads the service and sets the
 * row count, and RenderItem fills the rows from that data. The connections capture the window
 * itself, so they are removed both on close and on destruction. GameServiceScreens makes each
 * window at the first request and opens the same one afterwards.
 */
#include "ranking/GameServiceScreens.h"

#include <algorithm>
#include <ctime>

#include "data/Data.h"
#include "platform/Time.h"
#include "ui/menu/BackKey.h"

namespace game {

namespace {

// Formats the day as year-month-day: 86400 gives 1970-01-02. tm_year counts from 1900 and tm_mon
// from 0, hence the two additions.
std::string DateText(int64_t localSeconds) {
    std::time_t t = static_cast<std::time_t>(localSeconds);
    std::tm f{};
    gmtime_r(&t, &f);  // local seconds: the UTC breakdown is the local calendar
    char text[64];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", f.tm_year + 1900, f.tm_mon + 1, f.tm_mday);
    return text;
}

// The handler holds the window by reference, so the caller must keep the returned connection and
// remove it before the window is gone. Whether the window takes the key is asked at each press,
// not when connecting.
gui::Connection BackKeyCloses(WindowBase& window) {
    return gui::Stage::inst().onBackKey().Add([&window] {
        if (TakesBackKey(window)) window.Close();
    });
}

// Clearing the vector makes a second call do nothing, so OnClose followed by the destructor is
// harmless.
void RemoveAll(std::vector<gui::Connection>& connections) {
    for (gui::Connection& c : connections) c.Remove();
    connections.clear();
}

// Index 0 is hexa and 1 is dice here, in kBoardNames, in the tabs and in the _Mode controller; the
// orders must stay the same.
constexpr const char* kBoards[2] = {kHexaLeaderboardId, kDiceLeaderboardId};
constexpr const char* kBoardNames[2] = {"六边形合并", "骰子合并"};

}  // namespace

// --- leaderboards ---

GsBoardWnd::GsBoardWnd(LocalGameService& service, std::function<void()> openAchievements)
    : service_(service), openAchievements_(std::move(openAchievements)) {}

// Covers a window destroyed without OnClose, whose handlers would otherwise still point at it.
GsBoardWnd::~GsBoardWnd() {
    RemoveAll(connections_);
}

bool GsBoardWnd::OnOpen() {
    if (gui::GComponent* view = GetView()) {
        list_ = view->GetChildAs<gui::GList>("_List");
        if (gui::GList* list = list_.get())
            list->SetItemRenderer([this](int index, gui::GObject* item) { RenderItem(index, item); });
        // Drops what an earlier opening left connected; otherwise one click would run its handler
        // twice.
        RemoveAll(connections_);
        for (int i = 0; i < 2; ++i)
            if (auto* tab = view->GetChildAs<gui::GButton>(i == 0 ? "_Hexa" : "_Dice"))
                connections_.push_back(tab->onClick().Add([this, i] { ShowBoard(i); }));
        if (auto* more = view->GetChildAs<gui::GButton>("_Achievements"))
            connections_.push_back(more->onClick().Add([this] {
                // The callback may be empty, and calling an empty std::function throws.
                if (openAchievements_) openAchievements_();
            }));
        connections_.push_back(BackKeyCloses(*this));
    }
    return WindowBase::OnOpen();
}

bool GsBoardWnd::OnShown() {
    // Returns to the board chosen last and reads it again, so scores submitted since then appear.
    ShowBoard(board_);
    return WindowBase::OnShown();
}

bool GsBoardWnd::OnClose() {
    RemoveAll(connections_);
    return WindowBase::OnClose();
}

void GsBoardWnd::RefreshTexts() {
    SetTitle("排行榜");
    if (gui::GComponent* view = GetView()) {
        if (auto* b = view->GetChildAs<gui::GButton>("_Hexa"))
            MText([b](const std::string& t) { b->SetTitle(t); }, kBoardNames[0]);
        if (auto* b = view->GetChildAs<gui::GButton>("_Dice"))
            MText([b](const std::string& t) { b->SetTitle(t); }, kBoardNames[1]);
        if (auto* b = view->GetChildAs<gui::GButton>("_Achievements"))
            MText([b](const std::string& t) { b->SetTitle(t); }, "成就");
        if (gui::GObject* best = view->GetChild("_BestLabel")) MText(*best, "最高分");
        if (gui::GObject* empty = view->GetChild("_Empty")) MText(*empty, "暂无记录");
    }
    if (gui::GList* list = list_.get()) list->RefreshVirtualList();
    WindowBase::RefreshTexts();
}

// Takes a fresh page from the service and then updates the view from it. The page is fetched even
// when there is no view, so Shown() still follows the chosen board.
void GsBoardWnd::ShowBoard(int board) {
    board_ = std::clamp(board, 0, 1);
    const int64_t now = static_cast<int64_t>(platform::Time::LocalNowSeconds());
    // Answered at once from the scores in memory, without a sign-in and without waiting for
    // Update. Until the file has been merged, only the scores of this run are in it.
    page_ = service_.Page(kBoards[board_], TimeSpan::AllTime, 0, LocalGameService::kPageRows, now);
    gui::GComponent* view = GetView();
    if (!view) return;
    if (auto* b = view->GetChildAs<gui::GButton>("_Hexa")) b->SetSelected(board_ == 0);
    if (auto* b = view->GetChildAs<gui::GButton>("_Dice")) b->SetSelected(board_ == 1);
    if (gui::Controller* mode = view->GetController("_Mode")) mode->SetSelectedIndexQuiet(board_);
    if (gui::GObject* best = view->GetChild("_Best"))
        best->SetText(page_.player ? std::to_string(page_.player->value) : "0");
    if (gui::GObject* empty = view->GetChild("_Empty")) empty->SetVisible(page_.entries.empty());
    // Comes after page_ is replaced, because RenderItem looks rows up in page_ by index.
    if (gui::GList* list = list_.get()) list->SetNumItems(static_cast<int>(page_.entries.size()));
}

void GsBoardWnd::RenderItem(int index, gui::GObject* item) {
    auto* c = dynamic_cast<gui::GComponent*>(item);
    if (!c || index < 0 || static_cast<size_t>(index) >= page_.entries.size()) return;
    const LeaderboardEntry& e = page_.entries[static_cast<size_t>(index)];
    // Ranks start at 1, so ranks 1, 2 and 3 select medal pages 0, 1 and 2, and rank 4 and below
    // all share page 3.
    if (gui::Controller* medal = c->GetController("_Medal"))
        medal->SetSelectedIndexQuiet(static_cast<int>(std::min<int64_t>(e.rank, 4) - 1));
    if (gui::GObject* rank = c->GetChild("_Rank")) rank->SetText(std::to_string(e.rank));
    if (gui::GObject* score = c->GetChild("_Score")) score->SetText(std::to_string(e.value));
    if (gui::GObject* date = c->GetChild("_Date")) date->SetText(DateText(e.time));
}

// --- achievements ---

GsAchieveWnd::GsAchieveWnd(LocalGameService& service) : service_(service) {}

GsAchieveWnd::~GsAchieveWnd() {
    RemoveAll(connections_);
}

bool GsAchieveWnd::OnOpen() {
    if (gui::GComponent* view = GetView()) {
        list_ = view->GetChildAs<gui::GList>("_List");
        if (gui::GList* list = list_.get())
            list->SetItemRenderer([this](int index, gui::GObject* item) { RenderItem(index, item); });
        RemoveAll(connections_);
        connections_.push_back(BackKeyCloses(*this));
    }
    return WindowBase::OnOpen();
}

// The done count is worked out anew at each showing, and the rows are read from the service itself
// rather than from a copy.
bool GsAchieveWnd::OnShown() {
    const auto& all = service_.Achievements();
    int done = 0;
    for (const auto& a : all) done += a.Done() ? 1 : 0;
    if (gui::GComponent* view = GetView())
        if (gui::GObject* count = view->GetChild("_Count"))
            count->SetText(std::to_string(done) + " / " + std::to_string(all.size()));
    if (gui::GList* list = list_.get()) list->SetNumItems(static_cast<int>(all.size()));
    return WindowBase::OnShown();
}

bool GsAchieveWnd::OnClose() {
    RemoveAll(connections_);
    return WindowBase::OnClose();
}

void GsAchieveWnd::RefreshTexts() {
    SetTitle("成就");
    // Achievement names are set in RenderItem, so the rows have to be refreshed along with the
    // title.
    if (gui::GList* list = list_.get()) list->RefreshVirtualList();
    WindowBase::RefreshTexts();
}

void GsAchieveWnd::RenderItem(int index, gui::GObject* item) {
    auto* c = dynamic_cast<gui::GComponent*>(item);
    const auto& all = service_.Achievements();
    if (!c || index < 0 || static_cast<size_t>(index) >= all.size()) return;
    const LocalGameService::Achievement& a = all[static_cast<size_t>(index)];
    item->SetName(a.id);
    // The row index picks the badge picture, so the order of the service's achievements must match
    // the pages of the _Badge controller.
    if (gui::Controller* badge = c->GetController("_Badge")) badge->SetSelectedIndexQuiet(index);
    if (gui::Controller* state = c->GetController("_State")) state->SetSelectedIndexQuiet(a.Done() ? 1 : 0);
    if (gui::GObject* name = c->GetChild("_Name")) MText(*name, a.name);
    // A finished achievement shows its full total whatever number of steps is stored, as it can
    // also be unlocked without them. Otherwise the steps are capped at the total: 12 of 20 gives
    // "12 / 20" and a bar at 12.
    const int steps = a.Done() ? a.totalSteps : std::min(a.steps, a.totalSteps);
    if (auto* bar = c->GetChildAs<gui::GProgressBar>("_Bar")) {
        bar->SetMax(a.totalSteps);
        bar->SetValue(steps);
    }
    if (gui::GObject* count = c->GetChild("_Steps"))
        count->SetText(std::to_string(steps) + " / " + std::to_string(a.totalSteps));
}

// --- the pair ---

GameServiceScreens::GameServiceScreens(LocalGameService& service) : service_(service) {}

GameServiceScreens::~GameServiceScreens() = default;

void GameServiceScreens::ShowLeaderboards() {
    // The window is kept for later calls. Its callback captures this object, which owns the window
    // and so outlives it.
    if (!boards_) boards_ = std::make_unique<GsBoardWnd>(service_, [this] { ShowAchievements(); });
    boards_->Open();
}

void GameServiceScreens::ShowAchievements() {
    if (!achievements_) achievements_ = std::make_unique<GsAchieveWnd>(service_);
    achievements_->Open();
}

}  // namespace game
