/*
 * Runs web requests and local file reads on one worker thread and hands the results back when the
 * owner calls Deliver. Send checks the address and queues a job; the worker drives it through
 * curl's multi handle, checks the answer and puts a Finished record in a locked list, from which
 * Deliver calls the callbacks. The callback map stays with the calling thread and the active list
 * with the worker, so neither needs the lock. Shutdown joins the worker before it drops what is
 * left.
 */
#include "platform/WebClient.h"

#include <curl/curl.h>

#include <atomic>
#include <chrono>
#include <deque>
#include <filesystem>
#include <fstream>
#include <list>
#include <mutex>
#include <thread>
#include <unordered_map>
#include <vector>

#include "platform/Log.h"
#include "platform/Paths.h"

namespace platform {

namespace {

using Clock = std::chrono::steady_clock;

struct UrlParts {
    std::string scheme, host, path;
};

bool ParseUrl(std::string_view url, UrlParts& out) {
    CURLU* u = curl_url();
    if (!u) return false;
    // Schemes curl does not support still parse, so the callers' own scheme checks decide about
    // them.
    bool ok = curl_url_set(u, CURLUPART_URL, std::string(url).c_str(), CURLU_NON_SUPPORT_SCHEME) == CURLUE_OK;
    auto part = [&](CURLUPart which, std::string& into, unsigned flags) {
        char* text = nullptr;
        // A part the address lacks is no error; its string stays as it was, empty for a fresh
        // UrlParts.
        if (curl_url_get(u, which, &text, flags) == CURLUE_OK && text) {
            into = text;
            curl_free(text);
        }
    };
    if (ok) {
        part(CURLUPART_SCHEME, out.scheme, 0);
        part(CURLUPART_HOST, out.host, 0);
        // Decoded because Send uses it as a file path: "a%20b.png" must name "a b.png", and Inside
        // must see the same text that is opened later.
        part(CURLUPART_PATH, out.path, CURLU_URLDECODE);
    }
    curl_url_cleanup(u);
    return ok;
}

bool IsLoopbackHost(const std::string& host) {
    // An IPv6 host may come with or without its brackets, so both spellings are listed.
    return host == "127.0.0.1" || host == "[::1]" || host == "::1" || host == "localhost";
}

void GlobalInit() {
    static std::once_flag once;
    // Once per process, however many clients start a worker.
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

std::string Method(const WebRequest& r) {
    return r.post ? "POST" : "GET";
}

// True when path lies inside folder (both made absolute, "..", symlinks resolved as far as they exist).
bool Inside(const std::filesystem::path& path, const std::filesystem::path& folder) {
    std::error_code ec;
    auto p = std::filesystem::weakly_canonical(path, ec);
    // A path that cannot be resolved counts as outside.
    if (ec) return false;
    auto f = std::filesystem::weakly_canonical(folder, ec);
    if (ec || f.empty()) return false;
    auto pi = p.begin();
    for (auto fi = f.begin(); fi != f.end(); ++fi, ++pi) {
        if (fi->empty()) continue;  // a trailing separator
        // Compared by whole components, so "/data2/x" is not taken to lie in "/data" as a plain
        // prefix test would have it.
        if (pi == p.end() || *pi != *fi) return false;
    }
    return pi != p.end();
}

}  // namespace

struct WebClient::State {
    // curl keeps raw pointers to the job and its errorText while a transfer runs, so a job must
    // stay at one address; the lists therefore hold unique_ptrs and move only those.
    struct Job {
        uint64_t id = 0;
        WebRequest request;
        WebOptions options;
        std::filesystem::path file;  // for file:// requests
        std::string host;            // of the first address; redirects must keep it
        // Set in Send, so time spent in the queue counts when a redirect works out what is left.
        Clock::time_point start;
        int redirects = 0;
        size_t cap = 0;
        bool overCap = false;
        std::string body;
        CURL* easy = nullptr;
        curl_slist* headers = nullptr;
        char errorText[CURL_ERROR_SIZE] = {};
    };
    struct Finished {
        uint64_t id = 0;
        std::string what;  // "GET https://host/path", for the failure line
        WebResponse response;
    };

