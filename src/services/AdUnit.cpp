/*
 * Keeps one current ad object per unit and turns the state its events leave behind into results
 * collected by polling. Each poll frees retired objects, then reads and clears the outcome of a
 * show, then reloads if the unit is idle and its timer has run out, so a show that just ended can
 * reload in the same poll.
 */
#include "services/AdUnit.h"

#include <algorithm>

#include "core/Core.h"
#include "platform/Platform.h"

namespace game {

AdUnit::AdUnit(AdSource source, AdFormat format, std::vector<std::string> ids)
    : _Ids(std::move(ids)), source_(source), format_(format) {}

AdUnit::~AdUnit() = default;

int AdUnit::RealSecond() {
    return std::max(1, static_cast<int>(platform::Time::realtimeSinceStartup()));
}

int AdUnit::GameSecond() {
    return std::max(1, static_cast<int>(platform::Time::frameTime()));
}

void AdUnit::LoadCurrent() {
    if (_IdIndex >= _Ids.size()) return;
    // A new object per request: events of an older one must not reach this unit.
    Retire();
    ad_ = SimAdNetwork::Instance().Create(source_, format_, [this](AdEvent e) { OnAdEvent(e); });
    ad_->Load(_Ids[_IdIndex]);
}

bool AdUnit::TryNextId() {
    if (_IdIndex + 1 < _Ids.size()) {
        ++_IdIndex;
        LoadCurrent();
        return true;
    }
    _IdIndex = 0;
    _State = AdLoadState::NONE;
    return false;
}

void AdUnit::Request(bool) {
    if (_Ids.empty()) return;
    _IdIndex = 0;
    LoadCurrent();
}

void AdUnit::Retire() {
    if (ad_) retired_.push_back(std::move(ad_));
}

void AdUnit::Teardown() {
    Retire();
    _State = AdLoadState::NONE;
}

void AdUnit::Show() {
    if (!ad_) return;
    // Reopens the outcome for this show; settled_ starts true, so a Settle before the first show
    // changes nothing.
    settled_ = false;
    ad_->Show();
}

void AdUnit::Settle(AdLoadState outcome) {
    if (settled_) return;
    settled_ = true;
    _State = outcome;
}

void AdUnit::Drop(const char* logName) {
    Retire();
    _State = AdLoadState::NONE;
    MsgSender::UmengLog("CleanAds", logName);
}

int AdUnit::Poll(float dtSec) {
    retired_.clear();
    int result = -1;
    if (_State == AdLoadState::SHOW) {
        _State = AdLoadState::NONE;
        result = 1;
    } else if (_State == AdLoadState::CLOSE) {
        _State = AdLoadState::NONE;
        result = 0;
    }
    // The timer starts at 0 and the test is strict, so the first poll only counts down. It also
    // runs during loads and shows: with a delay of 15, a unit turning idle 20 seconds after its
    // last timed request reloads at once.
    if (_Timer < 0 && _State == AdLoadState::NONE) {
        _Timer = ReloadDelay();
        Request(true);
        _State = AdLoadState::LOAD;
    }
    _Timer -= dtSec;
    return result;
}

}  // namespace game
