/*
 * Installs a desktop host component on the given scene object, publishes it through a static
 * pointer, and routes named host answers to whatever that pointer holds. Construction registers
 * the answer handlers before it asks the host anything; the first update asks for the OS level.
 * Destruction falls back to a detached host, so the pointer stays usable.
 */
#include "services/SDKUtils.h"

#include "services/DesktopUtils.h"
#include "services/SimAdNetwork.h"

namespace game {
namespace {

ISDKUtils& DetachedHost() {
    static DesktopUtils host;
    return host;
}

}  // namespace

ISDKUtils* SDKUtils::inst = &DetachedHost();

SDKUtils::SDKUtils(platform::GameObject& main) {
    mainObject = &main;
    host_ = &main.AddComponent<DesktopUtils>();
    inst = host_;
    // Host answers go to whichever host is installed when they arrive.
    platform::HostCalls::Register("main", "GetFitHeight",
                                  [](const std::string& v) { inst->GetFitHeight(v); });
    platform::HostCalls::Register("main", "ResultOsVersion",
                                  [](const std::string& v) { inst->ResultOsVersion(v); });
    platform::HostCalls::Register("main", "LoadPkgName", [](const std::string& v) { inst->LoadPkgName(v); });
    SimAdNetwork::Instance().AttachDriver();
    inst->Init();
    inst->Fit();
    inst->GetPackageName();
}

SDKUtils::~SDKUtils() {
    // Only its own host is withdrawn; one installed by other code since then stays.
    if (inst == host_) inst = &DetachedHost();
    mainObject = nullptr;
}

void SDKUtils::Update() {
    if (!started_) {
        started_ = true;
        inst->GetOSVersion();
    }
    if (screenFallbackDone_) return;
    sinceCreatedSec_ += platform::Time::deltaTime();
    // Frame times add up, so at 0.04 s a frame the third update (0.12 s) makes the call.
    if (sinceCreatedSec_ >= kInitScreenDelaySec) {
        screenFallbackDone_ = true;
        inst->InitScreen(0);
    }
}

}  // namespace game
