#pragma once
// A banner view of the main SDK (an adaptive strip or a medium rectangle) at its slot's position.
// A request that is not silent also asks for the view to be shown.
#include "services/AdUnit.h"

namespace game {

class BannerUnit : public AdUnit {
  public:
    BannerUnit(std::vector<std::string> ids, BannerPosition position, bool mediumRect,
               AdSource source = AdSource::Main);
    void Request(bool silent) override;
    void Hide() override;
    void Show() override { Request(false); }
    bool IsReady() override { return _State == AdLoadState::DONE; }

    void SetPosition(BannerPosition position) { position_ = position; }
    BannerPosition position() const { return position_; }
    // The view alone, leaving the want-show flag (the slot switches between main and backup).
    void ShowView();
    void HideView();
    bool viewShowing() const { return ad_ && ad_->bannerShowing(); }

  protected:
    void OnAdEvent(AdEvent event) override;

  private:
    BannerPosition position_;
};

// The backup SDK's banner: one view, at the bottom.
class BackupBannerUnit : public BannerUnit {
  public:
    explicit BackupBannerUnit(std::vector<std::string> ids);
};

}  // namespace game
