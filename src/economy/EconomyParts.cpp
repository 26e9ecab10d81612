/*
 * Gives the economy's windows a common way to find parts, lay out a coin amount, start a coin
 * flight and close on the back key. Find underlies the name lookups here, and missing parts make
 * the layout helpers do nothing rather than fail.
 */
#include "economy/EconomyParts.h"

#include <algorithm>
#include <string>

namespace game::economy {

gui::GObject* Find(gui::GComponent* view, std::string_view name) {
    if (!view) return nullptr;
    // A direct child wins over a part of the same name in "_Content"; deeper levels are not
    // searched.
    if (gui::GObject* direct = view->FindChild(name)) return direct;
    auto* content = dynamic_cast<gui::GComponent*>(view->FindChild("_Content"));
    return content ? content->FindChild(name) : nullptr;
}

gui::GComponent* ContentOf(gui::GComponent* view) {
    auto* content = view ? dynamic_cast<gui::GComponent*>(view->FindChild("_Content")) : nullptr;
    return content ? content : view;
}

void ShowAmount(gui::GComponent* view, int coins) {
    auto* amount = dynamic_cast<gui::GTextField*>(Find(view, "_Coin"));
    if (!amount) return;
    amount->SetText(std::to_string(coins));
    gui::GObject* pill = Find(view, "coinBg");
    gui::GObject* icon = Find(view, "coinIcon");
    if (!pill || !icon) return;
    constexpr float kGap = 6, kInset = 12;
    // A number too wide for the pill keeps the room there is and shrinks into it.
    const float room = pill->width() - 2 * kInset - icon->width() - kGap;
    const float width = std::min(amount->textWidth(), room);
    // Half of the space left over goes before the icon. With a pill 200 wide, an icon of 40 and
    // text of 60, room is 130 and left is (200 - 40 - 6 - 60) / 2 = 47 from the pill's edge.
    const float left = pill->x() + (pill->width() - icon->width() - kGap - width) / 2;
    icon->SetX(left);
    amount->SetSize(width, amount->height());
    amount->SetX(left + icon->width() + kGap);
}

Vector2 FlightStart(gui::GObject* object) {
    if (!object) return AppParam::offxy;
    const gui::Vec2 p = object->LocalToGlobal({1, 1});
    return Vector2{p.x, p.y};
}

void FlyCoins(WindowBase& window, Vector2 from, float scale, int num, int randomDir,
              std::function<void()> arrived, std::string_view icon) {
    // The callback is passed without being moved, because it is still needed below when Send
    // reports false.
    IMessage* msg = MsgCbVec2Img::Get(MsgID::PlayLoopBeizer, from, window.CoinIconPos, arrived,
                                      window.CoinIcon.get(), scale, icon, num, randomDir);
    if (!MessageBus::Send(msg, true) && arrived) arrived();
}

void BackKeyClose::Bind(WindowBase& window, std::function<bool()> enabled) {
    // Windows bind at each opening, so the old handler goes first; otherwise handlers would pile
    // up. The new one holds the window by reference, which works because BackKeyClose is a member
    // of that window and unbinds when destroyed.
    Unbind();
    connection_ = gui::Stage::inst().onBackKey().Add([&window, enabled = std::move(enabled)] {
        if (!window.IsShowing() || window.Closing) return;
        if (window.Occluder && window.Occluder->touchable()) return;
        if (!WindowManager::Instance || WindowManager::Instance->TopWindow() != &window) return;
        if (enabled && !enabled()) return;
        window.Close();
    });
}

}  // namespace game::economy
