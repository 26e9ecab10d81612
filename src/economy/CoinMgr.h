#pragma once
// The coin balance (its only writer), the piggy-bank counter, the coin windows, and the checks about
// the player's first run that the start-up flow asks.
#include <cstdint>
#include <memory>
#include <string>

#include "core/Core.h"

namespace game {

class ShopWnd;
class FreeCoinsWnd;
class FreeCoinsWndA;
class OnlineBoxWnd;
class PigWnd;
class SignWnd;
class FreeGiftWnd;
class NewPlayerWnd;
class RewardWnd;

class CoinMgr : public MessageReceiver, public IManager {
  public:
    static constexpr const char* kCoinKey = "OrvoCoin";
    static constexpr const char* kFirstLoginKey = "FirstLoginGame";
    static constexpr const char* kBeginnerPackTimeKey = "_BeginnerPackTime";
    static constexpr const char* kHasBeginnerKey = "_HasBeginner";
    static constexpr const char* kSignDayKey = "_SignDay";
    static constexpr const char* kPigKey = "_PIGCOINS";
    static constexpr int kStartCoins = 100;
    // How long the new-player pack stays on offer after a start, in seconds of application time.
    static constexpr int kBeginnerPackSec = 86400;

    // Piggy-bank capacity.
    const int PigMax = 800;

    // Day of year and clock hour of the very first run; 0 in every later run.
    static inline int FirstDay = 0;
    static inline int FirstHour = 0;

    CoinMgr();
    ~CoinMgr() override;
    void InitMgr() override;

    int Coins() const { return coins_; }
    int Pig() const { return pig_; }

    // Coins one watched video grants.
    static int VideoCoins() { return 100; }
    static bool IsPastFirstHours();
    static int GetBeginnerPackTime();
    static void SetBeginnerPackTime(int t);
    static bool IsNewPlayerPackAvailable();

    // The windows, null until first opened.
    ShopWnd* Shop() const { return shop_.get(); }
    FreeCoinsWnd* FreeCoins() const { return freeCoins_.get(); }
    FreeCoinsWndA* FreeCoinsMeter() const { return freeCoinsA_.get(); }
    OnlineBoxWnd* OnlineBox() const { return online_.get(); }
    PigWnd* PigWindow() const { return pigWnd_.get(); }
    SignWnd* Sign() const { return sign_.get(); }
    FreeGiftWnd* FreeGift() const { return freeGift_.get(); }
    NewPlayerWnd* NewPlayer() const { return newPlayer_.get(); }
    RewardWnd* Reward() const { return reward_.get(); }

  private:
    void RegisterWindowHandlers();
    // The balance after adding delta, held to the 32-bit range: a sum past it saturates instead of
    // wrapping around to a negative balance.
    static int32_t ClampedSum(int32_t balance, int64_t delta);
    void SetCoins(int32_t value);
    void AddPig(int n);

    int32_t coins_ = kStartCoins;
    int pig_ = 0;
    std::unique_ptr<ShopWnd> shop_;
    std::unique_ptr<FreeCoinsWnd> freeCoins_;
    std::unique_ptr<FreeCoinsWndA> freeCoinsA_;
    std::unique_ptr<OnlineBoxWnd> online_;
    std::unique_ptr<PigWnd> pigWnd_;
    std::unique_ptr<SignWnd> sign_;
    std::unique_ptr<FreeGiftWnd> freeGift_;
    std::unique_ptr<NewPlayerWnd> newPlayer_;
    std::unique_ptr<RewardWnd> reward_;
};

}  // namespace game
