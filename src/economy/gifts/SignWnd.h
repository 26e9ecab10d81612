#pragma once
// The daily sign-in: seven days of growing coin gifts. Today's gift opens in the middle of the
// screen, its coins fly to the counter, and only when they land is the day recorded and paid, in
// the same frame, so a quit during the show neither loses the claim nor pays it without the mark.
#include <array>

#include "core/Core.h"
#include "ui/window/WindowBase.h"

namespace game {

// One day of the streak: its day button "_Item" + index and its gift button "_Gift" + index.
class SignDayItem {
  public:
    void Bind(gui::GComponent* view, int index);
    void Show(int current);

    int index() const { return index_; }
    gui::GComponent* gift() const { return gift_.get(); }
    gui::GComponent* item() const { return item_.get(); }

  private:
    int index_ = 0;
    UiRef<gui::GComponent> item_;
    UiRef<gui::GComponent> gift_;
};

class SignWnd : public WindowBase {
  public:
    static constexpr float kGiftFlightSec = 2.0f;

    std::string PkgName() const override { return "Game"; }
    std::string WndName() const override { return "SignWnd"; }

    bool OnOpen() override;
    bool OnShown() override;
    bool OnClose() override;
    void RefreshTexts() override;

    void Claim();

    int currentIndex() const { return current_; }
    bool claiming() const { return claiming_; }

  private:
    void Refresh();
    // The show's end: the day is recorded and its coins paid together, once.
    void Pay();

    std::array<SignDayItem, 7> items_{};
    UiRef<gui::GButton> claimBtn_;
    int current_ = 0;
    bool claiming_ = false;
    bool paid_ = false;
};

}  // namespace game
