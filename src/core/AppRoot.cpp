/*
 * Creates the managers in two stages and drives them each frame. The constructor builds and
 * initialises the core ones and subscribes to the frame timer; the feature managers follow when
 * InitMgrCtrl arrives. TimeMgr::Instance must exist before construction, because the constructor
 * registers OnFrame with it. Core managers tick before features, and within a list the order is
 * that of creation.
 */
#include "core/AppRoot.h"

#include "core/MessageBus.h"
#include "core/Messages.h"
#include "core/TableStatusMgr.h"
#include "core/TimeMgr.h"
#include "platform/Platform.h"

namespace game {

AppRoot::Owned AppRoot::Adopt(const char* name, std::unique_ptr<IManager> manager) {
    // Looked up once here so that OnFrame needs no cast; it is null for a manager that does not
    // tick.
    ITickable* tickable = dynamic_cast<ITickable*>(manager.get());
    return Owned{name, std::move(manager), tickable};
}

AppRoot::AppRoot(ManagerCatalog catalog) : MessageReceiver(NoAttach{}), catalog_(std::move(catalog)) {
    core_.push_back(Adopt("MessageBus", std::make_unique<MessageBus>()));
    core_.push_back(Adopt("TableStatusMgr", std::make_unique<TableStatusMgr>()));
    for (ManagerSlot* slot : {&catalog_.windowManager, &catalog_.splashMgr, &catalog_.analyticsMgr}) {
        if (slot->create)
            core_.push_back(Adopt(slot->name, slot->create()));
        else
            platform::Log::Warn(std::string("AppRoot: core manager not available: ") + slot->name);
    }
    // Initialised only after the whole core list exists, so one manager's InitMgr can rely on the
    // others having been constructed.
    for (auto& owned : core_) owned.manager->InitMgr();
    MessageBus::AddReceiver(this);
    RegisterHandler(MsgID::InitMgrCtrl, [this](IMessage& m) { return Init(m); });
    TimeMgr::Instance->Register(TimerFlag::Index, [this](int elapsedMs, float f) { OnFrame(elapsedMs, f); });
}

// Popping from the back destroys the managers in reverse order of creation, so the message bus,
// created first, goes last.
AppRoot::~AppRoot() {
    // Features first: they may still reach core managers while they go.
    while (!features_.empty()) features_.pop_back();
    while (!core_.empty()) core_.pop_back();
}

IMessageResult* AppRoot::Init(IMessage&) {
    if (featuresCreated_) {
        // A second set of managers would register every handler twice.
        platform::Log::Error("AppRoot: InitMgrCtrl received again; feature managers already exist");
        return MsgRstInt::Done();
    }
    // Set before any feature manager is created, so a repeated message arriving during the set-up
    // is also turned away.
    featuresCreated_ = true;
    features_.reserve(catalog_.features.size());
    for (auto& slot : catalog_.features)
        if (slot.create) features_.push_back(Adopt(slot.name, slot.create()));
    for (size_t i = 0; i < features_.size(); ++i) features_[i].manager->InitMgr();
    return MsgRstInt::Done();
}

void AppRoot::OnFrame(int elapsedMs, float) {
    for (auto& owned : core_)
        if (owned.tickable) owned.tickable->OnUpdate(elapsedMs);
    for (size_t i = 0; i < features_.size(); ++i)
        if (features_[i].tickable) features_[i].tickable->OnUpdate(elapsedMs);
}

IManager* AppRoot::FindManager(std::string_view name) const {
    // Core managers are searched first, so on equal names the core one is returned.
    for (const auto* list : {&core_, &features_})
        for (const auto& owned : *list)
            if (name == owned.name) return owned.manager.get();
    return nullptr;
}

}  // namespace game
