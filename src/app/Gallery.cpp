/*
 * Builds the toolkit's showcase screen from the Gallery package, puts it on GRoot and connects its
 * controls to small demonstrations: a list, a switch, a coin counter, tweens, particles and drag
 * and drop. BuildGallery runs once through the wiring; after that the event handlers do the work.
 * What they share, the coin count and the piece's home position, lives in a static state that
 * outlasts the call. Most parts are looked up by name and skipped when absent.
 */
#include "app/Gallery.h"

#include <any>
#include <string>

#include "gui/Gui.h"
#include "platform/Log.h"

namespace app {
namespace {
struct GalleryState {
    gui::ObjectRef view;
    gui::Vec2 pieceHome;
    int coins = 1500;
};
// Created on first use and kept until the program ends, so handlers can reach it long after
// BuildGallery has returned.
GalleryState& State() {
    static GalleryState state;
    return state;
}
}  // namespace

void BuildGallery() {
    using namespace gui;
    if (!UIPackage::AddPackage("UI/Gallery")) return;
    auto obj = UIPackage::CreateObject("Gallery", "Main");
    // A raw pointer to the object that obj owns. It stays good after obj is moved into GRoot,
    // because the move hands over ownership and not the object.
    auto* view = obj ? obj->As<GComponent>() : nullptr;
    if (!view) {
        platform::Log::Error("Gallery: the package has no component Main");
        return;
    }
    view->SetName("Gallery");
    view->SetSortingOrder(1000);  // above the game's window layer, below the drag agent
    GRoot::inst().AddChild(std::move(obj));
    view->MakeFullScreen();
    GalleryState& state = State();
    state.view = view->ref();

    if (auto* list = view->GetChildAs<GList>("list")) {
        // The index counts from 0, so the rows read "Item 1" to "Item 50".
        list->SetItemRenderer([](int index, GObject* item) {
            if (auto* row = item->As<GComponent>()) {
                if (GObject* title = row->GetChild("title"))
                    title->SetText("Item " + std::to_string(index + 1));
            }
        });
        list->SetNumItems(50);
    }

    auto* mood = view->GetChildAs<GComponent>("mood");
    if (auto* sw = view->GetChildAs<GButton>("switch"); sw && mood) {
        sw->onClick().Add([mood] {
            // Flips between pages 0 and 1: 1 - 0 = 1 and 1 - 1 = 0. The controller must have just
            // these two pages.
            if (Controller* c = mood->GetController("_Mode")) c->SetSelectedIndex(1 - c->selectedIndex());
        });
    }

    auto* coins = view->GetChildByPath("header.coins");
    if (auto* play = view->GetChildAs<GButton>("play")) {
        play->onClick().Add([view, coins] {
            if (Transition* intro = view->GetTransition("intro")) intro->Play();
            // The count goes up even when there is no label to show it; the first press gives
            // 1510.
            State().coins += 10;
            if (coins) {
                coins->SetText(std::to_string(State().coins));
                // The completion runs after the click handler has returned, when the label may be
                // gone, hence the ref and its check.
                coins->TweenScale({1.2f, 1.2f}, 0.1f).OnComplete([ref = coins->ref()] {
                    if (GObject* c = ref.get()) c->TweenScale({1, 1}, 0.1f);
                });
            }
        });
    }

    if (auto* progress = view->GetChildAs<GProgressBar>("progress")) progress->TweenValue(80, 1.5f);
    if (GObject* heart = view->GetChild("heart")) {
        heart->TweenRotate(14, 0.7f).SetEase(EaseType::SineInOut).SetRepeat(-1, true);
    }
    if (auto* burst = view->GetChildAs<GGraph>("burst")) {
        if (ParticleEmitter* e = burst->effect()) e->Play();
    }

    // Drag and drop through the drag agent: the piece lifts into the agent and the target takes it.
    GObject* piece = view->GetChild("piece");
    GObject* target = view->GetChild("dropTarget");
    GObject* label = view->GetChild("dropLabel");
    if (piece && target) {
        // Taken before any drag. A missed drop sends the piece back here, even if it was resting
        // on the target before that drag.
        state.pieceHome = piece->xy();
        piece->onDragStart().Add([piece](EventContext& ctx) {
            // The piece's own dragging is called off because the agent carries a copy of its icon
            // while the piece is hidden. Both the drop and the missed handler must therefore show
            // it again.
            ctx.PreventDefault();
            piece->SetVisible(false);
            DragDropManager::inst().StartDrag(piece, "ui://Gallery/hex", std::any(std::string("hex")));
            DragDropManager::inst().dragAgent()->SetSize(piece->width(), piece->height());
        });
        DragDropManager::inst().SetOnMissed([ref = piece->ref()] {
            if (GObject* p = ref.get()) {
                p->SetVisible(true);
                p->SetXY(State().pieceHome);
            }
        });
        target->onDrop().Add([piece, target, label, view](EventContext& ctx) {
            // The pointer form of any_cast gives null instead of throwing when the payload is not
            // a string; the label then stays as it was.
            const auto* what = std::any_cast<std::string>(&ctx.data());
            piece->SetVisible(true);
            // Set 30 in from the left and centred vertically: with a target at y 100, height 80,
            // and a piece of height 60, y is 110.
            piece->SetXY(target->x() + 30, target->y() + (target->height() - piece->height()) / 2);
            if (label && what) {
                // The piece now sits on the left of the target: the label moves over to its right.
                label->SetXY(target->x() + 140, label->y());
                // The label starts 140 in, so a width 150 short of the target's leaves 10 free on
                // the right: for a target 400 wide it spans 140 to 390.
                label->SetSize(target->width() - 150, label->height());
                label->SetText(*what == "hex" ? "Dropped!" : *what);
            }
            if (auto* burst = view->GetChildAs<GGraph>("burst")) {
                if (ParticleEmitter* e = burst->effect()) e->Play();
            }
        });
    }

    if (Transition* intro = view->GetTransition("intro")) intro->Play();
}

}  // namespace app
