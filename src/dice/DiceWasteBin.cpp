/*
 * Discards the current piece against a limited number of uses. A drop with no uses left flies the
 * piece back to its tray place and asks for the shop; otherwise the piece flies into the bin, and
 * the end of that flight brings the next piece, pays and redraws the label. The lid transitions
 * are paired through open_, so a repeated Open or Close does nothing.
 */
#include "dice/DiceWasteBin.h"

#include "core/Core.h"
#include "dice/DiceDragMgr.h"
#include "dice/DiceGenerator.h"
#include "dice/DiceGuideHints.h"
#include "dice/DiceMainWindow.h"
#include "dice/DiceRunState.h"
#include "dice/DiceTray.h"
#include "dice/UIDiceInfo.h"

namespace game {

DiceWasteBin::DiceWasteBin(DiceMainWindow& window, gui::GButton* button) : window_(window), button_(button) {
    if (button) button->SetText(std::to_string(DiceRunState::BinCost));
}

bool DiceWasteBin::Visible() const {
    return button_ && button_->visible();
}

Vector2 DiceWasteBin::Point() const {
    if (!button_) return {0, 0};
    const gui::Vec2 c = button_->RootCenter();
    return {c.x, c.y};
}

void DiceWasteBin::RefreshLabel() {
    if (!button_) return;
    const int uses = DiceRunState::BinUses();
    gui::Controller* mode = button_->GetController("_Mode");
    // With no uses left the controller goes to page 1 and the button text stays as it was; page 0
    // shows the count.
    if (uses <= 0) {
        if (mode) mode->SetSelectedIndex(1);
        return;
    }
    if (mode) mode->SetSelectedIndex(0);
    button_->SetText(std::to_string(uses));
}

void DiceWasteBin::Open() {
    if (open_ || !button_) return;
    open_ = true;
    if (auto* t = button_->GetTransition("t0")) t->Play();
}

void DiceWasteBin::Close() {
    if (!open_ || !button_) return;
    open_ = false;
    if (auto* t = button_->GetTransition("t1")) t->Play();
}

void DiceWasteBin::Drop(Vector2 home) {
    const Vector2 pos = DiceDragMgr::_Inst()._Pos();
    DiceMainWindow* w = &window_;
    if (DiceRunState::BinUses() <= 0) {
        UIDiceInfo::TweenBack(
            pos, home,
            [w] {
                w->tray().ShowAgain();
                if (DiceWasteBin* bin = w->bin()) bin->Close();
            },
            0.5f);
        MsgSender::PlayClipSound("骰子-骰子放回原点");
        MsgSender::SendNil(MsgID::OpenShop);
        return;
    }
    MsgSender::PlayClipSound("骰子-垃圾桶");
    MsgSender::SendTaskType(MsgID::CompleteTask, TaskType::USE_GARBAGE, 1, true);
    MsgSender::SendTaskType(MsgID::CompleteTask, TaskType::Daily_Tools, 1, true);
    UIDiceInfo::TweenGarbage(
        pos, Point(),
        [w] {
            // The lambda holds the window, not this bin, and asks for the bin again, because it
            // runs after the flight and the bin may be null by then.
            if (DiceWasteBin* bin = w->bin()) bin->Close();
            DiceGenerator::Release();
            w->ShowNext();
            // Paying comes before RefreshLabel, so the label shows the uses left after this drop.
            DiceRunState::PayBin();
            if (DiceWasteBin* bin = w->bin()) bin->RefreshLabel();
            if (DiceRunState::BinGuide && DiceGuideHints::EndBinGuide) DiceGuideHints::EndBinGuide();
        },
        0.5f);
}

}  // namespace game