    // Held around access to options and to the lists that pass between the two sides: incoming,
    // cancelled and finished.
    mutable std::mutex mutex;
    WebOptions options;
    std::deque<std::unique_ptr<Job>> incoming;
    std::vector<uint64_t> cancelled;
    std::vector<Finished> finished;
    bool stop = false;
    CURLM* multi = nullptr;
    std::thread worker;

    // Main thread only.
    uint64_t nextId = 1;
    std::unordered_map<uint64_t, Callback> callbacks;

    // Worker only.
    std::list<std::unique_ptr<Job>> active;

    // Called from the worker, and from Send for a refused address. The text is built before
    // locking to keep the lock short.
    void Finish(Job& job, WebResponse response) {
        Finished f;
        f.id = job.id;
        f.what = Method(job.request) + " " + ForLog(job.request.url);
        f.response = std::move(response);
        std::lock_guard lock(mutex);
        finished.push_back(std::move(f));
    }
    void Fail(Job& job, std::string error) {
        WebResponse r;
        r.error = std::move(error);
        Finish(job, std::move(r));
    }

    // curl hands over the body in chunks, and a return value other than n aborts the transfer.
    // With a cap of 64 and 60 bytes held, 4 more fit but 5 set overCap, which lets Completed name
    // the real reason instead of a write error.
    static size_t OnWrite(char* data, size_t size, size_t count, void* user) {
        Job& job = *static_cast<Job*>(user);
        size_t n = size * count;
        if (job.body.size() + n > job.cap) {
            job.overCap = true;
            return 0;  // the transfer stops with a write error
        }
        job.body.append(data, n);
        return n;
    }

    // With 30000 ms allowed and 12000 used this gives 18000; it can be zero or negative, which the
    // caller must check.
    long RemainingMs(const Job& job) const {
        auto used = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - job.start).count();
        return job.options.totalTimeoutMs - static_cast<long>(used);
    }

