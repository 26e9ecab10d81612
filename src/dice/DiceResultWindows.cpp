/*
 * Holds the dice mode's windows for the start, no move left, the continue offer, a new best, the
 * result and pause. Buttons mostly just record a choice and close the window; its OnClose then
 * acts on that choice or runs the callback received earlier, which leads back into the merge
 * engine. Timers and ad answers can arrive after a window has closed, so their handlers check its
 * state before they act.
 */
#include "dice/DiceResultWindows.h"

#include "data/Data.h"
#include "data/PlayerPrefsMgr.h"
#include "dice/DiceBlast.h"
#include "dice/DiceMerge.h"
#include "dice/DiceRunState.h"
#include "dice/DiceWindows.h"
#include "ui/widgets/TextUtil.h"

namespace game {
namespace {

// A part of the window: its own child, or a child of its "_Content", "_Card" or "_Band" (the shared
// start and new-best windows keep their texts on the card, the no-move notice on its band).
gui::GObject* Find(gui::GComponent* view, std::string_view name) {
    if (!view) return nullptr;
    // The window's own child wins over one of the same name inside a group; a missing group is
    // passed over.
    if (gui::GObject* o = view->FindChild(name)) return o;
    for (const char* group : {"_Content", "_Card", "_Band"}) {
        auto* holder = dynamic_cast<gui::GComponent*>(view->FindChild(group));
        if (gui::GObject* o = holder ? holder->FindChild(name) : nullptr) return o;
    }
    return nullptr;
}

void OnClick(gui::GComponent* view, const char* name, std::function<void()> act) {
    if (!view) return;
    // A layout without this part gets no handler, so windows can share the helper without having
    // the same buttons.
    if (auto* o = Find(view, name)) o->onClick().Add(std::move(act));
}

void Text(gui::GComponent* view, const char* name, const std::string& text) {
    if (!view) return;
    if (auto* o = Find(view, name)) o->SetText(text);
}

void Localised(gui::GComponent* view, const char* name, const char* key) {
    if (!view) return;
    if (auto* o = Find(view, name)) MText(*o, key);
}

}  // namespace

// ---- start window

bool DiceTargetWindow::OnOpen() {
    gui::GComponent* view = GetView();
    if (auto* t = view->GetTransition("play1")) t->Play();
    if (auto* mode = view->GetController("_Mode")) mode->SetSelectedIndex(2);
    Text(view, "_Score", std::to_string(DiceRunState::Best()));
    view->onTouchBegin().Add([this] {
        // A second touch while the window is already closing must not close it again.
        if (!Closing) Close();
    });
    return WindowBase::OnOpen();
}

void DiceTargetWindow::RefreshTexts() {
    Localised(GetView(), "_Title", "最高分");
    Localised(GetView(), "_DescLab1", "加油！挑战最高分！");
    Localised(GetView(), "_DescLab2", "点击继续游戏！");
}

// ---- no move left

bool DiceNullStepWindow::OnOpen() {
    gui::GComponent* view = GetView();
    view->onClick().Add([this] {
        if (!Closing) Close();
    });
    // A click or this timer closes the notice, whichever comes first; the check makes the later
    // one do nothing.
    gui::Timers::inst().CallLater(
        1.3f,
        [this] {
            if (!Closing && IsAlive()) Close();
        },
        view);
    return WindowBase::OnOpen();
}

void DiceNullStepWindow::RefreshTexts() {
    Localised(GetView(), "_Tips", "无法继续操作");
}

void DiceNullStepWindow::Setup(MsgCallback cb) {
    callback_ = std::move(cb);
    RefreshTexts();
    MsgSender::PlayClipSound("通用-失败");
}

bool DiceNullStepWindow::OnClose() {
    // The callback is moved out before it runs, so closing again can't run it twice, even if the
    // callback itself causes the close.
    MsgCallback cb = std::move(callback_);
    callback_ = nullptr;
    if (cb) cb();
    return WindowBase::OnClose();
}

// ---- continue offer

bool DiceContinueWindow::OnOpen() {
    gui::GComponent* view = GetView();
    OnClick(view, "_Free", [this] {
        result_ = WindowResult::CONTINUE;
        Close();
    });
    OnClick(view, "_LookAds", [this] {
        MsgSender::ShowVideo([this](bool ok) {
            // A failed or abandoned video leaves the offer open, and an answer after the window
            // has gone is ignored.
            if (!ok || !IsAlive()) return;
            result_ = WindowResult::CONTINUE;
            Close();
        });
    });
    OnClick(view, "_UseCoins", [this] {
        // Too few coins opens the shop and keeps the offer; OnUpdate holds the countdown while the
        // shop is open.
        if (MsgSender::GetCoin() < price_) {
            MsgSender::SendNil(MsgID::OpenShop);
            return;
        }
        MsgSender::UseCoin(price_);
        result_ = WindowResult::CONTINUE;
        Close();
    });
    return WindowBase::OnOpen();
}

void DiceContinueWindow::RefreshTexts() {
    Localised(GetView(), "_Title", "继续？");
    Localised(GetView(), "_LookAds", "免费[大]");
}

void DiceContinueWindow::Setup(int remaining, MsgCallback cb) {
    // Reads the flag before setting it, so the first offer on this device's prefs selects mode 1
    // and later ones mode 0.
    const int first = PlayerPrefsMgr::GetInt("ONCE_CONTINUE", 0);
    PlayerPrefsMgr::SetInt("ONCE_CONTINUE", 1);
    if (gui::GComponent* view = GetView())
        if (auto* mode = view->GetController("_Mode")) mode->SetSelectedIndex(first == 0 ? 1 : 0);
    callback_ = std::move(cb);
    // The price rises as revives run out: 150 with three remaining, 300 with two, 500 otherwise.
    price_ = remaining == 3 ? 150 : remaining == 2 ? 300 : 500;
    Text(GetView(), "_UseCoins", std::to_string(price_));
}

bool DiceContinueWindow::OnShown() {
    // The window can be shown again, so the choice, countdown and guards of the previous showing
    // are cleared here.
    result_ = WindowResult::NONE;
    remainingMs_ = 10000;
    finished_ = false;
    destroyed_ = false;
    // No real second equals -1, so the first update already plays a tick.
    lastSecond_ = -1;
    if (gui::GComponent* view = GetView())
        if (auto* bar = view->GetChildAs<gui::GProgressBar>("_Bar")) {
            bar->SetMax(10000);
            bar->SetValue(10);
        }
    return WindowBase::OnShown();
}

void DiceContinueWindow::OnUpdate(int elapsedMs) {
    if (finished_ || !IsAlive() || Closing) return;
    // Returning before the subtraction stops the clock while the shop is open.
    if (IMessageResult* shop = MsgSender::SendNil(MsgID::OpendShop); shop && shop->AsBool()) return;
    remainingMs_ -= elapsedMs;
    // Whole seconds, rounded down: after a first step of 16 ms, 9984 gives 9, and the next tick
    // sounds when the value falls to 8.
    const int s = remainingMs_ / 1000;
    auto* bar = GetView()->GetChildAs<gui::GProgressBar>("_Bar");
    if (s != lastSecond_) MsgSender::PlayClipSound("通用-倒计时");
    if (bar) bar->SetValue(static_cast<float>(s));
    lastSecond_ = s;
    if (remainingMs_ <= 0) {
        // Stops further updates, so the timeout is scheduled once per showing.
        finished_ = true;
        if (bar) bar->SetValue(0);
        gui::Timers::inst().CallLater(
            0.3f, [this] { Timeout(); }, GetView());
    }
}

void DiceContinueWindow::Timeout() {
    // The player may still have chosen a button during the short wait before this runs.
    if (!IsAlive() || Closing) return;
    // With no ad ready, closing without a choice counts as giving up.
    if (!MsgSender::HasInterstitialVideo()) {
        Close();
        return;
    }
    // A rewarded interstitial watched to its end still continues the run; the window stays up until
    // the ad answers, whatever the answer.
    UiRef<gui::GComponent> view = GetView();
    MsgSender::Send(MsgCallBackBool::Get(MsgID::ShowIntersVideo, [this, view](bool ok) {
        // The view reference is tested before any member of the window is read.
        if (!view || Closing) return;
        if (ok) result_ = WindowResult::CONTINUE;
        Close();
    }));
}

bool DiceContinueWindow::OnClose() {
    // Guards against a second close of the same showing, which would otherwise clear dice or end
    // the run again.
    if (!destroyed_) {
        // A granted continue frees space on the board and never runs the callback; any other way
        // of closing does run it, and OnNoMove passes GameOverWnd there.
        if (result_ == WindowResult::CONTINUE) {
            DiceBlast::DeleteGrid();
        } else {
            MsgCallback cb = callback_;
            if (cb) cb();
        }
    }
    destroyed_ = true;
    result_ = WindowResult::NONE;
    return WindowBase::OnClose();
}

// ---- new best

bool DiceNewScoreWindow::OnOpen() {
    gui::GComponent* view = GetView();
    TextUtil::PlayLevelUpCelebration();
    Text(view, "_Score", std::to_string(DiceRunState::Best()));
    // A click closes early; otherwise the timer below does so after five seconds.
    view->onClick().Add([this] {
        if (!Closing) Close();
    });
    gui::Timers::inst().CallLater(
        5.0f,
        [this] {
            if (!Closing && IsAlive()) Close();
        },
        view);
    return WindowBase::OnOpen();
}

void DiceNewScoreWindow::RefreshTexts() {
    Localised(GetView(), "_Title", "恭喜！");
    Localised(GetView(), "_DescLab", "最高分");
}

// ---- result

bool DiceGameOverWindow::OnOpen() {
    coins_ = kCoins;
    closing_ = false;
    // Counts finished games across starts in the prefs, while RunsThisStart counts only those
    // since the process began.
    PlayerPrefsMgr::SetInt(DiceRunState::kGames, PlayerPrefsMgr::GetInt(DiceRunState::kGames, 0) + 1);
    DiceRunState::RunsThisStart += 1;
    gui::GComponent* view = GetView();
    const int score = DiceRunState::Score();
    if (auto* bar = dynamic_cast<gui::GProgressBar*>(Find(view, "_Score"))) {
        // The maximum is at least 1, so a score of 0 doesn't leave the bar with an empty range.
        bar->SetMax(static_cast<float>(std::max(score, 1)));
        bar->SetValue(0);
        // The bar may be gone when the timer fires, so it is held by a reference that is checked
        // first.
        UiRef<gui::GProgressBar> ref = bar;
        gui::Timers::inst().CallLater(
            0.5f,
            [this, ref, score] {
                gui::GProgressBar* b = ref.get();
                if (!b) return;
                MsgSender::PlayClipSound("1010-文字跳动");
                // The new-best effects wait until the bar has finished counting up.
                b->TweenValue(static_cast<float>(score), 1.0f).OnComplete([this] { NewBestCheck(); });
            },
            view);
    }
    OnClick(view, "_Continue", [this] { Close(); });
    Text(view, "_Best", std::to_string(DiceRunState::Best()));
    OnClick(view, "_LookAds", [this] { Video(); });
    if (auto* ads = dynamic_cast<gui::GComponent*>(Find(view, "_LookAds"))) {
        // Shows the full payout with a video, the same sum that Close pays, not just the extra.
        if (auto* n = ads->GetChild("_CoinNum")) n->SetText(std::to_string(kVideoCoins + coins_));
    }
    Text(view, "_CoinLabel", std::to_string(coins_));
    return WindowBase::OnOpen();
}

void DiceGameOverWindow::RefreshTexts() {
    gui::GComponent* view = GetView();
    if (!view) return;
    if (auto* title = Find(view, "_Title"))
        title->SetText(" <img src='ui://Game/点点'/> " + LocalizedText("得分[大]") +
                       " <img src='ui://Game/点点'/> ");
    Localised(view, "_BestLab", "最高分");
    Localised(view, "_LookAds", "免费[大]");
    Localised(view, "_Continue", "继续[大]");
}

void DiceGameOverWindow::NewBestCheck() {
    gui::GComponent* view = GetView();
    // A score equal to the best passes, since a run that has just set the best has the same value.
    if (!view || DiceRunState::Score() < DiceRunState::Best()) return;
    auto* content = dynamic_cast<gui::GComponent*>(Find(view, "_Content"));
    gui::Transition* tran = view->FindTransition("tran");
    // The transition may belong to the window or to its content group; without either, the effects
    // play at once.
    if (!tran && content) tran = content->FindTransition("tran");
    auto done = [this] {
        MsgSender::PlayClipSound("通用-奖杯砸落");
        MsgSender::PlayClipSound("通用-结束后有新记录");
        if (gui::GComponent* v = GetView())
            if (auto* root = dynamic_cast<gui::GGraph*>(Find(v, "_Root"))) root->SetEffect("Box/star_tx");
    };
    if (tran)
        tran->Play(done);
    else
        done();
}

void DiceGameOverWindow::Video() {
    MsgSender::ShowVideo([this](bool ok) {
        if (!ok || !IsAlive()) return;
        // Must be set before Close, which works out the payout from it.
        videoWatched_ = true;
        Close();
    });
}

// Starts the coin flight first; the payout and the real close happen in finish, when the flight
// calls back. The flag stops repeated clicks from starting another flight.
void DiceGameOverWindow::Close() {
    if (closing_ || !IsAlive()) return;
    closing_ = true;
    gui::GComponent* view = GetView();
    Vector2 from = AppParam::offxy;
    if (auto* coin = Find(view, "_ImageCoin")) {
        const gui::Vec2 c = coin->RootCenter();
        from = {c.x, c.y};
    }
    const int pay = videoWatched_ ? coins_ + kVideoCoins : coins_;
    bool flown = false;
    auto finish = [this, pay, flown]() mutable {
        if (flown) return;
        flown = true;
        MsgSender::InCome(pay);
        WindowBase::Close();
    };
    // Kept behind a shared pointer so that copies of the handler use the same flown flag, and the
    // coins are paid once however often it is called.
    auto shared = std::make_shared<decltype(finish)>(std::move(finish));
    IMessageResult* answer = MsgSender::SendCbVec2Img(
        MsgID::PlayLoopBeizer, from, CoinIconPos, [shared] { (*shared)(); }, nullptr, 1.6f,
        "ui://Game/frame_coin", 8, 150);
    // No answer means that nothing took the flight request, so the payout and close follow at once
    // instead of waiting for a callback that won't come.
    if (!answer) (*shared)();
}

bool DiceGameOverWindow::OnClose() {
    MsgCallback cb = std::move(callback_);
    callback_ = nullptr;
    // Cleared so that the next result isn't paid as if its video had been watched.
    videoWatched_ = false;
    MsgSender::SendInt(MsgID::UpLv, 5);
    const bool r = WindowBase::OnClose();
    // Runs after the base class has closed the window, since this callback goes on to an ad and
    // the next run.
    if (cb) cb();
    return r;
}

// ---- pause

bool DicePauseWindow::OnOpen() {
    SetTitle("暂停！");
    gui::GComponent* view = GetView();
    OnClick(view, "_HomeBtn", [this] { Home(); });
    OnClick(view, "_ReplayBtn", [this] { Restart(); });
    OnClick(view, "_RankBtn", [] { MsgSender::SendNil(MsgID::OpenSourcePhb); });
    BindSoundButton();
    BindMusicButton();
    return WindowBase::OnOpen();
}

void DicePauseWindow::RefreshTexts() {
    gui::GComponent* view = GetView();
    Localised(view, "_SoundRow", "声音");
    Localised(view, "_MusicRow", "音乐");
    Localised(view, "_HomeBtn", "主页[大]");
    Localised(view, "_ReplayBtn", "重新开始[大]");
}

// Only records the choice; leaving the screen happens in OnClose, as it does for Restart.
void DicePauseWindow::Home() {
    result_ = WindowResult::HOME;
    Close();
}

void DicePauseWindow::Restart() {
    result_ = WindowResult::RESTART;
    Close();
}

namespace {

void BindSwitch(gui::GComponent* view, const char* name, MsgID query, MsgID change) {
    auto* button = view ? dynamic_cast<gui::GButton*>(Find(view, name)) : nullptr;
    if (!button) return;
    IMessageResult* on = MsgSender::SendNil(query);
    // With no answer to the query, the switch is shown as on.
    button->SetSelected(on ? on->AsBool() : true);
    UiRef<gui::GButton> ref = button;
    button->onClick().Add([ref, change] {
        if (gui::GButton* b = ref.get()) MsgSender::SendInt(change, b->selected() ? 1 : 0);
    });
}

}  // namespace

void DicePauseWindow::BindSoundButton() {
    BindSwitch(GetView(), "_SoundBtn", MsgID::GetSoundStatus, MsgID::SwitchSoundStatus);
}

void DicePauseWindow::BindMusicButton() {
    BindSwitch(GetView(), "_MusicBtn", MsgID::GetBgSoundStatus, MsgID::SwitchBgSoundStatus);
}

bool DicePauseWindow::OnClose() {
    // The choice is copied and cleared first, so the next pause starts without one.
    const WindowResult result = result_;
    result_ = WindowResult::NONE;
    if (result == WindowResult::HOME) {
        DiceWindows::ShowInterstitialThen([] {
            // The menu opens before the dice screen is hidden. The board is not cleared on this
            // path, so its saved record can be restored later.
            MsgSender::SendNil(MsgID::OpenMenuWnd);
            MsgSender::SendNil(MsgID::DiceClose);
        });
    } else if (result == WindowResult::RESTART) {
        DiceWindows::ShowInterstitialThen([] {
            // The reset must come before DiceRestart, because StartRun resets no score and redraws
            // from the current state.
            DiceMerge::ClearAndReset();
            MsgSender::SendNil(MsgID::DiceRestart);
        });
    } else {
        DiceWindows::ShowInterstitialThen([] {});
        // Resuming sends Play right after the ad request, outside its callback, unlike the two
        // choices above.
        MsgSender::SendNil(MsgID::Play);
    }
    return WindowBase::OnClose();
}

}  // namespace game
