#pragma once
// The base of every ad unit: a small load/show state machine over one ad object of an SDK, with
// its list of unit ids (tried in order), a retry timer and a want-show flag. Poll reports what the
// last show came to: 1 success, 0 failure, -1 nothing. SDK events only change the state; the game
// hears of them at the next poll.
#include <memory>
#include <string>
#include <vector>

#include "services/AdLoadState.h"
#include "services/SimAdNetwork.h"

namespace game {

class AdUnit {
  public:
    // Loaded ads older than this are dropped.
    static constexpr double kExpirySec = 3000;

    AdUnit(AdSource source, AdFormat format, std::vector<std::string> ids);
    virtual ~AdUnit();
    AdUnit(const AdUnit&) = delete;
    AdUnit& operator=(const AdUnit&) = delete;

    virtual float ReloadDelay() const { return 15; }
    virtual void Request(bool silent);
    virtual void Teardown();
    virtual int Poll(float dtSec);
    virtual void Hide() {}
    virtual void Show();
    virtual bool IsReady() = 0;

    AdLoadState _State = AdLoadState::NONE;
    std::vector<std::string> _Ids;
    size_t _IdIndex = 0;
    float _Timer = 0;
    bool _WantShow = false;

    SimAd* ad() const { return ad_.get(); }
    // Whole seconds of real time since start, at least 1 (0 reads as "not loaded").
    static int RealSecond();
    // Whole seconds of game time, at least 1.
    static int GameSecond();

  protected:
    // The SDK's event for the current ad object.
    virtual void OnAdEvent(AdEvent event) = 0;
    // A new ad object, loading the current id.
    void LoadCurrent();
    // After a failed load: the next id (true) or the end of the list (false, state NONE).
    bool TryNextId();
    // The first outcome of a show decides it; later events of the same show change nothing.
    void Settle(AdLoadState outcome);
    bool settled() const { return settled_; }
    // Drops the loaded ad (expiry, or the game asking for a fresh one) and logs it.
    void Drop(const char* logName);
    // Lets go of the current ad object. It is released at the next poll, never inside one of its
    // own events.
    void Retire();

    AdSource source_;
    AdFormat format_;
    std::shared_ptr<SimAd> ad_;
    std::vector<std::shared_ptr<SimAd>> retired_;
    bool settled_ = true;
};

}  // namespace game
