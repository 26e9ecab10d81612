/*
 * Keeps the selected page of a component and passes changes on. The setters meet in Select, which
 * checks the index, remembers the previous page and applies the gears; SetSelectedIndex then calls
 * the listeners, so they find the gears already applied.
 */
#include "gui/anim/Controller.h"

#include "gui/scene/GComponent.h"
#include "platform/Log.h"

namespace gui {

Controller::Controller(std::string name, std::vector<std::string> pages)
    : name_(std::move(name)), pages_(std::move(pages)), changed_(std::make_shared<EventListener>()) {
    // Without pages, -1 makes selectedPage() fall into pageName's out-of-range case instead of
    // reading an empty list.
    if (pages_.empty()) selected_ = -1;
}

Controller::~Controller() = default;

const std::string& Controller::pageName(int index) const {
    static const std::string kNone;
    if (index < 0 || index >= pageCount()) return kNone;
    return pages_[static_cast<size_t>(index)];
}

int Controller::PageIndex(std::string_view pageName) const {
    for (int i = 0; i < pageCount(); ++i) {
        if (pages_[static_cast<size_t>(i)] == pageName) return i;
    }
    return -1;
}

bool Controller::Select(int index) {
    if (index < 0 || index >= pageCount()) {
        platform::Log::Warn("UI: controller '" + name_ + "' has no page " + std::to_string(index));
        return false;
    }
    // False here means "no change", which keeps SetSelectedIndex from calling the listeners.
    if (index == selected_) return false;
    previous_ = selected_;
    selected_ = index;
    ApplyGears();
    return true;
}

void Controller::SetSelectedIndex(int index) {
    if (!Select(index)) return;
    EventContext ctx(EventType::Changed, parent_);
    ctx.SetSender(parent_);
    auto keep = changed_;  // a listener may destroy the component and this controller with it
    keep->Call(ctx);
}

void Controller::SetSelectedIndexQuiet(int index) {
    Select(index);
}

void Controller::SetSelectedPage(std::string_view pageName) {
    const int i = PageIndex(pageName);
    if (i < 0) {
        platform::Log::Warn("UI: controller '" + name_ + "' has no page '" + std::string(pageName) + "'");
        return;
    }
    SetSelectedIndex(i);
}

// Takes ownership; the returned pointer survives later additions because the vector moves the
// unique_ptrs, not the gears. A new gear has no effect until the next page change or ApplyGears
// call.
Gear* Controller::AddGear(std::unique_ptr<Gear> gear) {
    gears_.push_back(std::move(gear));
    return gears_.back().get();
}

void Controller::ApplyGears() const {
    for (const auto& g : gears_) g->Apply(selected_);
}

}  // namespace gui
