/*
 * Adds a sweeping flash to an image as a sibling in the same component, after disposing of flashes
 * already bound to that image.
 */
#include "ui/widgets/ButtonFlashMgr.h"

#include "gui/Gui.h"
#include "platform/Platform.h"
#include "services/SDKUtils.h"
#include "ui/widgets/ButtonFlash.h"

namespace game {

ButtonFlash* ButtonFlashMgr::ApplyButtonFlash(gui::GObject* image, int angle, float width, float loopTime,
                                              int interval) {
    if (image == nullptr || SDKUtils::inst->_VersionNum < MinVersionNum) return nullptr;
    gui::GComponent* parent = image->parent();
    if (parent == nullptr) {
        platform::Log::Warn("ButtonFlashMgr: \"" + image->name() + "\" is in no component; no flash");
        return nullptr;
    }
    // One material per image: a second call replaces the first flash.
    for (int i = parent->numChildren() - 1; i >= 0; --i) {
        // Going from the top index down keeps the indices still to visit valid when a disposed
        // flash leaves the child list.
        auto* old = dynamic_cast<ButtonFlash*>(parent->GetChildAt(i));
        if (old != nullptr && old->image() == image) old->Dispose();
    }
    ButtonFlashMaterial material;
    material._Angle = angle;
    material._Width = width;
    material._LoopTime = loopTime;
    material._Interval = interval;
    auto flash = std::make_unique<ButtonFlash>(*image, material);
    flash->SetSortingOrder(image->sortingOrder());
    // The image's index is read after the old flashes are disposed of, so it reflects the list as
    // it now stands.
    return static_cast<ButtonFlash*>(parent->AddChildAt(std::move(flash), parent->GetChildIndex(image) + 1));
}

}  // namespace game
