#include "ui/widgets/TextTipMgr.h"

#include "data/Data.h"
#include "gui/Gui.h"

namespace game {

void TextTipMgr::InitMgr() {
    GameCoreBase::InitMgr();
    std::unique_ptr<gui::GObject> made = gui::UIPackage::CreateObject("UtilsPkg", "TipText");
    if (made) {
        made->SetTouchable(false);
        // Tips speak over every window and effect.
        made->SetRenderLayer(AppParam::_CoinTopLayer);
        gui::GObject* label = gui::GRoot::inst().AddChild(std::move(made));
        label_ = label->ref();
        // Asked once here so a package without it logs at start-up, not on every tip.
        if (auto* comp = label->As<gui::GComponent>()) comp->GetTransition("tran");
    }
    RegisterHandler(MsgID::TextTip, [this](IMessage& m) { return OnTextTip(m); });
}

IMessageResult* TextTipMgr::OnTextTip(IMessage& message) {
    gui::GObject* label = label_.get();
    if (label == nullptr) return nullptr;
    bool shown = false;
    if (const auto* one = dynamic_cast<const MsgString*>(&message)) {
        MText(*label, one->Text);
        shown = true;
    } else if (const auto* two = dynamic_cast<const MsgString2*>(&message)) {
        MTextFormat(*label, two->Text1, two->Text2);
        shown = true;
    }
    if (shown) {
        auto* comp = label->As<gui::GComponent>();
        // Looked up through the label each time: the transition lives and dies with it.
        if (gui::Transition* tran = comp ? comp->FindTransition("tran") : nullptr) tran->Play();
    }
    gui::GRoot& root = gui::GRoot::inst();
    root.BringChildToFront(label);
    label->SetXY(root.width() * 0.5f, root.height() * 0.5f);
    return nullptr;
}

}  // namespace game
