#pragma once
// Web requests off the main thread: libcurl runs on one worker thread, answers come back on the main
// thread when the frame loop calls Deliver (the next frame). Every transfer is bounded: connect and
// total time, a minimum speed, a byte cap per kind of answer, 2xx only, TLS verified, https only
// (plain http is allowed to a loopback address, for local servers), and redirects checked by us.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace platform {

// What an answer is; each kind has its own byte cap (see WebClient::CapFor).
enum class WebKind { Count, List, Icon, Page, Other };

struct WebOptions {
    long connectTimeoutMs = 5000;
    long totalTimeoutMs = 20000;  // for the whole request, redirects included
    long lowSpeedBytes = 64;      // abort when slower than this many bytes a second ...
    long lowSpeedSeconds = 5;     // ... for this long
    int maxRedirects = 3;
    std::string caFile;  // certificate authorities to trust; empty: the system's
};

struct WebRequest {
    std::string url;
    WebKind kind = WebKind::Other;
    bool post = false;
    std::string body;         // POST body
    std::string contentType;  // POST body type; empty: form-encoded
    bool json = false;        // parse the answer on the worker; not JSON fails the request
    // Runs on the worker with the body of a good answer, so heavy work (decoding, writing a file)
    // never holds up a frame. A non-empty result is why the request fails.
    std::function<std::string(std::string& body)> onWorker;
};

struct WebResponse {
    bool ok = false;
    long status = 0;
    std::string body;
    nlohmann::json json;  // when the request asked for JSON
    std::string error;    // why it failed (also logged once, as "web: ...")
};

class WebClient {
  public:
    using Callback = std::function<void(const WebResponse&)>;

    // The game's client, aborted by App::Shutdown.
    static WebClient& Instance();

    explicit WebClient(WebOptions options = {});
    ~WebClient();
    WebClient(const WebClient&) = delete;
    WebClient& operator=(const WebClient&) = delete;

    // Applies to requests sent afterwards.
    void SetOptions(const WebOptions& options);
    WebOptions Options() const;

    // Never blocks. The callback runs on the main thread in a later Deliver, once, unless cancelled.
    // A refused address (not https, file:// outside the data folder...) fails at the next Deliver.
    uint64_t Send(WebRequest request, Callback callback);
    // The answer of this request is dropped and its transfer stopped.
    void Cancel(uint64_t id);
    // Main thread, once a frame: runs the callbacks of every request finished so far.
    void Deliver();
    // Stops every transfer now and drops their answers; Send may start the client again.
    void Shutdown();
    // Requests sent and not yet delivered or cancelled.
    size_t Pending() const;

    // https anywhere, http only to 127.0.0.1, [::1] or localhost. Addresses from settings that fail
    // this are treated as not set.
    static bool IsAllowedAddress(std::string_view url);
    static size_t CapFor(WebKind kind);
    // A URL for a log line: scheme, host and path, without the query.
    static std::string ForLog(std::string_view url);
    // Percent-encoding of a form value.
    static std::string Escape(std::string_view text);

  private:
    struct State;
    std::unique_ptr<State> s_;
};

}  // namespace platform
