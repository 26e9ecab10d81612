#pragma once
// The application root: owns every manager for the life of the process and fans the frame tick
// out to them (the bus first, so last frame's results are recycled before anyone runs).
#include <memory>
#include <vector>

#include "core/IManager.h"
#include "core/ITickable.h"
#include "core/ManagerCatalog.h"
#include "core/MessageReceiver.h"

namespace game {

class AppRoot : public MessageReceiver {
  public:
    explicit AppRoot(ManagerCatalog catalog);
    ~AppRoot() override;

    IMessageResult* Init(IMessage& message);
    void OnFrame(int elapsedMs, float unused);

    int coreManagerCount() const { return static_cast<int>(core_.size()); }
    int featureManagerCount() const { return static_cast<int>(features_.size()); }
    // The manager created from the catalog slot of that name, or null.
    IManager* FindManager(std::string_view name) const;

  protected:
    void Attach() override {}

  private:
    struct Owned {
        const char* name;
        std::unique_ptr<IManager> manager;
        ITickable* tickable;
    };
    static Owned Adopt(const char* name, std::unique_ptr<IManager> manager);

    ManagerCatalog catalog_;
    std::vector<Owned> core_;
    std::vector<Owned> features_;
    bool featuresCreated_ = false;
};

}  // namespace game
