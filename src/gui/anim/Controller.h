#pragma once
// Named pages with one selected; selecting a page applies the gears that pages drive.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "gui/anim/Gear.h"
#include "gui/events/EventListener.h"

namespace gui {

class GComponent;

class Controller {
  public:
    Controller(std::string name, std::vector<std::string> pages);
    ~Controller();

    const std::string& name() const { return name_; }
    int pageCount() const { return static_cast<int>(pages_.size()); }
    const std::string& pageName(int index) const;
    int PageIndex(std::string_view pageName) const;  // -1 when absent

    int selectedIndex() const { return selected_; }
    int previousIndex() const { return previous_; }
    const std::string& selectedPage() const { return pageName(selected_); }
    // Selecting the page already selected does nothing; a change runs the gears, then onChanged.
    void SetSelectedIndex(int index);
    void SetSelectedPage(std::string_view pageName);
    // Same, without onChanged (changes made by code that must not look like the player's).
    void SetSelectedIndexQuiet(int index);
    EventListener& onChanged() { return *changed_; }

    Gear* AddGear(std::unique_ptr<Gear> gear);
    void ApplyGears() const;
    GComponent* parent() const { return parent_; }
    void SetParent(GComponent* parent) { parent_ = parent; }

  private:
    bool Select(int index);
    std::string name_;
    std::vector<std::string> pages_;
    int selected_ = 0;
    int previous_ = -1;
    GComponent* parent_ = nullptr;
    std::vector<std::unique_ptr<Gear>> gears_;
    std::shared_ptr<EventListener> changed_;
};

}  // namespace gui
