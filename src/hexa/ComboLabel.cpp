#include "hexa/ComboLabel.h"

#include <memory>
#include <string>
#include <vector>

#include "core/AppParam.h"
#include "core/MsgSender.h"

namespace game {

ComboLabel::ComboLabel(gui::GComponent* combo) : combo_(combo) {
    if (combo) combo->SetTouchable(false);
}

void ComboLabel::Show(int combo) {
    if (combo < 2) return;
    gui::GComponent* c = combo_.get();
    if (!c) return;
    gui::GTween::Kill(c);
    c->SetVisible(true);
    c->SetAlpha(1);
    if (gui::Transition* t = c->FindTransition("tran")) t->Play();
    if (gui::GObject* title = c->FindChild("title")) title->SetText("x" + std::to_string(combo));
    shown_ = true;
    sinceMs_ = 0;
}

void ComboLabel::OnUpdate(int elapsedMs) {
    if (!shown_) return;
    sinceMs_ += elapsedMs;
    if (sinceMs_ <= 3000) return;
    shown_ = false;
    gui::GComponent* c = combo_.get();
    if (!c) return;
    // The tween dies with its target, so the callback reaches the label through the tween and
    // captures nothing (a capture that is not trivially copyable puts the callback on the heap).
    c->TweenFade(0, 0.5f).OnComplete([](gui::GTweener& t) {
        if (gui::GObject* v = t.target()) v->SetVisible(false);
    });
}

void UIGood::Show(int merges) {
    if (merges <= 1) return;
    // A few widgets are kept and reused; one shows at a time in practice.
    static std::vector<UiRef<gui::GComponent>> idle;
    gui::GComponent* w = nullptr;
    while (!idle.empty() && !w) {
        w = idle.back().get();
        idle.pop_back();
    }
    if (!w) {
        auto made = gui::UIPackage::CreateObject("Game", "_UIGood");
        auto* com = dynamic_cast<gui::GComponent*>(made.get());
        if (!com) return;
        com->SetTouchable(false);
        w = static_cast<gui::GComponent*>(gui::GRoot::inst().AddChild(std::move(made)));
    }
    const int page = merges >= 5 ? 3 : merges - 2;
    static const char* kSounds[] = {"通用-good", "通用-great", "通用-perfect", "通用-fantastic"};
    w->SetXY(AppParam::offxy.x, AppParam::offxy.y - 150);
    w->SetVisible(true);
    gui::GRoot::inst().BringChildToFront(w);
    if (gui::Controller* c = w->FindController("_Mode")) c->SetSelectedIndex(page);
    MsgSender::PlayClipSound(kSounds[page]);
    // The transition belongs to the widget and dies with it, so the plain pointer is safe here and
    // keeps the callback off the heap.
    if (gui::Transition* t = w->FindTransition("play"))
        t->Play([w] {
            w->SetVisible(false);
            idle.push_back(w);
        });
}

}  // namespace game
