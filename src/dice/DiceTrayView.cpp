/*
 * Draws the current piece in the tray and animates new ones in. Refresh sets the resting picture
 * straight away; ShowNext starts from it, then moves the views to the start point and tweens them
 * home. The two single views have a double role: singleA_ shows a lone die, and both act as the
 * flying dice of a pair, hidden again on landing. A shared serial number ties delayed steps to
 * their deal, so hiding the tray or dealing again makes the older steps do nothing.
 */
#include "dice/DiceTrayView.h"

#include "data/ThemeData.h"
#include "dice/DiceGenerator.h"
#include "dice/DiceRunState.h"

namespace game {

// With no tray component the references stay empty, and the other methods check for that before
// drawing.
DiceTrayView::DiceTrayView(gui::GComponent* rotate) : rotate_(rotate) {
    if (!rotate) return;
    zero_ = rotate->GetChild("_Zero");
    pair_ = rotate->GetChildAs<gui::GComponent>("_UIDouble");
    if (pair_) pairButton_ = pair_->GetChildAs<gui::GComponent>("_UIDouble");
    singleA_ = rotate->GetChildAs<gui::GComponent>("_SingleA");
    singleB_ = rotate->GetChildAs<gui::GComponent>("_SingleB");
    point_ = rotate->GetChild("_Point");
}

// Centre of the "_Zero" element in root coordinates, for effects spawned outside the tray; {0, 0}
// if it is missing.
Vector2 DiceTrayView::HomePoint() const {
    gui::GObject* zero = zero_.get();
    if (!zero) return {0, 0};
    const gui::Vec2 c = zero->RootCenter();
    return {c.x, c.y};
}

void DiceTrayView::HideViews() {
    // Without the new number, a flight still under way would make its die visible again after the
    // tray was emptied, for example once a drag has begun.
    ++serial_;
    if (zero_) zero_->SetVisible(false);
    if (pair_) pair_->SetVisible(false);
    if (singleA_) singleA_->SetVisible(false);
    if (singleB_) singleB_->SetVisible(false);
}

// Passing true also plays the pair's "reset" transition before the new rotation is applied. A
// piece that flew back is shown with false. The serial is left alone here.
void DiceTrayView::Refresh(bool reset) {
    if (!rotate_) return;
    const DiceInfo& piece = DiceGenerator::Current();
    if (reset && pair_)
        if (auto* t = pair_->GetTransition("reset")) t->Play();
    if (singleB_) singleB_->SetVisible(false);
    if (piece.IsSingle) {
        if (zero_) zero_->SetVisible(false);
        if (pair_) pair_->SetVisible(false);
        if (singleA_) {
            singleA_->SetVisible(true);
            ThemeData::SetDiceIcon(*singleA_.get(), piece.FaceA);
        }
        return;
    }
    if (zero_) zero_->SetVisible(true);
    if (pair_) pair_->SetVisible(true);
    if (singleA_) singleA_->SetVisible(false);
    if (pairButton_) {
        if (auto* a = pairButton_->GetChild("_DiceA")) {
            a->SetVisible(true);
            ThemeData::SetDiceIcon(*a, piece.FaceA);
        }
        if (auto* b = pairButton_->GetChild("_DiceB")) {
            b->SetVisible(true);
            ThemeData::SetDiceIcon(*b, piece.FaceB);
        }
        // The tray shows the pair turned to its rotation, each die turned back so that its pips stay
        // upright.
        const float turn = 90.0f * piece.Rotation;
        // At rotation 1 the pair turns 90 degrees and each die -90, which cancel out for the pips
        // while the dice still change places.
        pairButton_->SetRotation(turn);
        for (const char* die : {"_DiceA", "_DiceB"})
            if (auto* d = pairButton_->GetChild(die)) d->SetRotation(-turn);
    }
}

gui::GObject* DiceTrayView::Flyer(int slot) const {
    return slot == 0 ? singleA_.get() : singleB_.get();
}

gui::GObject* DiceTrayView::FlyTarget(int slot) const {
    return pairButton_ ? pairButton_->GetChild(slot == 0 ? "_DiceA" : "_DiceB") : nullptr;
}

void DiceTrayView::FlyIn(int slot, int face, float delaySec) {
    if (!rotate_ || !Flyer(slot) || !FlyTarget(slot)) return;
    // Kept in a member to keep the capture small. A later deal may overwrite it, but the serial
    // check stops the older callback before it reads the face.
    flyFaces_[slot] = face;
    const int serial = serial_;
    // The callbacks hold no more than fits in a std::function's own buffer: a deal allocates nothing.
    auto start = [this, slot, serial] {
        gui::GObject* f = Flyer(slot);
        gui::GObject* t = FlyTarget(slot);
        if (!f || !t || serial != serial_) return;
        ThemeData::SetDiceIcon(*f, flyFaces_[slot]);
        f->SetVisible(true);
        // The target sits inside the turned pair, so its centre goes through root coordinates to
        // reach the tray's own space, where the flyer moves.
        const gui::Vec2 to = rotate_->RootToLocal(t->RootCenter());
        f->TweenScale({DiceRunState::PairScale, DiceRunState::PairScale}, 0.3f);
        f->TweenMove(to, 0.3f)
            .SetEase(gui::EaseType::QuadOut)
            .OnComplete([this, slot, serial](gui::GTweener&) {
                if (serial != serial_) return;
                if (gui::GObject* t2 = FlyTarget(slot)) t2->SetVisible(true);
                if (gui::GObject* f2 = Flyer(slot)) f2->SetVisible(false);
                if (slot == 1 && pair_)  // the second die's landing ends the deal
                    if (auto* tr = pair_->GetTransition("tran")) tr->Play();
            });
    };
    if (delaySec <= 0)
        start();
    else
        gui::Timers::inst().CallLater(delaySec, start, rotate_.get());
}

void DiceTrayView::ShowNext() {
    if (!rotate_) return;
    // Must precede the FlyIn calls, which capture the number; raising it later would cancel this
    // deal's own flights.
    ++serial_;
    Refresh(true);
    const DiceInfo& piece = DiceGenerator::Current();
    // The resting centre in the tray's coordinates: an x of 100 and a width of 80 give 140.
    // Without a "_Point" element the flight also starts here.
    const gui::Vec2 home =
        zero_ ? gui::Vec2{zero_->x() + zero_->width() * 0.5f, zero_->y() + zero_->height() * 0.5f}
              : gui::Vec2{0, 0};
    const gui::Vec2 from = point_ ? point_->xy() : home;
    auto* single = singleA_.get();
    // A super piece skips the flight and appears at home in full size.
    if (piece._IsSuper) {
        if (single) {
            gui::GTween::Kill(single);
            single->SetXY(home);
            single->SetVisible(true);
            single->SetScale(1, 1);
            if (auto* t = single->GetTransition("tran")) t->Play();
        }
        return;
    }
    if (piece.IsSingle) {
        if (pair_) pair_->SetVisible(false);
        if (!single) return;
        // Ends tweens left from an earlier deal, which would otherwise go on moving the view away
        // from its new start position.
        gui::GTween::Kill(single);
        single->SetXY(from);
        single->SetScale(0.35f, 0.35f);
        single->SetVisible(true);
        single->TweenScale({1, 1}, 0.3f);
        const int serial = serial_;
        single->TweenMove(home, 0.3f)
            .SetEase(gui::EaseType::QuadOut)
            .OnComplete([this, serial](gui::GTweener&) {
                if (serial != serial_) return;
                if (auto* s = singleA_.get())
                    if (auto* t = s->GetTransition("tran")) t->Play();
            });
        return;
    }
    if (pair_) pair_->SetVisible(true);
    gui::GObject* a = pairButton_ ? pairButton_->GetChild("_DiceA") : nullptr;
    gui::GObject* b = pairButton_ ? pairButton_->GetChild("_DiceB") : nullptr;
    // Refresh has just shown both dice in place; they stay hidden until their flyers land, or each
    // die would be seen twice.
    if (a) a->SetVisible(false);
    if (b) b->SetVisible(false);
    for (gui::GComponent* f : {singleA_.get(), singleB_.get()}) {
        if (!f) continue;
        gui::GTween::Kill(f);
        f->SetXY(from);
        f->SetScale(0.35f, 0.35f);
        f->SetVisible(false);
    }
    FlyIn(0, piece.FaceA, 0);
    // Die B starts 0.1 s after die A and both fly 0.3 s, so they land at about 0.3 s and 0.4 s,
    // and the closing "tran" plays on the second landing.
    FlyIn(1, piece.FaceB, 0.1f);
}

}  // namespace game
