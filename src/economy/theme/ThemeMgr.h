#pragma once
// The looks: opens the theme picker (as the menu's tab or as a popup), the single-offer window of
// one look and the show of a bought merge block.
#include <memory>

#include "core/Core.h"
#include "economy/theme/BlockBuyWnd.h"
#include "economy/theme/ThemeSaleWnd.h"
#include "economy/theme/ThemeWnd.h"

namespace game {

class ThemeMgr : public MessageReceiver, public IManager {
  public:
    void InitMgr() override;

    ThemeWnd* themeWnd() const { return themeWnd_.get(); }
    ThemeSaleWnd* saleWnd() const { return saleWnd_.get(); }
    BlockBuyWnd* blockBuyWnd() const { return blockBuyWnd_.get(); }

  private:
    std::unique_ptr<ThemeWnd> themeWnd_;
    std::unique_ptr<ThemeSaleWnd> saleWnd_;
    std::unique_ptr<BlockBuyWnd> blockBuyWnd_;
};

}  // namespace game
