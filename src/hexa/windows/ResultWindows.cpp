/*
 * Runs the windows that close a run, praise the player or pay a reward. The usual path is OnOpen
 * for buttons and timers, SetValue for the data and the callback, then a close that first pays and
 * animates coins where there are any. OnClose moves the callback out of its field, lets the base
 * class close, and only then reports back, so the next step starts after this window's own
 * closing. Flags such as closing_ and claimed_ keep a second tap from paying twice while coins are
 * in flight. Delayed answers hold a reference to the view and test it before using the window.
 */
#include "hexa/windows/ResultWindows.h"

#include "core/AppParam.h"
#include "data/PlayerPrefsMgr.h"
#include "economy/StarChest.h"
#include "hexa/HexaDraw.h"
#include "hexa/HexaRunState.h"
#include "ui/widgets/TextUtil.h"
#include "ui/window/UiEffectSlots.h"

namespace game {
namespace {

// Added to the base reward for a video, and also the limit below which TaskBoxWnd::Bonus adds a
// fixed amount instead of doubling.
constexpr int kVideoCoins = 100;

int ChestStars() {
    return StarChest::Count();
}

}  // namespace

// ---- ExpWnd ----

bool ExpWnd::OnOpen() {
    armed_ = false;
    SetTitle("恭喜！");
    Later(1.0f, [] { MsgSender::PlayClipSound("骰子-连续2次合成"); });
    Later(1.25f, [] { MsgSender::PlayClipSound("骰子-连续3次合成"); });
    return HexaWindow::OnOpen();
}

void ExpWnd::SetValue(MsgCallbackBool callback) {
    callback_ = std::move(callback);
    armed_ = false;
    star_ = HexaRunState::Stars() > 0;
    exp_ = star_ ? 20 : 10;
    // The star is stored before the animation starts, so the chest count already includes it when
    // the bar is set up below.
    if (star_) StarChest::Add(1);
    Raw("_StarNum", "+" + std::to_string(star_ ? 1 : 0));
    Raw("_StarExp", std::to_string(exp_) + "EXP");
    if (auto* bar = ChildAs<gui::GProgressBar>("_Bar")) {
        bar->SetMax(StarChest::Needed());
        // Starts one short so the new star is seen arriving: a chest going from 3 to 4 starts the
        // bar at 3, and LoopStar moves it to 4.
        bar->SetValue(static_cast<float>(star_ ? ChestStars() - 1 : ChestStars()));
    }
    OnClick("_Box", [] { MsgSender::SendCallBackBool(MsgID::Ziroz2048StarChest, [](bool) {}); });
    Later(0.5f, [this] { LoopBeizer(); });
}

void ExpWnd::LoopBeizer() {
    // Without a star there is nothing to fly, so the sequence goes straight to the bar.
    if (!star_) {
        LoopStar();
        return;
    }
    gui::GObject* big = Child("_StarBig");
    gui::GObject* small = Child("_StarMin");
    // Fixed points stand in when either star is missing from the view, so the flight still runs
    // and still leads on to LoopStar.
    const gui::Vec2 a = big ? big->RootCenter() : gui::Vec2{360, 590};
    const gui::Vec2 b = small ? small->RootCenter() : gui::Vec2{126, 844};
    UiRef<gui::GComponent> view = GetView();
    MsgSender::PlayLoopBeizer(
        {a.x, a.y}, {b.x, b.y},
        [this, view] {
            if (view) LoopStar();
        },
        small, 2, "ui://Game/js_jy_xx_tb", 0, -150);
}

void ExpWnd::LoopStar() {
    auto* bar = ChildAs<gui::GProgressBar>("_Bar");
    if (!bar) {
        // Close is ignored until it is armed, so this path has to arm it too or the window could
        // not be closed.
        ArmClose(2);
        return;
    }
    if (gui::GObject* s = bar->FindChild("_Star")) s->SetVisible(true);
    if (star_)
        if (auto* root = dynamic_cast<gui::GGraph*>(bar->FindChild("_Root")))
            UiEffectSlots::AddStarEffect(root);
    UiRef<gui::GComponent> view = GetView();
    // The target is capped at the needed count, so a chest holding more stars than that just fills
    // the bar.
    bar->TweenValue(
           static_cast<float>(ChestStars() > StarChest::Needed() ? StarChest::Needed() : ChestStars()), 1.0f)
        .OnComplete([this, view](gui::GTweener&) {
            if (!view) return;
            if (auto* b = ChildAs<gui::GProgressBar>("_Bar"))
                if (gui::GObject* s = b->FindChild("_Star")) s->SetVisible(false);
            // With five or more stars the chest window opens first, and closing is armed only
            // after it answers; with fewer, closing is armed directly with a longer delay.
            if (ChestStars() > 4)
                MsgSender::SendCallBackBool(MsgID::OpenStarChestWnd, [this, view](bool) {
                    if (view) ArmClose(1);
                });
            else
                ArmClose(2);
        });
}

void ExpWnd::ArmClose(float delaySec) {
    // From here a close request from elsewhere works as well; the timer covers the case where none
    // comes.
    armed_ = true;
    Later(delaySec, [this] { Close(); });
}

void ExpWnd::Close() {
    // Drops requests that come before the star and bar animations are done, and repeated ones
    // after the first accepted close.
    if (!armed_) return;
    armed_ = false;
    HexaWindow::Close();
}

bool ExpWnd::OnClose() {
    MsgCallbackBool cb = std::move(callback_);
    callback_ = nullptr;
    // Copied to a local before the base class closes, as is the callback, so the flight below
    // needs nothing from this window.
    const int exp = exp_;
    const bool result = HexaWindow::OnClose();
    // The caller hears back only when the experience flight reports its end, not when the window
    // closes.
    MsgSender::SendInt2Cb(MsgID::FlyExp, exp, 0, [cb] {
        if (cb) cb(true);
    });
    return result;
}

// ---- GameOverWnd ----

bool GameOverWnd::OnOpen() {
    closing_ = false;
    bonus_ = false;
    Raw("_Title", TextUtil::DottedTitle("得分[大]"));
    const int score = HexaRunState::Score();
    const int best = HexaRunState::Best();
    if (auto* bar = ChildAs<gui::GProgressBar>("_Score")) {
        // At least 1, so a run without points does not give the bar an empty range.
        bar->SetMax(static_cast<float>(score < 1 ? 1 : score));
        bar->SetValue(0);
        UiRef<gui::GComponent> view = GetView();
        Later(0.5f, [this, view, score, best] {
            auto* b = ChildAs<gui::GProgressBar>("_Score");
            if (!b) return;
            MsgSender::PlayClipSound("1010-文字跳动");
            b->TweenValue(static_cast<float>(score), 1.0f)
                .OnComplete([this, view, score, best](gui::GTweener&) {
                    // The trophy plays only when the score is no lower than the best. The check
                    // for a positive score keeps a run of 0 against a best of 0 from counting as a
                    // record.
                    if (!view || score < best || score <= 0) return;
                    Play("tran", [this, view] {
                        if (!view) return;
                        MsgSender::PlayClipSound("通用-奖杯砸落");
                        MsgSender::PlayClipSound("通用-结束后有新记录");
                        if (auto* root = ChildAs<gui::GGraph>("_Root")) UiEffectSlots::AddStarEffect(root);
                    });
                });
        });
    }
    OnClick("_Continue", [this] { Close(); });
    Text("_BestLab", "最高分");
    Raw("_Best", std::to_string(best));
    Text("_LookAds", "免费[大]");
    Raw("_LookAds/_CoinNum", std::to_string(kBaseCoins + kVideoCoins));
    Raw("_CoinLabel", std::to_string(kBaseCoins));
    OnClick("_LookAds", [this] {
        UiRef<gui::GComponent> view = GetView();
        MsgSender::ShowVideo([this, view](bool ok) {
            if (!ok || !view) return;
            // Must be set before Close, which reads it to choose between 10 and 110 coins.
            bonus_ = true;
            Close();
        });
    });
    return HexaWindow::OnOpen();
}

void GameOverWnd::SetValue(MsgCallback callback) {
    callback_ = std::move(callback);
}

void GameOverWnd::Close() {
    // closing_ covers the time the coins are in flight, when the base class has not begun to
    // close; Closing covers the time after that.
    if (closing_ || Closing) return;
    closing_ = true;
    BlockInput();
    const int coins = bonus_ ? kBaseCoins + kVideoCoins : kBaseCoins;
    UiRef<gui::GComponent> view = GetView();
    FlyCoins(Child("_ImageCoin"), [this, view, coins] {
        // Paid before the view is tested, so the coins arrive even if the window has gone in the
        // meantime.
        MsgSender::InCome(coins);
        if (view) HexaWindow::Close();
    });
}

bool GameOverWnd::OnClose() {
    MsgCallback cb = std::move(callback_);
    callback_ = nullptr;
    bonus_ = false;
    const bool result = HexaWindow::OnClose();
    // Runs after the base class has closed and before the UpLv message, so the callback's work
    // comes first.
    if (cb) cb();
    MsgSender::SendInt(MsgID::UpLv, 5);
    return result;
}

// ---- GuideGoodWnd ----

bool GuideGoodWnd::OnOpen() {
    closing_ = false;
    tappable_ = false;
    TextUtil::PlayLevelUpCelebration();
    Text("_Card/_DescLab", "点击开始游戏！");
    Text("_DescLab1", "点击开始游戏！");
    OnClick("_Blank", [this] {
        // Taps do nothing until the timer in SetValue sets tappable_, half a second after the data
        // arrives.
        if (tappable_) Close();
    });
    return HexaWindow::OnOpen();
}

void GuideGoodWnd::SetValue(int mode, MsgCallback callback) {
    callback_ = std::move(callback);
    Select("_Mode", mode != 0 ? 1 : 0);
    if (auto* stars = ChildAs<gui::GComponent>("_Card/stars"))
        if (gui::Controller* c = stars->FindController("_Mode")) c->SetSelectedIndex(mode != 0 ? 2 : 0);
    // Close uses this amount to decide whether there is a coin flight; mode 0 leaves it at 0.
    coins_ = mode != 0 ? 100 : 0;
    if (mode != 0) Raw("_Card/_Coin", "100");
    const char* sound = mode != 0 ? "通用-great" : "通用-good";
    Later(1.0f, [sound] { MsgSender::PlayClipSound(sound); });
    Later(0.5f, [this] { tappable_ = true; });
}

void GuideGoodWnd::Close() {
    if (closing_ || Closing) return;
    closing_ = true;
    // With no coins to pay, the window closes at once without blocking input.
    if (coins_ <= 0) {
        HexaWindow::Close();
        return;
    }
    BlockInput();
    // Copied so the payment on landing does not read a field of a window that may be gone.
    const int coins = coins_;
    UiRef<gui::GComponent> view = GetView();
    FlyCoins(Child("_Card/coinIcon"), [this, view, coins] {
        MsgSender::InCome(coins);
        if (view) HexaWindow::Close();
    });
}

bool GuideGoodWnd::OnClose() {
    MsgCallback cb = std::move(callback_);
    callback_ = nullptr;
    const bool result = HexaWindow::OnClose();
    if (cb) cb();
    return result;
}

// ---- LvUpWnd ----

bool LvUpWnd::OnOpen() {
    TextUtil::PlayLevelUpCelebration();
    CloseOnClick();
    Later(5.0f, [this] { Close(); });
    return HexaWindow::OnOpen();
}

void LvUpWnd::SetValue(MsgCallbackBool callback) {
    callback_ = std::move(callback);
    // Level 1 is shown when GetLv has no answer or gives a number below 1.
    int lv = 1;
    if (IMessageResult* r = MsgSender::SendNil(MsgID::GetLv)) lv = r->AsInt();
    if (lv < 1) lv = 1;
    Raw("_Card/_Lv", std::to_string(lv));
    Text("_Card/_Title", "恭喜！");
    if (gui::GObject* d = Child("_Card/_DescLab1")) MTextFormat(*d, "达到等级{0}！", lv);
}

bool LvUpWnd::OnClose() {
    MsgCallbackBool cb = std::move(callback_);
    callback_ = nullptr;
    const bool result = HexaWindow::OnClose();
    if (cb) cb(true);
    return result;
}

// ---- MergeNumWnd ----

bool MergeNumWnd::OnOpen() {
    SetTitle("奖励！");
    // The flag is read here and set further down, so only the first opening ever shows the free
    // button, which pays the larger 105 coins without a video. Later openings show the claim and
    // video buttons instead.
    const bool first = PlayerPrefsMgr::GetInt("ONCE_MERGE_NUM", 0) == 0;
    if (gui::GObject* f = Child("_Free")) f->SetVisible(first);
    if (gui::GObject* c = Child("_Claim")) c->SetVisible(!first);
    if (gui::GObject* l = Child("_LookAds")) l->SetVisible(!first);
    PlayerPrefsMgr::SetInt("ONCE_MERGE_NUM", 1);
    OnClick("_Claim", [this] { Claim(); });
    OnClick("_Free", [this] {
        bonus_ = true;
        Claim();
    });
    OnClick("_LookAds", [this] {
        UiRef<gui::GComponent> view = GetView();
        // The bigger reward is paid for a video that was watched to the end only.
        MsgSender::ShowVideo([this, view](bool ok) {
            if (!view) return;
            // A video that was not completed still leads to Claim, which then pays the plain 5
            // coins and closes.
            if (ok) bonus_ = true;
            Claim();
        });
    });
    return HexaWindow::OnOpen();
}

void MergeNumWnd::SetValue(int number, int, MsgCallback callback) {
    callback_ = std::move(callback);
    // Both flags are cleared here and not in OnOpen, so a window object that is shown again needs
    // a new SetValue call before it can pay.
    bonus_ = false;
    claimed_ = false;
    Raw("_Claim", "+" + std::to_string(kReward));
    Raw("_LookAds", "+" + std::to_string(kReward + kVideoCoins));
    Raw("_Free", "+" + std::to_string(kReward + kVideoCoins));
    HexaDraw::DrawBlock(number, ChildAs<gui::GComponent>("_Item"), nullptr, true, -1);
    if (gui::GObject* d = Child("_DescLab")) MTextFormat(*d, "你已经合并到{0}！", HexaDraw::Label(number));
    Text("_DescLab1", "这是你的奖励！");
}

void MergeNumWnd::Claim() {
    if (claimed_ || Closing) return;
    // Set before the coins start, so taps on the other buttons during the flight cannot start a
    // second payment.
    claimed_ = true;
    BlockInput();
    const int coins = bonus_ ? kReward + kVideoCoins : kReward;
    UiRef<gui::GComponent> view = GetView();
    MsgSender::PlayLoopBeizer(
        AppParam::offxy, CoinIconPos,
        [this, view, coins] {
            MsgSender::InCome(coins);
            if (view) Close();
        },
        CoinIcon.get(), 1.2f, "", 8, 80);
}

bool MergeNumWnd::OnClose() {
    // Shared by every copy of the lambda below, so the callback runs at most once even if the
    // interstitial answers more than once.
    auto once = std::make_shared<MsgCallback>(std::move(callback_));
    callback_ = nullptr;
    const bool result = HexaWindow::OnClose();
    MsgSender::ShowInterstitial([once](bool) {
        if (*once) {
            // Taken out of the shared holder before the call, so an answer that arrives while the
            // callback is running finds it empty.
            MsgCallback cb = std::move(*once);
            *once = nullptr;
            cb();
        }
    });
    return result;
}

// ---- AddProps ----

bool AddProps::OnOpen() {
    OnClick("_LookAds", [this] {
        UiRef<gui::GComponent> view = GetView();
        MsgSender::ShowVideo([this, view](bool ok) {
            if (!ok || !view) return;
            granted_ = true;
            Close();
        });
    });
    OnClick("_UseCoins", [this] {
        // Too few coins opens the shop and leaves this window open, so the player can buy and tap
        // again.
        if (MsgSender::GetCoin() < kPrice) {
            MsgSender::SendNil(MsgID::OpenShop);
            return;
        }
        // Only records the grant; the uses are added in OnClose, so the video and the coins share
        // one path.
        granted_ = true;
        MsgSender::UseCoin(kPrice);
        Close();
    });
    return HexaWindow::OnOpen();
}

void AddProps::SetValue(MsgCallbackBool callback) {
    callback_ = std::move(callback);
    granted_ = false;
    if (gui::GObject* t = titleField().get()) MTextFormat(*t, "增加{0}步来帮助你！", kUses);
    Text("_LookAds", "免费[大]");
    Raw("_UseCoins", std::to_string(kPrice));
    Raw("_PropsNum", "+" + std::to_string(kUses));
}

bool AddProps::OnClose() {
    const bool granted = granted_;
    granted_ = false;
    MsgCallbackBool cb = std::move(callback_);
    callback_ = nullptr;
    // Added before the callback runs, so a caller told true already finds the three new uses in
    // the run state.
    if (granted) HexaRunState::AddNum(kUses);
    const bool result = HexaWindow::OnClose();
    if (cb) cb(granted);
    return result;
}

// ---- TaskBoxWnd ----

void TaskBoxWnd::Bonus(int coins, int& amount, int& multiplier) {
    if (coins < kVideoCoins) {
        // Below 100 coins the bonus is a flat 100 on top and the multiplier is only for the label,
        // rounded down: 50 coins give 150 and x3, 30 give 130 and x4. From 100 on the amount
        // doubles, so 100 gives 200 and x2. Zero coins would divide by zero, hence the separate 0.
        amount = coins + 100;
        multiplier = coins > 0 ? (coins + 100) / coins : 0;
    } else {
        amount = coins * 2;
        multiplier = 2;
    }
}

bool TaskBoxWnd::OnOpen() {
    SetTitle("奖励！");
    UiEffectSlots::AddBlockEffects(ChildAs<gui::GComponent>("_Content"));
    MsgSender::PlayClipSound("通用-礼包奖励1");
    OnClick("_Content/_Claim", [this] { Claim(); });
    OnClick("_Content/_LookAds", [this] {
        UiRef<gui::GComponent> view = GetView();
        MsgSender::ShowVideo([this, view](bool ok) {
            if (!ok || !view) return;
            // Set before Claim, which picks bonusAmount_ over coins_ by this flag.
            bonus_ = true;
            Claim();
        });
    });
    return HexaWindow::OnOpen();
}

void TaskBoxWnd::SetValue(int coins, MsgCallback callback) {
    callback_ = std::move(callback);
    coins_ = coins;
    claimed_ = false;
    bonus_ = false;
    int multiplier = 0;
    // Worked out once here, so the amount paid later belongs to the same coins as the multiplier
    // on the button.
    Bonus(coins, bonusAmount_, multiplier);
    Raw("_Content/_Coin", std::to_string(coins));
    Text("_Content/_Claim", "领取");
    if (gui::GObject* l = Child("_Content/_LookAds")) MTextFormat(*l, "领取 x{0}", multiplier);
}

void TaskBoxWnd::Claim() {
    if (claimed_ || Closing) return;
    // Also tells Close and OnClose that the payment is under way, so neither of them starts
    // another.
    claimed_ = true;
    BlockInput();
    const int coins = bonus_ ? bonusAmount_ : coins_;
    UiRef<gui::GComponent> view = GetView();
    FlyCoins(Child("_Content/coinIcon"), [this, view, coins] {
        MsgSender::InCome(coins);
        // This second Close finds claimed_ set and goes through to the base class.
        if (view) Close();
    });
}

void TaskBoxWnd::Close() {
    // The chest is already marked opened: leaving by the close button or the back key takes the
    // plain coins rather than losing them.
    if (!claimed_) {
        // Only starts the claim; the window stays open until the coins land and Claim calls Close
        // again.
        Claim();
        return;
    }
    HexaWindow::Close();
}

bool TaskBoxWnd::OnClose() {
    // A view that goes without any close (the app leaving the screen) still pays the chest.
    if (!claimed_) {
        claimed_ = true;
        // Pays the plain amount directly, with no coin flight, since the view is already going.
        MsgSender::InCome(coins_);
    }
    bonus_ = false;
    MsgCallback cb = std::move(callback_);
    callback_ = nullptr;
    const bool result = HexaWindow::OnClose();
    if (cb) cb();
    return result;
}

// ---- PauseWnd ----

bool PauseWnd::OnOpen() {
    // Stays NONE unless one of the two buttons below sets it, so any other way of closing counts
    // as resuming.
    result_ = WindowResult::NONE;
    OnClick("_HomeBtn", [this] {
        result_ = WindowResult::HOME;
        Close();
    });
    OnClick("_ReplayBtn", [this] {
        result_ = WindowResult::RESTART;
        Close();
    });
    OnClick("_RankBtn", [] { MsgSender::SendNil(MsgID::OpenSourcePhb); });
    // Each row pairs a button with the message that reads its setting and the one that changes it.
    for (auto [name, get, set] :
         {std::tuple{"_SoundBtn", MsgID::GetSoundStatus, MsgID::SwitchSoundStatus},
          std::tuple{"_MusicBtn", MsgID::GetBgSoundStatus, MsgID::SwitchBgSoundStatus}}) {
        auto* b = ChildAs<gui::GButton>(name);
        if (!b) continue;
        IMessageResult* r = MsgSender::SendNil(get);
        // Without an answer the switch is shown as off.
        b->SetSelected(r && r->AsBool());
        gui::GButton* button = b;
        // Copied to a plain variable because a lambda cannot capture a structured binding before
        // C++20.
        const MsgID id = set;
        // The state is read at the tap, so the message carries the button's value at that moment:
        // 1 for selected, 0 for not.
        b->onClick().Add([button, id] { MsgSender::SendInt(id, button->selected() ? 1 : 0); });
    }
    return HexaWindow::OnOpen();
}

void PauseWnd::RefreshTexts() {
    SetTitle("暂停！");
    Text("_SoundLab", "声音");
    Text("_MusicLab", "音乐");
}

bool PauseWnd::OnClose() {
    // Kept in a local, since the field is reset before the base class closes.
    const WindowResult r = result_;
    result_ = WindowResult::NONE;
    const bool result = HexaWindow::OnClose();
    if (r == WindowResult::HOME) {
        // Both messages wait for the interstitial's answer, and the menu is opened before the
        // board is closed.
        MsgSender::ShowInterstitial([](bool) {
            MsgSender::SendNil(MsgID::OpenMenuWnd);
            MsgSender::SendNil(MsgID::CloseHexaBlock);
        });
    } else if (r == WindowResult::RESTART) {
        MsgSender::ShowInterstitial([](bool) { MsgSender::SendNil(MsgID::HexaReStart); });
    } else {
        MsgSender::ShowInterstitial([](bool) {});
        // Resuming does not wait for the interstitial: Play is sent right after the request.
        MsgSender::SendNil(MsgID::Play);
    }
    return result;
}

}  // namespace game
