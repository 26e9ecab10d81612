#pragma once

namespace gui {

enum class EventType {
    Click,
    TouchBegin,
    TouchMove,
    TouchEnd,
    DragStart,
    DragMove,
    DragEnd,
    Drop,
    Changed,    // button selection toggled by the player, list selection
    ClickItem,  // a list item was clicked (relatedObject = the item)
    Scroll,
    Count
};

}  // namespace gui