    // On false the caller must still call Release, as the handle and the header list may already
    // exist.
    bool Begin(Job& job) {
        job.easy = curl_easy_init();
        if (!job.easy) return false;
        CURL* e = job.easy;
        const WebOptions& o = job.options;
        curl_easy_setopt(e, CURLOPT_URL, job.request.url.c_str());
        curl_easy_setopt(e, CURLOPT_PRIVATE, &job);
        // Keeps curl from using signals for its timeouts, which does not suit a process with
        // several threads.
        curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 0L);  // redirects are ours to check
        curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
        if (!o.caFile.empty()) curl_easy_setopt(e, CURLOPT_CAINFO, o.caFile.c_str());
        curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, o.connectTimeoutMs);
        curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, o.totalTimeoutMs);
        curl_easy_setopt(e, CURLOPT_LOW_SPEED_LIMIT, o.lowSpeedBytes);
        curl_easy_setopt(e, CURLOPT_LOW_SPEED_TIME, o.lowSpeedSeconds);
        // Stops early when the declared length is over the cap; OnWrite counts the bytes for
        // answers that declare none.
        curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(job.cap));
        curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &State::OnWrite);
        curl_easy_setopt(e, CURLOPT_WRITEDATA, &job);
        curl_easy_setopt(e, CURLOPT_ERRORBUFFER, job.errorText);
        curl_easy_setopt(e, CURLOPT_USERAGENT, "MergeDuo");
        if (job.request.post) {
            std::string type = job.request.contentType.empty() ? "application/x-www-form-urlencoded"
                                                               : job.request.contentType;
            // curl does not copy the list, so it stays with the job until Release.
            job.headers = curl_slist_append(nullptr, ("Content-Type: " + type).c_str());
            curl_easy_setopt(e, CURLOPT_HTTPHEADER, job.headers);
            // The size has to be set before COPYPOSTFIELDS, which copies that many bytes;
            // otherwise curl would measure the body up to its first zero byte.
            curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE,
                             static_cast<curl_off_t>(job.request.body.size()));
            curl_easy_setopt(e, CURLOPT_COPYPOSTFIELDS, job.request.body.c_str());
        }
        return curl_multi_add_handle(multi, e) == CURLM_OK;
    }

    // Takes the handle off multi before destroying it, and frees the headers only after the handle
    // that refers to them. Cleared pointers make a second call harmless.
    void Release(Job& job) {
        if (job.easy) {
            curl_multi_remove_handle(multi, job.easy);
            curl_easy_cleanup(job.easy);
            job.easy = nullptr;
        }
        if (job.headers) curl_slist_free_all(job.headers);
        job.headers = nullptr;
    }

    void ReadFile(Job& job) {
        std::ifstream in(job.file, std::ios::binary);
        if (!in) return Fail(job, "cannot read the file");
        WebResponse r;
        // One byte more than allowed is requested, so a file over the cap shows without asking for
        // its size: a cap of 4096 reads up to 4097 bytes.
        r.body.resize(job.cap + 1);
        in.read(r.body.data(), static_cast<std::streamsize>(r.body.size()));
        r.body.resize(static_cast<size_t>(in.gcount()));
        if (r.body.size() > job.cap) return Fail(job, "answer over " + std::to_string(job.cap) + " bytes");
        if (job.request.onWorker) {
            // onWorker runs on this thread, and a non-empty return is the reason to fail the
            // request.
            if (std::string why = job.request.onWorker(r.body); !why.empty()) return Fail(job, why);
        }
        r.ok = true;
        // A file has no HTTP status; 200 makes its success look like that of a web answer.
        r.status = 200;
        Finish(job, std::move(r));
    }

    // Returns true when the job is done (finished or failed), false when it goes on (a redirect).
    bool Completed(Job& job, CURLcode code) {
        if (code != CURLE_OK) {
            if (job.overCap || code == CURLE_FILESIZE_EXCEEDED) {
                Fail(job, "answer over " + std::to_string(job.cap) + " bytes");
            } else {
                // curl does not fill the buffer for every error, so the generic text for the code
                // is the fallback.
                std::string detail = job.errorText[0] ? std::string(job.errorText) : curl_easy_strerror(code);
                Fail(job, detail);
            }
            return true;
        }
        long status = 0;
        curl_easy_getinfo(job.easy, CURLINFO_RESPONSE_CODE, &status);
        if (status >= 300 && status < 400) {
            char* location = nullptr;
            // curl gives the target as an absolute address even when the header held a relative
            // one. It is null without a Location header, as with a 304.
            curl_easy_getinfo(job.easy, CURLINFO_REDIRECT_URL, &location);
            if (!location) {
                Fail(job, "redirect (" + std::to_string(status) + ") without an address");
                return true;
            }
            if (job.redirects >= job.options.maxRedirects) {
                Fail(job, "more than " + std::to_string(job.options.maxRedirects) + " redirects");
                return true;
            }
            UrlParts to;
            // https is required here even when the first address was http on a loopback host.
            if (!ParseUrl(location, to) || to.scheme != "https" || to.host != job.host) {
                Fail(job, "redirect to " + ForLog(location) + " refused (https on the same host only)");
                return true;
            }
            long left = RemainingMs(job);
            // curl takes a timeout of 0 as no limit, so a spent budget has to end the job here.
            if (left <= 0) {
                Fail(job, "timed out after " + std::to_string(job.options.totalTimeoutMs) + " ms");
                return true;
            }
            ++job.redirects;
            // Drops the redirect's own body, which would otherwise count towards the cap and
            // precede the real answer.
            job.body.clear();
            std::string next = location;  // the handle owns location; copy before changing the URL
            // A finished handle starts again only when removed from multi and added back. The
            // options not set here stay as Begin left them.
            curl_multi_remove_handle(multi, job.easy);
            curl_easy_setopt(job.easy, CURLOPT_URL, next.c_str());
            curl_easy_setopt(job.easy, CURLOPT_TIMEOUT_MS, left);
            job.errorText[0] = 0;
            curl_multi_add_handle(multi, job.easy);
            return false;
        }
        if (status < 200 || status >= 300) {
            Fail(job, "status " + std::to_string(status));
            return true;
        }
        curl_off_t expected = -1;
        curl_easy_getinfo(job.easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &expected);
        // expected stays negative when the server declared no length, and then there is nothing to
        // compare.
        if (expected >= 0 && static_cast<curl_off_t>(job.body.size()) < expected) {
            Fail(job, "short answer");
            return true;
        }
        WebResponse r;
        r.status = status;
        if (job.request.json) {
            // Parsing without exceptions returns a discarded value for bad input; an exception
            // escaping this thread would end the program.
            r.json = nlohmann::json::parse(job.body, nullptr, false);
            if (r.json.is_discarded()) {
                Fail(job, "answer is not JSON");
                return true;
            }
        }
        if (job.request.onWorker) {
            if (std::string why = job.request.onWorker(job.body); !why.empty()) {
                Fail(job, why);
                return true;
            }
        }
        r.ok = true;
        // Moved only now, because the JSON parse and onWorker still read it.
        r.body = std::move(job.body);
        Finish(job, std::move(r));
        return true;
    }

    void Run() {
        for (;;) {
            std::deque<std::unique_ptr<Job>> fresh;
            std::vector<uint64_t> drop;
            {
                // The lists are swapped out under the lock and worked on without it, so Send and
                // Cancel do not wait for file reads or transfers.
                std::lock_guard lock(mutex);
                if (stop) break;
                fresh.swap(incoming);
                drop.swap(cancelled);
            }
            // New jobs go first, so a transfer both sent and cancelled since the last round is
            // already in active when its id is looked up below.
            for (auto& job : fresh) {
                if (!job->file.empty()) {
                    ReadFile(*job);
                } else if (Begin(*job)) {
                    active.push_back(std::move(job));
                } else {
                    Release(*job);
                    Fail(*job, "could not start the transfer");
                }
            }
            for (uint64_t id : drop) {
                for (auto it = active.begin(); it != active.end(); ++it) {
                    if ((*it)->id == id) {
                        Release(**it);
                        active.erase(it);
                        break;
                    }
                }
            }
            int running = 0;
            curl_multi_perform(multi, &running);
            int queued = 0;
            while (CURLMsg* msg = curl_multi_info_read(multi, &queued)) {
                if (msg->msg != CURLMSG_DONE) continue;
                Job* job = nullptr;
                curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &job);
                // Copied out first, since msg is no longer valid once Completed or Release removes
                // the handle.
                CURLcode code = msg->data.result;
                if (job && Completed(*job, code)) {
                    for (auto it = active.begin(); it != active.end(); ++it) {
                        if (it->get() == job) {
                            Release(*job);
                            active.erase(it);
                            break;
                        }
                    }
                }
            }
            // Sleeps until a socket is ready, a curl timer is due, a wakeup arrives or a second
            // passes. A wakeup sent just before this call is not lost; it makes the poll return at
            // once.
            curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
        }
        for (auto& job : active) Release(*job);
        active.clear();
    }

    void StartWorker() {
        // Send calls this for every accepted request; only the first one, or the first after
        // StopWorker, gets past here.
        if (worker.joinable()) return;
        GlobalInit();
        multi = curl_multi_init();
        stop = false;
        worker = std::thread([this] { Run(); });
    }

    void StopWorker() {
        {
            std::lock_guard lock(mutex);
            stop = true;
        }
        if (worker.joinable()) {
            // Without the wakeup the join could wait out the rest of the poll.
            curl_multi_wakeup(multi);
            worker.join();
        }
        // Only after the join, because the worker uses multi until it ends.
        if (multi) curl_multi_cleanup(multi);
        multi = nullptr;
        std::lock_guard lock(mutex);
        incoming.clear();
        cancelled.clear();
        finished.clear();
        stop = false;
    }
};

