#pragma once
// The rising number drawn with the "Game" package's "_UIText1" (the only style the game uses).
#include "ui/widgets/UIText.h"

namespace game {

class UIText1 final : public UIText {
  public:
    std::type_index GetPoolType() const override { return typeid(UIText1); }

  protected:
    const char* ComponentName() const override { return "_UIText1"; }

  private:
    friend struct PoolAccess;
    UIText1() = default;
};

}  // namespace game
