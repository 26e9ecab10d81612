/*
 * Fills the play screen's bars and buttons from HexaRunState and its own lucky_ count, and handles
 * the taps on them. The refresh methods pull the current values, so the state has to change first
 * and the refresh come after. Flights, windows and videos end in callbacks that can arrive when
 * the screen is gone, so those test the view or StillLive before they touch the panel.
 */
#include "hexa/HudPanel.h"

#include "core/Messages.h"
#include "core/MsgSender.h"
#include "data/Localize.h"
#include "data/PlayerPrefsMgr.h"
#include "economy/OnlineTimer.h"
#include "hexa/BlockGenerator.h"
#include "hexa/HexaRunState.h"
#include "hexa/HexaTutorial.h"
#include "hexa/PieceTray.h"
#include "hexa/TouchInput.h"
#include "ui/widgets/TextUtil.h"
#include "ui/window/WindowBase.h"

namespace game {

namespace {

const HudPanel* gLivePanel = nullptr;
uint32_t gLiveSerial = 0;
uint32_t gNextSerial = 0;

}  // namespace

// Compares addresses without reading through the pointer, so it can be asked about a destroyed
// panel. The serial is needed because a new panel may be built at the old address.
bool HudPanel::StillLive(const HudPanel* panel, uint32_t serial) {
    return panel == gLivePanel && serial == gLiveSerial;
}

HudPanel::~HudPanel() {
    // If a newer panel was built before this one goes, the newer one stays live.
    if (gLivePanel == this) gLivePanel = nullptr;
}

HudPanel::HudPanel(gui::GComponent* view, WindowBase& window, PieceTray& tray, std::function<void()> restart)
    : view_(view), window_(window), tray_(tray), restart_(std::move(restart)) {
    serial_ = ++gNextSerial;
    gLivePanel = this;
    gLiveSerial = serial_;
    themeRed_ = PlayerPrefsMgr::GetInt("_ThemeRed", 0) == 0;
    if (!view) return;
    auto on = [this](std::string_view name, std::function<void()> f) {
        if (gui::GObject* o = Child(name)) o->onClick().Add(std::move(f));
    };
    on("_PauseBtn", [] { MsgSender::SendNil(MsgID::Pause); });
    on("_Restart", [this] {
        if (BlockGenerator::TutorialActive || BlockGenerator::InputLocked || TouchInput::dragging) return;
        if (restart_) restart_();
    });
    on("_Delete", [this] { OnDelete(); });
    on("_Lucky", [this] { Lucky(); });
    on("_LookAds", [this] { LookAd(); });
    on("_OnlineBtn", [] { MsgSender::SendNil(MsgID::OpenOnlineWnd); });
    on("_Theme", [this] {
        MsgSender::SendNil(MsgID::OpenTheme);
        // Takes back the mark that RefreshScore sets once the score passes 4000.
        if (auto* t = dynamic_cast<gui::GComponent*>(Child("_Theme")))
            if (gui::Controller* c = t->FindController("_Mode")) c->SetSelectedIndex(0);
    });
    if (gui::GObject* ads = Child("_LookAds")) ads->SetText("100");
}

gui::GObject* HudPanel::Child(std::string_view name) const {
    gui::GComponent* v = view_.get();
    return v ? v->FindChild(name) : nullptr;
}

void HudPanel::SetBar(std::string_view name, int value, float tweenSec) {
    auto* bar = dynamic_cast<gui::GProgressBar*>(Child(name));
    if (!bar) return;
    // The maximum follows the value, so the bar shows a number rather than progress: 250 gives 250
    // of 250. The floor of 1 keeps a value of 0 from making an empty range.
    const float v = static_cast<float>(value < 1 ? 1 : value);
    bar->SetMax(v);
    if (tweenSec > 0)
        bar->TweenValue(static_cast<float>(value), tweenSec);
    else
        bar->SetValue(static_cast<float>(value));
}

void HudPanel::RefreshScore(float tweenSec) {
    SetBar("_Score", HexaRunState::Score(), tweenSec);
    SetBar("_BestScore", HexaRunState::Best(), tweenSec);
    SetBar("_TotayScore", HexaRunState::TodayBest(), tweenSec);
    if (auto* score = dynamic_cast<gui::GComponent*>(Child("_Score")))
        if (gui::Controller* c = score->FindController("_Mode"))
            c->SetSelectedIndex(HexaRunState::Stars() != 0 ? 1 : 0);
    // Happens once: at 4001 points, say, the stored flag is set, and themeRed_ then spares later
    // refreshes the lookup.
    if (themeRed_ && HexaRunState::Score() > 4000 && PlayerPrefsMgr::GetInt("_ThemeRed", 0) == 0) {
        if (auto* t = dynamic_cast<gui::GComponent*>(Child("_Theme")))
            if (gui::Controller* c = t->FindController("_Mode")) c->SetSelectedIndex(1);
        PlayerPrefsMgr::SetInt("_ThemeRed", 1);
        themeRed_ = false;
    }
}

void HudPanel::RefreshLevel() {
    int lv = 1;
    // No reply, or a level below 1, shows as 1.
    if (IMessageResult* r = MsgSender::SendNil(MsgID::GetLv)) lv = r->AsInt();
    if (lv < 1) lv = 1;
    if (auto* b = dynamic_cast<gui::GComponent*>(Child("_LvBtn")))
        if (gui::GObject* t = b->FindChild("title")) t->SetText(std::to_string(lv));
}

void HudPanel::RefreshDelete() {
    const int n = HexaRunState::DeleteCount();
    if (auto* d = dynamic_cast<gui::GComponent*>(Child("_Delete")))
        if (gui::GObject* t = d->FindChild("title"))
            t->SetText(n > 0 ? std::to_string(n) : "[size=40]+[/size]");
}

// The two buttons take turns: _Lucky shows while uses remain, _LookAds at 0.
void HudPanel::RefreshLucky() {
    if (gui::GObject* l = Child("_Lucky")) l->SetVisible(lucky_ > 0);
    if (gui::GObject* a = Child("_LookAds")) a->SetVisible(lucky_ == 0);
}

void HudPanel::RefreshAll() {
    RefreshScore(1.0f);
    RefreshLevel();
    RefreshDelete();
    RefreshLucky();
}

void HudPanel::RefreshTexts() {
    for (auto [bar, key] : {std::pair{"_BestScore", "最高分"}, std::pair{"_TotayScore", "今日最高分"}})
        if (auto* b = dynamic_cast<gui::GComponent*>(Child(bar)))
            if (gui::GObject* lab = b->FindChild("_ScoreLab")) lab->SetText(LocalizedText(key));
}

void HudPanel::OnDelete() {
    if (BlockGenerator::InputLocked || TouchInput::dragging) return;
    if (BlockGenerator::TutorialActive) {
        // The lesson lets the tool work once, at its fourth step, and takes nothing from the
        // stored count.
        if (!HexaTutorial::AtDeleteStep() || deleteStepUsed_) return;
        deleteStepUsed_ = true;
        if (auto* d = dynamic_cast<gui::GComponent*>(Child("_Delete")))
            if (gui::Controller* c = d->FindController("_Guide")) c->SetSelectedIndex(0);
        tray_.DiscardAndDeal();
        HexaTutorial::HideHandStatic();
        UiRef<gui::GComponent> view = view_;
        gui::Timers::inst().CallLater(
            1.0f, [] { MsgSender::SendNil(MsgID::HexaUpdate); }, view.get());
        return;
    }
    if (HexaRunState::DeleteCount() <= 0) {
        UiRef<gui::GComponent> view = view_;
        // This tap only opens the window; the tool itself needs another tap once there are uses.
        MsgSender::SendCallBackBool(MsgID::OpenHexaAddProps, [this, view](bool) {
            if (!view) return;
            if (auto* d = dynamic_cast<gui::GComponent*>(Child("_Delete")))
                if (gui::Transition* t = d->FindTransition("add")) t->Play();
            RefreshDelete();
        });
        return;
    }
    // With the default of 5, the fifth use leaves 0, the title turns to a plus, and the next tap
    // opens the window above.
    HexaRunState::AddNum(-1);
    tray_.DiscardAndDeal();
    MsgSender::SendTaskType(MsgID::CompleteTask, TaskType::Daily_Tools, 1, true);
    RefreshDelete();
}

void HudPanel::Lucky() {
    if (lucky_ <= 0) return;
    --lucky_;
    IMessageResult* free = MsgSender::SendNil(MsgID::FreeLuckySpin);
    // A null reply counts as not free and leads to the video.
    if (free && free->AsBool()) {
        MsgSender::SendNil(MsgID::OpenRotateWnd);
    } else {
        MsgSender::ShowVideo([](bool ok) {
            if (ok) MsgSender::SendInt2Cb(MsgID::OpenRotateWnd, 0, 0, [] {});
        });
    }
    RefreshLucky();
}

void HudPanel::LookAd() {
    UiRef<gui::GComponent> view = view_;
    MsgSender::ShowVideo([this, view](bool ok) {
        if (!ok || !view) return;
        gui::GObject* ads = Child("_LookAds");
        Vector2 from{360, 360};
        if (ads) {
            const gui::Vec2 c = ads->RootCenter();
            from = {c.x, c.y};
        }
        MsgSender::PlayLoopBeizer(
            from, window_.CoinIconPos,
            [this, view] {
                // Comes before the view test, so the 100 are credited even when the screen has
                // gone during the flight. Only the label needs the view.
                MsgSender::InCome(100);
                if (!view) return;
                if (gui::GObject* a = Child("_LookAds")) a->SetText("100");
            },
            window_.CoinIcon.get(), 1.6f, "", 8, 150);
    });
}

void HudPanel::StarFlight(Vector2 point) {
    MsgSender::PlayClipSound("通用-经验值");
    auto* score = dynamic_cast<gui::GComponent*>(Child("_Score"));
    gui::GObject* star = score ? score->FindChild("_Star") : nullptr;
    Vector2 to{360, 200};
    if (star) {
        const gui::Vec2 c = star->RootCenter();
        to = {c.x, c.y};
    }
    MsgSender::PlayLoopBeizer(
        point, to,
        [this, serial = serial_] {
            MsgSender::PlayClipSound("Hexa-获得星星1");
            // The star belongs to the stored run state, so it is added even when the panel is
            // gone; only the refresh asks for a live one. StillLive is tested first, since view_
            // is a member and can't be read after the panel's end.
            HexaRunState::AddStar();
            if (StillLive(this, serial) && view_) RefreshScore(0);
        },
        star, 1.6f, "ui://Game/daoju_xx", 0, 150);
}

void HudPanel::LuckyFlight(Vector2 point) {
    MsgSender::PlayClipSound("通用-经验值");
    auto* lucky = dynamic_cast<gui::GComponent*>(Child("_Lucky"));
    gui::GObject* img = lucky ? lucky->FindChild("_Image") : nullptr;
    // Aims at the picture in the lucky button, then at the ad button, then at the fixed point
    // below.
    gui::GObject* target = img ? img : Child("_LookAds");
    Vector2 to{360, 360};
    if (target) {
        const gui::Vec2 c = target->RootCenter();
        to = {c.x, c.y};
    }
    MsgSender::PlayLoopBeizer(
        point, to,
        [this, serial = serial_] {
            MsgSender::PlayClipSound("Hexa-获得星星1");
            // Unlike a star, the lucky count lives in the panel, so with the panel gone there is
            // nothing to add to.
            if (!StillLive(this, serial) || !view_) return;
            ++lucky_;
            RefreshLucky();
        },
        img, 1.6f, "ui://Game/daoju_zhuanpan", 0, -150);
}

void HudPanel::OnUpdate(int elapsedMs) {
    elapsed_ += elapsedMs;
    // Lets the polling below through about five times a second instead of at each update: with
    // steps of 16 ms, the 13th brings 208 and passes. The rest beyond 200 is dropped.
    if (elapsed_ <= 200) return;
    elapsed_ = 0;
    if (auto* online = dynamic_cast<gui::GButton*>(Child("_OnlineBtn")))
        OnlineTimer::UpdateButton(online, online->FindController("_Mode"));
    if (lucky_ > 0)
        if (auto* l = dynamic_cast<gui::GComponent*>(Child("_Lucky")))
            if (gui::Controller* c = l->FindController("_Mode")) {
                IMessageResult* free = MsgSender::SendNil(MsgID::FreeLuckySpin);
                c->SetSelectedIndex(free && free->AsBool() ? 1 : 0);
            }
}

}  // namespace game
