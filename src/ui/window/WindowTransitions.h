#pragma once
// A window's show and hide transitions. Show picks one of the existing show transitions at random;
// hide plays the one at the same index, so a window leaves the way it came ("up_in" -> "down_out",
// "left_in" -> "right_out").
#include <array>
#include <functional>

#include "gui/Gui.h"

namespace game {

class WindowTransitions {
  public:
    using List = std::array<gui::Transition*, 2>;  // an entry is null when the view lacks it

    // The transitions belong to `view`; they are only played while it is alive.
    explicit WindowTransitions(gui::GComponent* view = nullptr);

    void SetShow(const List& list);
    void SetHide(const List& list);
    void PlayShow();
    // onComplete runs when the matching hide transition ends, or at once when there is none.
    void PlayHide(std::function<void()> onComplete);
    // Stops a hide transition that is playing, without its completion.
    void StopHide();

    int chosenIndex() const { return chosen_; }  // -1 before a show transition was played

  private:
    gui::ObjectRef view_;
    List show_{};
    List hide_{};
    bool hasShow_ = false;
    int chosen_ = -1;
};

}  // namespace game
