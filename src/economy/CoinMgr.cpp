/*
 * Owns the coin balance and the piggy-bank counter and answers the bus messages that read or
 * change them. InitMgr loads both from storage before it registers the handlers, so no message
 * sees the defaults. Balance changes go through ClampedSum and SetCoins, which store the value and
 * announce it. The windows are created at their first request and then reused, which is why the
 * getters in the header can return null.
 */
#include "economy/CoinMgr.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "data/PlayerPrefsMgr.h"
#include "economy/FreeCoinsWnd.h"
#include "economy/FreeCoinsWndA.h"
#include "economy/OnlineBoxWnd.h"
#include "economy/OnlineTimer.h"
#include "economy/PigWnd.h"
#include "economy/ShopWnd.h"
#include "economy/gifts/FreeGiftWnd.h"
#include "economy/gifts/NewPlayerWnd.h"
#include "economy/gifts/RewardWnd.h"
#include "economy/gifts/SignIn.h"
#include "economy/gifts/SignWnd.h"
#include "platform/Platform.h"

namespace game {
namespace {

int CurrentHour() {
    const double local = TimeUtil::NowSeconds();
    // Removing the whole days leaves the seconds since midnight: 90000 gives 90000 - 86400 = 3600,
    // which is hour 1.
    const double secondsOfDay = local - 86400.0 * std::floor(local / 86400.0);
    return static_cast<int>(secondsOfDay / 3600.0);
}

int ApplicationSeconds() {
    return static_cast<int>(platform::Time::frameTime());
}

}  // namespace

CoinMgr::CoinMgr() = default;
CoinMgr::~CoinMgr() = default;

int32_t CoinMgr::ClampedSum(int32_t balance, int64_t delta) {
    // The balance is widened before the addition, so 2147483600 + 100 is computed exactly as
    // 2147483700 and then held at 2147483647.
    const int64_t sum = static_cast<int64_t>(balance) + delta;
    return static_cast<int32_t>(
        std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

bool CoinMgr::IsPastFirstHours() {
    if (TimeUtil::Today().dayOfYear != FirstDay) return true;
    // On the first day the clock hour must differ from the first one by at least 3: after a start
    // at hour 10, hours 8 to 12 give false and 13 gives true. Minutes do not count.
    return std::abs(CurrentHour() - FirstHour) > 2;
}

int CoinMgr::GetBeginnerPackTime() {
    return PlayerPrefsMgr::GetInt(kBeginnerPackTimeKey, 0);
}

void CoinMgr::SetBeginnerPackTime(int t) {
    PlayerPrefsMgr::SetInt(kBeginnerPackTimeKey, t);
}

bool CoinMgr::IsNewPlayerPackAvailable() {
    // Needs the kHasBeginnerKey flag still at 0 and a positive stored time; the time is not
    // compared with the clock here.
    return PlayerPrefsMgr::GetInt(kHasBeginnerKey, 0) == 0 && GetBeginnerPackTime() > 0;
}

void CoinMgr::SetCoins(int32_t value) {
    // The member and the stored value are updated before the message goes out, so a receiver that
    // asks for GetCoin in response gets the new balance.
    coins_ = value;
    PlayerPrefsMgr::SetInt(kCoinKey, coins_);
    MsgSender::SendInt(MsgID::RefashCoin, coins_);
}

void CoinMgr::AddPig(int n) {
    // An n below 1 empties the bank instead of subtracting. Otherwise the sum stops at PigMax: 750
    // + 100 gives 800. Adding in 64 bits keeps a huge n from overflowing before the cap applies.
    pig_ = n >= 1 ? static_cast<int>(std::min<int64_t>(static_cast<int64_t>(pig_) + n, PigMax)) : 0;
    PlayerPrefsMgr::SetInt(kPigKey, pig_);
    MsgSender::SendNil(MsgID::RefreshPig);
}

void CoinMgr::InitMgr() {
    // The first-run mark lives in the store itself, so it is there even before the cache flushes.
    auto& store = platform::KeyValueStore::Instance();
    // The default of -1 means the mark was never written, so this is the first run. Later runs
    // skip the block and leave FirstDay and FirstHour at 0.
    if (store.GetInt(kFirstLoginKey, -1) == -1) {
        FirstDay = TimeUtil::Today().dayOfYear;
        FirstHour = CurrentHour();
        store.SetInt(kFirstLoginKey, FirstDay);
        store.Commit();
    }
    coins_ = PlayerPrefsMgr::GetInt(kCoinKey, kStartCoins);
    // A stored value outside 0 to PigMax is pulled back into range, so the FullPig and GetPig
    // answers stay consistent with the capacity.
    pig_ = std::clamp(PlayerPrefsMgr::GetInt(kPigKey, 0), 0, PigMax);
    // Rewritten at each start, because the time is measured on the application clock and a value
    // from an earlier run would not be comparable.
    SetBeginnerPackTime(ApplicationSeconds() + kBeginnerPackSec);
    OnlineTimer::Start();

    RegisterHandler(MsgID::GetCoin, [this](IMessage&) -> IMessageResult* { return MsgRstInt::Get(coins_); });
    RegisterHandler<MsgInt>(MsgID::UseCoin, [this](MsgInt& m) -> IMessageResult* {
        const int n = m.Value;
        // Zero tells the sender that the purchase failed; nothing has been changed or announced at
        // that point. A price equal to the balance is accepted and leaves 0.
        if (coins_ < n) return MsgRstInt::Zero();
        // Widening n before negating it matters for the lowest 32-bit value, whose negative does
        // not fit in 32 bits.
        SetCoins(ClampedSum(coins_, -static_cast<int64_t>(n)));
        MsgSender::SendTaskType(MsgID::CompleteTask, TaskType::LJ_UseCoin, n, true);
        return MsgRstInt::Done();
    });
    RegisterHandler<MsgInt>(MsgID::InCome, [this](MsgInt& m) -> IMessageResult* {
        const int n = m.Value;
        SetCoins(ClampedSum(coins_, n));
        // The task is credited with the full n even where the balance has saturated.
        MsgSender::SendTaskType(MsgID::CompleteTask, TaskType::Daily_GetCoin, n, true);
        return MsgRstInt::Done();
    });
    RegisterHandler(MsgID::OpenSignWnd, [this](IMessage&) -> IMessageResult* {
        if (!sign_) sign_ = std::make_unique<SignWnd>();
        sign_->Open();
        return MsgRstInt::Done();
    });
    // Plain registration: the pack opens with a callback (MsgCallBackBool) or, from a script, without.
    RegisterHandler(MsgID::OpenNewPlayer, [this](IMessage& m) -> IMessageResult* {
        if (!newPlayer_) newPlayer_ = std::make_unique<NewPlayerWnd>();
        // A request that arrives while the pack is open is dropped along with its callback; the
        // callback already set stays.
        if (newPlayer_->IsAlive()) return nullptr;
        newPlayer_->Open();
        auto* withCallback = dynamic_cast<MsgCallBackBool*>(&m);
        // Without a callback in the message an empty one is set, so the window, which is reused,
        // does not keep the callback of an earlier opening.
        newPlayer_->SetCallback(withCallback ? withCallback->_Cb : MsgCallbackBool{});
        return nullptr;
    });
    // Plain registration: the gift opens with a callback (MsgInt2Cb) or, from a script, without one.
    RegisterHandler(MsgID::OpenFreeGift, [this](IMessage& m) -> IMessageResult* {
        if (!freeGift_) freeGift_ = std::make_unique<FreeGiftWnd>();
        if (freeGift_->IsAlive()) return MsgRstInt::Done();
        freeGift_->Open();
        auto* withCallback = dynamic_cast<MsgInt2Cb*>(&m);
        freeGift_->SetCallback(withCallback ? withCallback->Cb : MsgCallback{});
        return MsgRstInt::Done();
    });
    RegisterHandler(MsgID::IsSignDay,
                    [](IMessage&) -> IMessageResult* { return MsgRstBool::Get(SignIn::IsSignDay()); });
    RegisterHandler<MsgInt>(MsgID::AddPig, [this](MsgInt& m) -> IMessageResult* {
        AddPig(m.Value);
        return nullptr;
    });
    RegisterHandler(MsgID::GetPig, [this](IMessage&) -> IMessageResult* { return MsgRstInt::Get(pig_); });
    RegisterHandler(MsgID::FullPig,
                    [this](IMessage&) -> IMessageResult* { return MsgRstBool::Get(pig_ >= PigMax); });
    RegisterHandler(MsgID::MaxPig, [this](IMessage&) -> IMessageResult* { return MsgRstInt::Get(PigMax); });
    RegisterWindowHandlers();
}

void CoinMgr::RegisterWindowHandlers() {
    RegisterHandler(MsgID::OpenShop, [this](IMessage& m) -> IMessageResult* {
        // The tab bar asks with an int (its value is not read); every other sender gets the popup.
        const bool tab = dynamic_cast<MsgInt*>(&m) != nullptr;
        if (!shop_) shop_ = std::make_unique<ShopWnd>();
        shop_->Open();
        shop_->ApplyOpenMode(tab);
        return MsgRstInt::Done();
    });
    RegisterHandler(MsgID::OpenReward, [this](IMessage& m) -> IMessageResult* {
        // The tab bar asks with an int; every other sender gets the popup.
        const bool tab = dynamic_cast<MsgInt*>(&m) != nullptr;
        if (!reward_) reward_ = std::make_unique<RewardWnd>();
        reward_->Open();
        reward_->ApplyOpenMode(tab);
        return MsgRstInt::Done();
    });
    RegisterHandler(MsgID::OpendShop, [this](IMessage&) -> IMessageResult* {
        // The fixed-reward free-coins window counts as the shop here; the meter window does not.
        return MsgRstBool::Get((shop_ && shop_->IsAlive()) || (freeCoins_ && freeCoins_->IsAlive()));
    });
    RegisterHandler<MsgInt>(MsgID::OpenFreeCoins, [this](MsgInt& m) -> IMessageResult* {
        // Any value but 0 selects the meter window, 0 the one with the fixed reward.
        if (m.Value != 0) {
            if (!freeCoinsA_) freeCoinsA_ = std::make_unique<FreeCoinsWndA>();
            freeCoinsA_->Open();
        } else {
            if (!freeCoins_) freeCoins_ = std::make_unique<FreeCoinsWnd>();
            freeCoins_->Open();
        }
        return MsgRstInt::Done();
    });
    RegisterHandler(MsgID::OpenOnlineWnd, [this](IMessage& m) -> IMessageResult* {
        // Until the online timer is ready the request is ignored and no window is created.
        if (!OnlineTimer::IsReady()) return nullptr;
        if (!online_) online_ = std::make_unique<OnlineBoxWnd>();
        // Set before opening. A message without a callback leaves the stored one alone;
        // OnlineBoxWnd empties it when it closes.
        if (auto* withCb = dynamic_cast<MsgInt2Cb*>(&m)) online_->SetCloseCallback(withCb->Cb);
        online_->Open();
        return nullptr;
    });
    RegisterHandler(MsgID::OpenPigWnd, [this](IMessage&) -> IMessageResult* {
        if (!pigWnd_) pigWnd_ = std::make_unique<PigWnd>();
        pigWnd_->Open();
        return nullptr;
    });
}

}  // namespace game
