#pragma once
// A vertical list of items made from one component (the default item), laid out top to bottom
// with a gap, clipped to its box and scrolled by dragging with inertia. Setting the item count
// takes items from (or returns them to) the list's pool and calls the item renderer for each.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "gui/scene/GComponent.h"

namespace gui {

class GList : public GComponent {
  public:
    using ItemRenderer = std::function<void(int index, GObject* item)>;

    GList();
    ~GList() override;
    const char* typeName() const override { return "list"; }

    const std::string& defaultItem() const { return defaultItem_; }
    void SetDefaultItem(std::string url) { defaultItem_ = std::move(url); }
    void SetItemRenderer(ItemRenderer renderer) { itemRenderer_ = std::move(renderer); }
    float lineGap() const { return lineGap_; }
    void SetLineGap(float gap);

    int numItems() const { return numChildren(); }
    // Grows or shrinks to `count` items and renders every item again.
    void SetNumItems(int count);
    // Re-renders the items without changing their number.
    void RefreshVirtualList() { SetNumItems(numItems()); }
    GObject* AddItemFromPool(std::string_view url = {});
    void RemoveChildToPoolAt(int index);
    void RemoveChildrenToPool();
    int pooledItems() const;

    float scrollY() const { return scrollY_; }
    void SetScrollY(float y);
    float contentHeight() const { return contentHeight_; }
    float maxScrollY() const;
    void ScrollToView(int index);
    bool scrolling() const { return dragging_ || velocity_ != 0; }

    void Layout();
    static void UpdateAll(float dtSec);

  protected:
    void OnSizeChanged(float oldWidth, float oldHeight) override;
    void DrawChildren(DrawContext& ctx, const Affine& toScreen, float alpha, bool grayed) override;

  private:
    void Tick(float dtSec);
    void OnTouchBegin(EventContext& ctx);
    void OnTouchMove(EventContext& ctx);
    void OnTouchEnd(EventContext& ctx);
    void OnItemClick(EventContext& ctx);

    std::string defaultItem_;
    ItemRenderer itemRenderer_;
    float lineGap_ = 0;
    float contentHeight_ = 0;
    float scrollY_ = 0;
    struct Pooled {
        std::string url;
        std::unique_ptr<GObject> object;
    };
    std::vector<Pooled> pool_;
    std::vector<std::string> itemUrls_;  // url each child came from, by child index
    // Dragging and inertia.
    bool pressed_ = false;
    bool dragging_ = false;
    float pressY_ = 0, pressScroll_ = 0, lastY_ = 0;
    float velocity_ = 0;      // design units per second
    float sinceMoveSec_ = 0;  // time since the last move, for the release velocity
};

}  // namespace gui
