/*
 * Announces a target number before play and celebrates it once it has been merged. TargetWnd only
 * fills in its texts and closes on a tap. TargetCompleteWnd looks up the merged block by key,
 * flies a copy of it from its board slot to the card, plays a transition and only then accepts the
 * tap that closes it. Its OnClose asks for a restart.
 */
#include "hexa/windows/TargetWnd.h"

#include "hexa/DropTargets.h"
#include "hexa/HexaBoard.h"
#include "hexa/HexaDraw.h"
#include "hexa/HexaRunState.h"

namespace game {

bool TargetWnd::OnOpen() {
    MsgSender::PlayClipSound("通用-开始");
    Play("play1");
    CloseOnClick();
    return HexaWindow::OnOpen();
}

void TargetWnd::SetValue(int number) {
    // Zero or less means there is no target, so the best score is shown as the challenge instead.
    if (number <= 0) {
        Text("_Card/_Title", "最高分");
        Text("_Card/_DescLab1", "加油！挑战最高分！");
        Select("_Mode", 2);
        Raw("_Card/_Score", std::to_string(HexaRunState::Best()));
    } else {
        Select("_Mode", 0);
        Text("_Card/_Title", "目标");
        MTextFormat(*Child("_Card/_DescLab1"), "请合并到{0}!", HexaDraw::Label(number));
        HexaDraw::DrawBlock(number, ChildAs<gui::GComponent>("_Card/_Item"), nullptr, true, -1);
    }
    Text("_DescLab2", "点击继续游戏！");
}

bool TargetCompleteWnd::OnOpen() {
    tappable_ = false;
    if (gui::GComponent* view = GetView())
        view->onClick().Add([this] {
            // Ignores taps while the block is still flying.
            if (tappable_) Close();
        });
    return HexaWindow::OnOpen();
}

void TargetCompleteWnd::SetValue(int key) {
    tappable_ = false;
    UIGrid* block = HexaBoard::TryGetBlock(key);
    if (!block) {
        CloseNow();
        return;
    }
    // Hides the block on the board so that only its flying copy is seen.
    if (gui::GButton* v = block->_Grid()) v->SetVisible(false);
    // Taken from the block itself, so the card, the flyer and the text show the same number.
    const int num = block->Num;
    Select("_Mode", 3);
    auto* item = ChildAs<gui::GComponent>("_Card/_Item");
    auto* flyer = ChildAs<gui::GComponent>("_Item1");
    HexaDraw::DrawBlock(num, item, nullptr, true, -1);
    HexaDraw::DrawBlock(num, flyer, nullptr, true, -1);
    Text("_Card/_Title", "恭喜！");
    if (gui::GObject* d = Child("_Card/_DescLab1")) MTextFormat(*d, "恭喜！合并到{0}", HexaDraw::Label(num));
    Text("_DescLab2", "点击继续游戏！");
    if (!flyer || !item) return;
    const Vector2 from = DropTargets::SlotPosition(key, true);
    // The slot position is converted from root coordinates to those of the flyer's parent, which
    // SetXY works in.
    const gui::Vec2 start = flyer->parent()->RootToLocal({from.x, from.y});
    // Half the size is taken off to centre the flyer on the point: with a width of 100 and a
    // centre at x 300 it is placed at x 250.
    flyer->SetXY(start.x - flyer->width() * 0.5f, start.y - flyer->height() * 0.5f);
    flyer->SetScale(1, 1);
    const gui::Vec2 target = flyer->parent()->RootToLocal(item->RootCenter());
    MsgSender::PlayClipSound("通用-经验值");
    flyer->TweenScale({1.4f, 1.4f}, 1.5f);
    UiRef<gui::GComponent> view = GetView();
    // Runs for the same 1.5 s as the scaling, so both end together.
    flyer->TweenMove({target.x - flyer->width() * 0.5f, target.y - flyer->height() * 0.5f}, 1.5f)
        .OnComplete([this, view](gui::GTweener&) {
            if (!view) return;
            Select("_Mode", 1);
            MsgSender::PlayClipSound("通用-目标出现");
            Play("play2", [this, view] {
                // Taps count only from the end of the second transition.
                if (view) tappable_ = true;
            });
        });
}

bool TargetCompleteWnd::OnClose() {
    const bool result = HexaWindow::OnClose();
    // Sent after the base class has closed, whatever led to the closing.
    MsgSender::SendNil(MsgID::HexaReStart);
    return result;
}

}  // namespace game