WebClient& WebClient::Instance() {
    static WebClient client;
    return client;
}

WebClient::WebClient(WebOptions options) : s_(std::make_unique<State>()) {
    s_->options = std::move(options);
}

WebClient::~WebClient() {
    Shutdown();
}

void WebClient::SetOptions(const WebOptions& options) {
    std::lock_guard lock(s_->mutex);
    s_->options = options;
}

WebOptions WebClient::Options() const {
    std::lock_guard lock(s_->mutex);
    return s_->options;
}

uint64_t WebClient::Send(WebRequest request, Callback callback) {
    auto job = std::make_unique<State::Job>();
    job->id = s_->nextId++;
    job->cap = CapFor(request.kind);
    job->start = Clock::now();
    job->request = std::move(request);
    uint64_t id = job->id;
    s_->callbacks.emplace(id, std::move(callback));

    UrlParts parts;
    std::string refusal;
    if (!ParseUrl(job->request.url, parts)) {
        refusal = "not an address";
    } else if (parts.scheme == "file") {
        if (job->request.kind != WebKind::Icon || job->request.post) {
            refusal = "file:// is only for images";
        } else if ((!parts.host.empty() && parts.host != "localhost") ||
                   !Inside(parts.path, Paths::DataDir())) {
            refusal = "file:// outside the data folder";
        } else {
            job->file = parts.path;
        }
    } else if (!IsAllowedAddress(job->request.url)) {
        refusal = "only https addresses are allowed";
    }
    job->host = parts.host;
    if (!refusal.empty()) {
        // A refusal takes the same road as other failures, so the callback runs from Deliver and
        // not inside Send. The worker is not started for it.
        s_->Fail(*job, refusal);
        return id;
    }
    {
        std::lock_guard lock(s_->mutex);
        // The job keeps its own copy, so a later SetOptions leaves queued and running requests as
        // they were.
        job->options = s_->options;
        s_->incoming.push_back(std::move(job));
    }
    s_->StartWorker();
    // Must follow StartWorker, which creates multi. A worker asleep in its poll picks the job up
    // right away.
    curl_multi_wakeup(s_->multi);
    return id;
}

