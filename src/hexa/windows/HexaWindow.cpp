/*
 * Gives the windows of this mode short helpers that look up a part of the view by path and act on
 * it. The lookups go through Child, which yields null without a view or a match, and the helpers
 * then do nothing. A misspelt path therefore shows up as a missing text or a dead button, not as a
 * crash.
 */
#include "hexa/windows/HexaWindow.h"

#include "core/AppParam.h"

namespace game {

gui::GObject* HexaWindow::Child(std::string_view path) const {
    gui::GComponent* view = GetView();
    if (!view) return nullptr;
    // An empty path means the view itself, which is what the default arguments of Select and
    // CloseOnClick rely on.
    if (path.empty()) return view;
    return view->FindChildByPath(path);
}

void HexaWindow::Text(std::string_view path, std::string_view key) const {
    if (gui::GObject* o = Child(path)) MText(*o, key);
}

void HexaWindow::Raw(std::string_view path, const std::string& text) const {
    if (gui::GObject* o = Child(path)) o->SetText(text);
}

void HexaWindow::Select(std::string_view controller, int page, std::string_view owner) const {
    auto* com = dynamic_cast<gui::GComponent*>(Child(owner));
    if (!com) return;
    if (gui::Controller* c = com->FindController(controller)) c->SetSelectedIndex(page);
}

void HexaWindow::Play(std::string_view transition, std::function<void()> done) const {
    gui::GComponent* view = GetView();
    // When the transition is missing, done runs at once, so steps chained behind it still happen.
    gui::Transition* t = view ? view->FindTransition(transition) : nullptr;
    if (t)
        t->Play(std::move(done));
    else if (done)
        done();
}

void HexaWindow::CloseOnClick(std::string_view path) {
    if (gui::GObject* o = Child(path)) o->onClick().Add([this] { Close(); });
}

void HexaWindow::OnClick(std::string_view path, std::function<void()> action) const {
    if (gui::GObject* o = Child(path)) o->onClick().Add(std::move(action));
}

void HexaWindow::Later(float delaySec, std::function<void()> step) const {
    gui::GComponent* view = GetView();
    if (!view) return;
    gui::Timers::inst().CallLater(delaySec, std::move(step), view);
}

void HexaWindow::FlyCoins(gui::GObject* from, std::function<void()> arrived, float scale, int icons,
                          int randomDir) {
    // Starting point when there is no source object.
    Vector2 start = AppParam::offxy;
    if (from) {
        const gui::Vec2 c = from->RootCenter();
        start = {c.x, c.y};
    }
    MsgSender::PlayLoopBeizer(start, CoinIconPos, std::move(arrived), CoinIcon.get(), scale, "", icons,
                              randomDir);
}

}  // namespace game
