/*
 * Derives from the unlock state and the theme record how a look can be had, and takes coin
 * payments. The tests in ModeOf run in order of precedence, so a locked look with both a price and
 * a video reports Coins.
 */
#include "economy/theme/ThemeOffer.h"

#include "core/Core.h"
#include "data/Data.h"

namespace game {

ThemeOfferMode ThemeOffer::ModeOf(int key, bool selected) {
    if (ThemeData::IsUnlocked(key)) return selected ? ThemeOfferMode::InUse : ThemeOfferMode::Choose;
    if (PriceOf(key) > 0) return ThemeOfferMode::Coins;
    if (HasVideo(key)) return ThemeOfferMode::Video;
    return ThemeOfferMode::Locked;
}

int ThemeOffer::PriceOf(int key) {
    const Theme* theme = ThemeTable::Get(key);
    return theme && theme->Coin > 0 ? theme->Coin : 0;
}

bool ThemeOffer::HasVideo(int key) {
    const Theme* theme = ThemeTable::Get(key);
    return theme && theme->Video > 0;
}

bool ThemeOffer::PayCoins(int price) {
    // A price of 0 means "not sold for coins", so it must not count as a successful payment.
    if (price <= 0) return false;
    if (MsgSender::GetCoin() < price) {
        MsgSender::SendNil(MsgID::OpenShop);
        return false;
    }
    MsgSender::UseCoin(price);
    return true;
}

}  // namespace game
