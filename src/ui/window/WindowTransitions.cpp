/*
 * Remembers which show transition was played so that leaving can use its counterpart. The lists
 * hold plain pointers into the view, so the view reference is checked before one is played or
 * stopped.
 */
#include "ui/window/WindowTransitions.h"

#include "platform/Random.h"

namespace game {

WindowTransitions::WindowTransitions(gui::GComponent* view) : view_(view ? view->ref() : gui::ObjectRef()) {}

void WindowTransitions::SetShow(const List& list) {
    show_ = list;
    hasShow_ = true;
}

void WindowTransitions::SetHide(const List& list) {
    hide_ = list;
}

void WindowTransitions::PlayShow() {
    if (!hasShow_ || !view_) return;
    int existing[2];
    int count = 0;
    for (int i = 0; i < static_cast<int>(show_.size()); ++i) {
        if (show_[i]) existing[count++] = i;
    }
    if (count == 0) return;
    // If only entry 1 exists, existing[0] is 1 and chosen_ becomes 1 without drawing a random
    // number.
    chosen_ = existing[count == 1 ? 0 : platform::Random::Range(0, count)];
    show_[chosen_]->Play();
}

void WindowTransitions::PlayHide(std::function<void()> onComplete) {
    gui::Transition* hide =
        view_ && chosen_ >= 0 && chosen_ < static_cast<int>(hide_.size()) ? hide_[chosen_] : nullptr;
    // Also taken while chosen_ is still -1, so a caller's cleanup does not depend on an earlier
    // show.
    if (!hide) {
        if (onComplete) onComplete();
        return;
    }
    // A show still running would fight the hide over the same objects.
    if (gui::Transition* show = show_[chosen_]; show && show->playing()) show->Stop(true, false);
    hide->Play(std::move(onComplete));
}

void WindowTransitions::StopHide() {
    if (!view_) return;
    for (gui::Transition* hide : hide_) {
        if (hide && hide->playing()) hide->Stop(false, false);
    }
}

}  // namespace game
