/*
 * Binds the title and icon parts to the label itself.
 */
#include "gui/widgets/GLabel.h"

namespace gui {

void GLabel::OnConstructed() {
    parts_.Bind(*this);
}

}  // namespace gui
