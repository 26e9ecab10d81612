/*
 * Turns two fly messages into batches of pooled icons and moves them all each frame. A handler
 * appends the icons to icons_, which holds them until they land or the manager is destroyed; on
 * landing, Advance pulses the target, recycles the icon and plays the clink. Only one icon of a
 * batch carries the request's callback.
 */
#include "ui/widgets/FlyMgr.h"

#include <string>

#include "gui/Gui.h"
#include "platform/Platform.h"
#include "ui/widgets/Beizer.h"

namespace game {

FlyMgr::~FlyMgr() {
    for (Beizer* b : icons_) ObjectPool::Recycle(b);
}

void FlyMgr::InitMgr() {
    icons_.reserve(64);
    RegisterHandler<MsgCbVec2Img>(MsgID::PlayLoopBeizer,
                                  [this](MsgCbVec2Img& m) { return OnPlayLoopBeizer(m); });
    RegisterHandler<MsgCbVec2Img>(MsgID::PlayBeizer, [this](MsgCbVec2Img& m) { return OnPlayBeizer(m); });
}

IMessageResult* FlyMgr::OnPlayLoopBeizer(const MsgCbVec2Img& request) {
    const MsgCbVec2Img* m = &request;
    const int last = m->_Num < 0 ? 0 : m->_Num;
    lastCount_ = last + 1;
    for (int i = 0; i <= last; ++i) {
        // _Num 4 gives five icons 100 ms apart, delays 0 to 400, with the callback on the last; a
        // negative _Num still gives one icon.
        icons_.push_back(Beizer::Create(m->_Vec2Start, m->_Vec2End, i == last ? m->_Cb : MsgCallback{},
                                        static_cast<float>(i * 100), static_cast<float>(m->_RandomDir),
                                        m->_Img, m->_Scale, m->_URL));
    }
    return MsgRstInt::Done();
}

IMessageResult* FlyMgr::OnPlayBeizer(const MsgCbVec2Img& request) {
    const MsgCbVec2Img* m = &request;
    lastCount_ = PlayBeizerIcons;
    for (int i = 0; i < PlayBeizerIcons; ++i) {
        const float delayMs = static_cast<float>(platform::Random::Range(0, 500));
        const float bend = static_cast<float>(platform::Random::Range(-200, 200));
        // The callback rides on the icon created last, but the delays are random, so others may
        // still be flying when it runs.
        icons_.push_back(Beizer::Create(m->_Vec2Start, m->_Vec2End,
                                        i == PlayBeizerIcons - 1 ? m->_Cb : MsgCallback{}, delayMs, bend,
                                        m->_Img, 1, m->_URL));
    }
    return MsgRstInt::Done();
}

void FlyMgr::OnUpdate(int /*elapsedMs*/) {
    Advance(static_cast<int>(platform::Time::deltaTime() * 1000));
}

void FlyMgr::Advance(int elapsedMs) {
    // Last to first, by index: an arrival's callback may start a new flight, which appends behind
    // the walk and first moves next frame.
    for (int i = static_cast<int>(icons_.size()) - 1; i >= 0; --i) {
        // A copy of the pointer, because a callback that starts a flight can make icons_
        // reallocate.
        Beizer* b = icons_[static_cast<size_t>(i)];
        if (!b->Advance(elapsedMs)) continue;
        // Read before Recycle, since ResetForPool clears the image handle.
        if (gui::GObject* img = b->Img()) Pulse(img);
        ObjectPool::Recycle(b);
        icons_.erase(icons_.begin() + i);
        MsgSender::PlayClipSound("通用-金币");
    }
}

void FlyMgr::Pulse(gui::GObject* img) {
    // Up to 1.8 and back takes 0.2 s, and the buzz is sent only after that.
    img->TweenScale({1.8f, 1.8f}, 0.1f).SetEase(gui::EaseType::Linear).OnComplete([img](gui::GTweener&) {
        // Bound to img: if the target dies mid-pulse the second half never starts.
        img->TweenScale({1, 1}, 0.1f).SetEase(gui::EaseType::Linear).OnComplete([](gui::GTweener&) {
            MsgSender::SendInt2(MsgID::SetVibrator, 15, 170);
        });
    });
}

}  // namespace game
