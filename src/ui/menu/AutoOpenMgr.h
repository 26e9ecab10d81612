#pragma once
// Chooses the first screen once the feature managers exist: the hexa mode on the very first start,
// otherwise the menu and, a second later, perhaps a sign-in, share or rating window. Also reports
// the first start to the tasks, once per install.
#include "core/Core.h"

namespace game {

class AutoOpenMgr : public MessageReceiver, public IManager {
  public:
    // Earlier automatic openings after which promoting other games is always allowed.
    static constexpr int kPromoteAfterOpenings = 3;
    // A setting: 0 keeps the rating and share asks out of later starts (the sign-in still opens on
    // its day). Anything else, or unset, leaves them to the draw.
    static constexpr const char* kStartPromptKey = "_StartPrompt";

    void InitMgr() override;

    // Whether cross-promotion may start: always after kPromoteAfterOpenings earlier starts, before
    // that only once the first-login grace period is over (the coin manager's answer, handed in
    // by the caller so this class need not know the coin manager).
    static bool CanPromote(bool pastFirstLoginHours);
    // Automatic openings before this run, as read by this run's AutoOpenWnd (0 before it).
    static int EarlierOpenings() { return earlierOpenings_; }

  private:
    IMessageResult* OnAutoOpenWnd();
    // What follows the menu on later starts: today's sign-in gift, or by chance a share/rating ask.
    static void OfferAfterMenu();

    static inline int earlierOpenings_ = 0;
};

}  // namespace game
