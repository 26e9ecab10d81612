/*
 * Answers three messages, each by opening a window that is created on first use and kept for later
 * messages. The handlers tell the message forms apart by dynamic type. The sale and block handlers
 * return before any window is made when the form is unknown, and each window is opened first and
 * configured afterwards.
 */
#include "economy/theme/ThemeMgr.h"

#include "data/Data.h"
#include "platform/Platform.h"

namespace game {

void ThemeMgr::InitMgr() {
    RegisterHandler(MsgID::OpenTheme, [this](IMessage& m) -> IMessageResult* {
        // The tab bar asks with an int (its value is not read); every other sender gets the popup.
        const bool tab = dynamic_cast<MsgInt*>(&m) != nullptr;
        if (!themeWnd_) themeWnd_ = std::make_unique<ThemeWnd>();
        themeWnd_->Open();
        themeWnd_->ApplyOpenMode(tab);
        return MsgRstInt::Done();
    });
    // Plain registration: the offer comes with its callback, or as two ints from a script.
    RegisterHandler(MsgID::ThemeSaleWnd, [this](IMessage& m) -> IMessageResult* {
        int key = 0;
        MsgCallback unlocked;
        if (auto* withCb = dynamic_cast<MsgInt2Cb*>(&m)) {
            key = withCb->Value1;
            unlocked = withCb->Cb;
        } else if (auto* ints = dynamic_cast<MsgInt2*>(&m)) {
            key = ints->Value1;
        } else if (auto* one = dynamic_cast<MsgInt*>(&m)) {
            key = one->Value;
        } else {
            platform::Log::Warn("ThemeMgr: ThemeSaleWnd without a theme key");
            return nullptr;
        }
        // Checked before the window is created: a key without a record has a price of 0, which the
        // sale window would present as an offer for a video.
        if (!ThemeTable::Get(key)) {
            platform::Log::Warn("ThemeMgr: no theme record for key " + std::to_string(key) +
                                "; no offer shown");
            return nullptr;
        }
        if (!saleWnd_) saleWnd_ = std::make_unique<ThemeSaleWnd>();
        saleWnd_->Open();
        saleWnd_->Setup(key, std::move(unlocked));
        return nullptr;
    });
    RegisterHandler(MsgID::Ziroz2048BlockBuyWnd, [this](IMessage& m) -> IMessageResult* {
        int value = 0, set = -1;
        // Stays the screen's centre when the message is the plain pair of ints, which carries no
        // position.
        Vector2 from = AppParam::offxy;
        if (auto* at = dynamic_cast<MsgInt2Vec2*>(&m)) {
            value = at->Value1;
            set = at->Value2;
            from = at->Pos;
        } else if (auto* ints = dynamic_cast<MsgInt2*>(&m)) {
            value = ints->Value1;
            set = ints->Value2;
        } else {
            platform::Log::Warn("ThemeMgr: Ziroz2048BlockBuyWnd without a block value");
            return nullptr;
        }
        if (!blockBuyWnd_) blockBuyWnd_ = std::make_unique<BlockBuyWnd>();
        blockBuyWnd_->Open();
        // Has to follow Open, since Setup animates the parts that the window's OnOpen looks up.
        blockBuyWnd_->Setup(value, set, from);
        return nullptr;
    });
}

}  // namespace game
