#include "economy/gifts/SignWnd.h"

#include "data/Data.h"
#include "economy/EconomyParts.h"
#include "economy/gifts/SignIn.h"

namespace game {

void SignDayItem::Bind(gui::GComponent* view, int index) {
    index_ = index;
    const std::string n = std::to_string(index);
    item_ = dynamic_cast<gui::GComponent*>(economy::Part<gui::GObject>(view, "_Item" + n));
    gift_ = dynamic_cast<gui::GComponent*>(economy::Part<gui::GObject>(view, "_Gift" + n));
    if (gift_)
        if (gui::GObject* coin = gift_->FindChild("coin"))
            coin->SetText("+" + std::to_string(SignIn::Gifts()[static_cast<size_t>(index)]));
}

void SignDayItem::Show(int current) {
    gui::GComponent* item = item_.get();
    gui::GComponent* gift = gift_.get();
    gui::GObject* label = item ? item->FindChild("_DayLabel") : nullptr;
    auto select = [item](int select, int selectItem) {
        if (!item) return;
        if (gui::Controller* c = item->GetController("_Select")) c->SetSelectedIndex(select);
        if (gui::Controller* c = item->GetController("_SelectItem")) c->SetSelectedIndex(selectItem);
    };
    gui::Transition* today = gift ? gift->GetTransition("today") : nullptr;
    if (index_ == current) {
        if (gift) gift->SetVisible(true);
        if (today && !today->playing()) today->Play({}, -1, 0);
        if (label) MText(*label, "今日");
        select(1, 2);
        return;
    }
    if (today) today->Stop();
    if (label) MTextFormat(*label, "第{0}天", index_ + 1);
    if (gift) gift->SetVisible(index_ > current);
    select(index_ < current ? 1 : 0, index_ < current ? 1 : 0);
}

bool SignWnd::OnOpen() {
    gui::GComponent* view = GetView();
    for (int i = 0; i < SignIn::kDays; ++i) items_[static_cast<size_t>(i)].Bind(view, i);
    claimBtn_ = economy::Part<gui::GButton>(view, "_ClaimBtn");
    economy::OnClick(claimBtn_.get(), [this] { Claim(); });
    return WindowBase::OnOpen();
}

bool SignWnd::OnShown() {
    if (!claiming_) Refresh();
    return WindowBase::OnShown();
}

void SignWnd::RefreshTexts() {
    SetTitle("每日奖励！");
    if (claimBtn_) MText(*claimBtn_.get(), "领取");
    if (IsAlive() && !claiming_) Refresh();
}

void SignWnd::Refresh() {
    current_ = SignIn::CurrentIndex();
    if (claimBtn_) claimBtn_->SetEnabled(SignIn::IsSignDay());
    for (SignDayItem& item : items_) item.Show(current_);
}

void SignWnd::Claim() {
    if (claiming_ || !SignIn::IsSignDay() || !IsAlive()) return;
    claiming_ = true;
    paid_ = false;
    BlockInput();
    if (claimBtn_) claimBtn_->SetEnabled(false);
    MsgSender::PlayClipSound("通用-经验值");
    gui::GComponent* gift = items_[static_cast<size_t>(current_)].gift();
    if (!gift || !gift->parent()) {
        Pay();
        Close();
        return;
    }
    gui::GComponent* parent = gift->parent();
    parent->SetChildIndex(gift, parent->numChildren() - 1);
    if (gui::Transition* today = gift->GetTransition("today")) today->Stop();
    // The gift's pivot goes to the screen centre.
    const gui::Vec2 centre = parent->RootToLocal({AppParam::offxy.x, AppParam::offxy.y});
    const gui::Vec2 pivotOffset{gift->width() * gift->pivot().x, gift->height() * gift->pivot().y};
    const gui::Vec2 target{centre.x - (gift->pivotAsAnchor() ? 0 : pivotOffset.x),
                           centre.y - (gift->pivotAsAnchor() ? 0 : pivotOffset.y)};
    gift->TweenMove(target, kGiftFlightSec)
        .SetEase(gui::EaseType::QuadInOut)
        .OnComplete([this, gift](gui::GTweener&) {
            MsgSender::PlayClipSound("通用-礼包奖励1");
            auto fly = [this, gift] {
                economy::FlyCoins(*this, AppParam::offxy, 1.6f, 8, 150, [this, gift] {
                    UnblockInput();
                    Pay();
                    if (gui::Transition* open1 = gift->GetTransition("open1")) open1->Play();
                    gift->TweenFade(0, 0.5f).OnComplete([this](gui::GTweener&) { Close(); });
                });
            };
            if (gui::Transition* open2 = gift->GetTransition("open2"))
                open2->Play(fly);
            else
                fly();
        });
}

void SignWnd::Pay() {
    if (paid_) return;
    paid_ = true;
    claiming_ = false;
    MsgSender::InCome(SignIn::Claim(current_));
}

bool SignWnd::OnClose() {
    if (claiming_) Pay();
    return WindowBase::OnClose();
}

}  // namespace game
