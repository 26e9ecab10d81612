/*
 * Runs a follow-up step at most once around an interstitial, whether or not the message is
 * answered.
 */
#include "dice/DiceWindows.h"

#include <memory>

#include "core/Core.h"

namespace game {

void DiceWindows::ShowInterstitialThen(std::function<void()> then) {
    auto pending = std::make_shared<std::function<void()>>(std::move(then));
    IMessageResult* answer = MsgSender::SendCallBackBool(MsgID::ShowInterstitial, [pending](bool) {
        if (!*pending) return;
        auto run = std::move(*pending);
        *pending = nullptr;
        run();
    });
    // A callback that already ran during the send has emptied the shared slot, so nothing runs
    // twice.
    if (!answer && *pending) {
        auto run = std::move(*pending);
        *pending = nullptr;
        run();
    }
}

}  // namespace game
