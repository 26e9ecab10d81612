/*
 * Fills in the rating prompt's title and, where the view has one, its description, then runs the
 * base refresh.
 */
#include "services/GoodWindow.h"

#include "data/Data.h"

namespace game {

void GoodWindow::RefreshTexts() {
    SetTitle("五星好评！");
    if (gui::GComponent* view = GetView())
        if (gui::GObject* desc = view->GetChild("_DescLab"))
            MTextFormat(*desc, "如果您喜欢我们的游戏，{0}请给我们好评！", "\n");
    WindowBase::RefreshTexts();
}

}  // namespace game
