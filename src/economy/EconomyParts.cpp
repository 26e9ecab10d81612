#include "economy/EconomyParts.h"

namespace game::economy {

gui::GObject* Find(gui::GComponent* view, std::string_view name) {
    if (!view) return nullptr;
    if (gui::GObject* direct = view->FindChild(name)) return direct;
    auto* content = dynamic_cast<gui::GComponent*>(view->FindChild("_Content"));
    return content ? content->FindChild(name) : nullptr;
}

gui::GComponent* ContentOf(gui::GComponent* view) {
    auto* content = view ? dynamic_cast<gui::GComponent*>(view->FindChild("_Content")) : nullptr;
    return content ? content : view;
}

Vector2 FlightStart(gui::GObject* object) {
    if (!object) return AppParam::offxy;
    const gui::Vec2 p = object->LocalToGlobal({1, 1});
    return Vector2{p.x, p.y};
}

void FlyCoins(WindowBase& window, Vector2 from, float scale, int num, int randomDir,
              std::function<void()> arrived, std::string_view icon) {
    IMessage* msg = MsgCbVec2Img::Get(MsgID::PlayLoopBeizer, from, window.CoinIconPos, arrived,
                                      window.CoinIcon.get(), scale, icon, num, randomDir);
    if (!MessageBus::Send(msg, true) && arrived) arrived();
}

void BackKeyClose::Bind(WindowBase& window, std::function<bool()> enabled) {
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
