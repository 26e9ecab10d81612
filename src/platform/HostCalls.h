#pragma once
// Named-method calls from the host platform (e.g. object "main", method "GameMain").
#include <functional>
#include <string>

namespace platform {

class HostCalls {
  public:
    using Method = std::function<void(const std::string& argument)>;
    static void Register(std::string object, std::string method, Method m);
    // Thread-safe; delivered on the main thread at the start of the next frame.
    static void Post(std::string object, std::string method, std::string argument);
    // Now; false (+ one log line) if unknown.
    static bool Call(const std::string& object, const std::string& method, const std::string& argument);

    // For the frame loop: runs every call posted so far, in posting order.
    static void DeliverPosted();
    // Forgets every registration and pending call (Shutdown; tests).
    static void Clear();
};

}  // namespace platform
