/*
 * Shows a floating "+n" that pops up, drifts and fades, then returns itself to the pool. Create
 * takes an instance and calls Show; the end of the fade, or a view that cannot be made, leads to
 * Finish, which recycles the object before running the callback.
 */
#include "ui/widgets/UIText.h"

#include <string>
#include <utility>

#include "gui/Gui.h"
#include "platform/Platform.h"
#include "ui/widgets/UIText1.h"

namespace game {

UIText* UIText::Create(float x, float y, int n, MsgCallback onDone) {
    UIText* t = ObjectPool::Take<UIText1>();
    t->callback_ = std::move(onDone);
    t->Show(x, y, n);
    // When no view could be made, Finish has already run inside Show, and t is back in the pool
    // here.
    return t;
}

void UIText::Show(float x, float y, int n) {
    const int r = platform::Random::Range(-50, 50);
    gui::GRoot& root = gui::GRoot::inst();
    gui::GObject* view = view_.get();
    if (view == nullptr) {
        std::unique_ptr<gui::GObject> made = gui::UIPackage::CreateObject("Game", ComponentName());
        if (!made) {
            // The package logged what is missing; nothing to show, so the number is done at once.
            Finish();
            return;
        }
        made->SetTouchable(false);
        view = root.AddChild(std::move(made));
        view_ = view->ref();
    } else if (view->parent() != &root) {
        if (view->parent()) root.AddChild(view->RemoveFromParent());
    }
    root.BringChildToFront(view);
    view->SetText("+" + std::to_string(n));
    view->SetVisible(true);
    // The previous fade left alpha at 0 on a reused view.
    view->SetAlpha(1);
    view->SetXY(x, y - 50);
    view->SetScale(0, 0);
    view->TweenScale({1, 1}, 0.5f).SetEase(gui::EaseType::BackOut);
    view->TweenMove({x + static_cast<float>(r), y - 150}, 0.8f).SetEase(gui::EaseType::CubicOut);
    // Ends at 1.3 s, after the scale at 0.5 s and the move at 0.8 s, so Finish comes last.
    view->TweenFade(0, 0.3f).SetDelay(1.0f).SetEase(gui::EaseType::Linear).OnComplete([this](gui::GTweener&) {
        Finish();
    });
}

void UIText::Finish() {
    // Moved out first because recycling clears callback_; run last because it may call Create and
    // take this same object again.
    MsgCallback done = std::move(callback_);
    callback_ = nullptr;
    ObjectPool::Recycle(this);
    if (done) done();
}

void UIText::ResetForPool() {
    callback_ = nullptr;
    // Only reached after the fade, the last of its tweens, so nothing still moves the view.
    if (gui::GObject* view = view_.get()) view->SetVisible(false);
}

void UIText::DisposeFromPool() {
    if (gui::GObject* view = view_.get()) view->Dispose();
    view_ = gui::ObjectRef();
}

}  // namespace game