void WebClient::Cancel(uint64_t id) {
    // Erasing the callback is what silences the request; the id passed on only lets the worker
    // drop the transfer early. Unknown and already delivered ids stop here.
    if (s_->callbacks.erase(id) == 0) return;
    std::lock_guard lock(s_->mutex);
    s_->cancelled.push_back(id);
    if (s_->multi) curl_multi_wakeup(s_->multi);
}

void WebClient::Deliver() {
    std::vector<State::Finished> ready;
    {
        std::lock_guard lock(s_->mutex);
        if (s_->finished.empty()) return;
        // Swapped out so that callbacks run without the lock and may call Send or Cancel. A
        // refusal they cause waits for the next Deliver.
        ready.swap(s_->finished);
    }
    for (State::Finished& f : ready) {
        auto it = s_->callbacks.find(f.id);
        if (it == s_->callbacks.end()) continue;  // cancelled
        // Taken out of the map before the call, because a callback that sends a request may rehash
        // the map and invalidate the iterator.
        Callback callback = std::move(it->second);
        s_->callbacks.erase(it);
        if (!f.response.ok) Log::Warn("web: " + f.what + " failed: " + f.response.error);
        if (callback) callback(f.response);
    }
}

// Waiting callbacks are dropped without being called. A later Send starts a new worker.
void WebClient::Shutdown() {
    s_->StopWorker();
    s_->callbacks.clear();
}

size_t WebClient::Pending() const {
    // Finished requests still count until Deliver has taken them.
    return s_->callbacks.size();
}

bool WebClient::IsAllowedAddress(std::string_view url) {
    UrlParts parts;
    if (!ParseUrl(url, parts) || parts.host.empty()) return false;
    if (parts.scheme == "https") return true;
    return parts.scheme == "http" && IsLoopbackHost(parts.host);
}

size_t WebClient::CapFor(WebKind kind) {
    switch (kind) {
        case WebKind::Count:
            return 64;
        case WebKind::List:
        case WebKind::Icon:
            return 256 * 1024;
        case WebKind::Page:
            return 2 * 1024 * 1024;
        case WebKind::Other:
            break;
    }
    // Reached by Other and by values outside the enum: 4096 bytes.
    return 4 * 1024;
}

std::string WebClient::ForLog(std::string_view url) {
    // Cuts the query and fragment, so their values stay out of the log: "host/path?id=7" becomes
    // "host/path". With neither present, npos keeps the whole text.
    size_t end = url.find_first_of("?#");
    return std::string(url.substr(0, end));
}

std::string WebClient::Escape(std::string_view text) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    // Works on unsigned bytes, which keeps c >> 4 within the 16 hex digits. A space (0x20) becomes
    // "%20", and a two-byte UTF-8 character such as C3 A9 becomes "%C3%A9".
    for (unsigned char c : text) {
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
            c == '.' || c == '_' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

}  // namespace platform
