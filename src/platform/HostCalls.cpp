/*
 * Runs host calls by object and method name, at once through Call or queued through Post. The
 * frame loop empties the queue with DeliverPosted, which passes each entry to Call, so a name is
 * looked up on delivery and not when posted. The mutex guards only the queue; the method table has
 * no lock.
 */
#include "platform/HostCalls.h"

#include <map>
#include <mutex>
#include <utility>
#include <vector>

#include "platform/Log.h"

namespace platform {
namespace {

struct PostedCall {
    std::string object, method, argument;
};

struct Registry {
    std::map<std::pair<std::string, std::string>, HostCalls::Method> methods;  // main thread only
    std::mutex postedMutex;
    std::vector<PostedCall> posted;
};

Registry& R() {
    static Registry registry;
    return registry;
}

}  // namespace

void HostCalls::Register(std::string object, std::string method, Method m) {
    // Registering the same pair of names again replaces the earlier method.
    R().methods[{std::move(object), std::move(method)}] = std::move(m);
}

void HostCalls::Post(std::string object, std::string method, std::string argument) {
    Registry& r = R();
    std::lock_guard lock(r.postedMutex);
    r.posted.push_back({std::move(object), std::move(method), std::move(argument)});
}

bool HostCalls::Call(const std::string& object, const std::string& method, const std::string& argument) {
    Registry& r = R();
    auto it = r.methods.find({object, method});
    // An empty function counts as unknown, since calling it would throw.
    if (it == r.methods.end() || !it->second) {
        Log::Error("Host call to unknown method " + object + "." + method);
        return false;
    }
    // A copy, so the method may register or replace methods while it runs.
    Method m = it->second;
    m(argument);
    return true;
}

void HostCalls::DeliverPosted() {
    Registry& r = R();
    std::vector<PostedCall> calls;
    {
        std::lock_guard lock(r.postedMutex);
        // Swapped out so the lock is released before any method runs; a method that calls Post
        // would otherwise lock a mutex its own thread holds.
        calls.swap(r.posted);
    }
    // Calls posted while these run wait for the next frame.
    for (const PostedCall& call : calls) Call(call.object, call.method, call.argument);
}

void HostCalls::Clear() {
    Registry& r = R();
    r.methods.clear();
    std::lock_guard lock(r.postedMutex);
    r.posted.clear();
}

}  // namespace platform
