// The web client against real local servers: plain http and three TLS servers whose certificates
// are made here with openssl (one signed by a test authority, one signed for another name, one
// self-signed). Every bad answer must fail within its bound with one log line.
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <map>
#include <thread>

#include "platform/Paths.h"
#include "platform/PlatformTestSupport.h"
#include "platform/WebClient.h"

namespace platform {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// Atomic because the server threads poll it while the test thread sets it at the end of the suite.
std::atomic<bool> g_release{false};

// Sleeps in small steps so the servers can stop at the end of the suite.
void Stall(std::chrono::milliseconds total) {
    // Checks the flag every 10 ms, so a stall of 10 s ends almost at once when the suite is torn
    // down.
    for (auto end = Clock::now() + total; Clock::now() < end && !g_release;)
        std::this_thread::sleep_for(10ms);
}

// Runs one plain and three TLS servers, shared by every test of the suite. Each server listens on
// its own thread and has the same routes, so a case picks its server by port and its behaviour by
// path.
class WebServers : public ::testing::Test {
  protected:
    // Lives on the heap because the listening thread keeps a pointer to it; the address must stay
    // valid until that thread is joined.
    struct Running {
        std::unique_ptr<httplib::Server> server;
        std::thread thread;
        int port = 0;
    };

    // Makes the certificates first, since the TLS servers load them from files when constructed.
    // All files go into the scratch folder, which must outlive the servers and the tests that read
    // ca.pem.
    static void SetUpTestSuite() {
        dir_ = new test::ScratchDir;
        auto at = [](const char* name) { return ((*dir_) / name).string(); };
        test::WriteFile((*dir_) / "ip.ext", "subjectAltName=IP:127.0.0.1\n");
        test::WriteFile((*dir_) / "other.ext", "subjectAltName=DNS:other.example\n");
        // The -nodes option leaves the keys unencrypted, so the servers can load them without a
        // passphrase.
        const std::string key = " -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes ";
        const std::string quiet = " >/dev/null 2>&1";
        auto run = [&](const std::string& command) {
            ASSERT_EQ(std::system(("openssl " + command + quiet).c_str()), 0) << command;
        };
        // The authority signs itself. The CA:TRUE and keyCertSign extensions mark it as allowed to
        // issue the two certificates below.
        run("req -x509" + key + "-keyout " + at("ca.key") + " -out " + at("ca.pem") +
            " -days 2 -subj /CN=MergeDuoTestCA -addext basicConstraints=critical,CA:TRUE"
            " -addext keyUsage=critical,keyCertSign,cRLSign");
        // The two differ only in the name they carry. Both are signed by the test authority, so
        // the misnamed one can be rejected for its name alone.
        for (const char* name : {"good", "misnamed"}) {
            std::string n = name;
            run("req" + key + "-keyout " + at((n + ".key").c_str()) + " -out " + at((n + ".csr").c_str()) +
                " -subj /CN=test");
            run("x509 -req -in " + at((n + ".csr").c_str()) + " -CA " + at("ca.pem") + " -CAkey " +
                at("ca.key") + " -CAcreateserial -days 2 -out " + at((n + ".pem").c_str()) + " -extfile " +
                at(n == "good" ? "ip.ext" : "other.ext"));
        }
        // The reverse case: the address is right, but the certificate is signed by itself and not
        // by the authority the client trusts.
        run("req -x509" + key + "-keyout " + at("untrusted.key") + " -out " + at("untrusted.pem") +
            " -days 2 -subj /CN=untrusted -addext subjectAltName=IP:127.0.0.1");

        good_ = Start(std::make_unique<httplib::SSLServer>(at("good.pem").c_str(), at("good.key").c_str()));
        misnamed_ = Start(
            std::make_unique<httplib::SSLServer>(at("misnamed.pem").c_str(), at("misnamed.key").c_str()));
        untrusted_ = Start(
            std::make_unique<httplib::SSLServer>(at("untrusted.pem").c_str(), at("untrusted.key").c_str()));
        plain_ = Start(std::make_unique<httplib::Server>());
    }

    static void TearDownTestSuite() {
        // Must come before the servers stop, because joining them would otherwise wait for
        // handlers that are still stalling.
        g_release = true;
        for (Running* r : {good_, misnamed_, untrusted_, plain_}) {
            r->server->stop();
            // The thread is joined before its Running is deleted: it still uses the server, and
            // destroying a joinable std::thread ends the program.
            r->thread.join();
            delete r;
        }
        delete dir_;
    }

    // Installs the routes, binds, then listens on a new thread. It returns only once the server is
    // running, so callers can connect straight away.
    static Running* Start(std::unique_ptr<httplib::Server> server) {
        auto* r = new Running;
        r->server = std::move(server);
        Routes(*r->server);
        // One request per connection: a kept-alive connection would go on holding a pool thread
        // while idle.
        r->server->set_keep_alive_max_count(1);
        // Every stalled answer holds a thread; the whole table runs at once.
        r->server->new_task_queue = [] { return new httplib::ThreadPool(40); };
        // The system picks a free port, so parallel test programs do not collide. Binding before
        // the thread starts means the port is known here.
        r->port = r->server->bind_to_any_port("127.0.0.1");
        // This call blocks until stop(), which is why each server needs its own thread.
        r->thread = std::thread([r] { r->server->listen_after_bind(); });
        while (!r->server->is_running()) std::this_thread::sleep_for(1ms);
        return r;
    }

    static std::string Https(const std::string& path) { return Https(good_, path); }
    static std::string Https(Running* r, const std::string& path) {
        return "https://127.0.0.1:" + std::to_string(r->port) + path;
    }
    static std::string Http(const std::string& path) {
        return "http://127.0.0.1:" + std::to_string(plain_->port) + path;
    }

    // The handlers run on pool threads, so apart from constants they touch only static state that
    // is set up before the requests arrive.
    static void Routes(httplib::Server& s) {
        s.Get("/ok", [](const auto&, auto& res) { res.set_content("hello", "text/plain"); });
        s.Get("/json", [](const auto&, auto& res) { res.set_content(R"({"a":1})", "application/json"); });
        s.Get("/notjson", [](const auto&, auto& res) { res.set_content("{not json", "application/json"); });
        s.Get("/500", [](const auto&, auto& res) {
            res.status = 500;
            res.set_content("oops", "text/plain");
        });
        s.Get("/204", [](const auto&, auto& res) { res.status = 204; });
        // The path gives the body size, so /bytes/65 answers with 65 bytes and a case can sit
        // exactly on a cap or one byte over it.
        s.Get(R"(/bytes/(\d+))", [](const httplib::Request& req, auto& res) {
            res.set_content(std::string(std::stoul(req.matches[1]), 'x'), "application/octet-stream");
        });
        // Nothing is sent until the handler returns, so the client sees a silent server for far
        // longer than its 2 s limit.
        s.Get("/silent", [](const auto&, auto& res) {
            Stall(10s);
            res.set_content("late", "text/plain");
        });
        // One byte a second stays under the 64 bytes a second that FastOptions demands, although
        // data keeps arriving. The provider returns false after release, which ends the stream.
        s.Get("/drip", [](const auto&, auto& res) {  // a byte a second
            res.set_chunked_content_provider("text/plain", [](size_t, httplib::DataSink& sink) {
                Stall(1s);
                return !g_release && sink.write("x", 1);
            });
        });
        // 200 bytes every 50 ms is about 4000 bytes a second, well above the speed limit of 64, so
        // the total time has to end it. In 2 s that is about 8000 bytes, more than the 4096
        // allowed for Other, which is why its case asks as a Page.
        s.Get("/steady", [](const auto&, auto& res) {  // fast enough, but never ends
            res.set_chunked_content_provider("text/plain", [](size_t, httplib::DataSink& sink) {
                Stall(50ms);
                return !g_release && sink.write(std::string(200, 'x').data(), 200);
            });
        });
        // The first call sends 50 bytes; the second arrives with offset 50 and returns false,
        // which drops the connection with half the body missing.
        s.Get("/short", [](const auto&, auto& res) {  // announces 100 bytes, sends 50, hangs up
            res.set_content_provider(100, "text/plain", [](size_t offset, size_t, httplib::DataSink& sink) {
                if (offset > 0) return false;
                return sink.write(std::string(50, 'x').data(), 50);
            });
        });
        // Redirects to itself for ever, so only the client's limit of 3 redirects ends it.
        s.Get("/loop", [](const httplib::Request& req, auto& res) { res.set_redirect(Self(req) + "/loop"); });
        s.Get("/hop", [](const httplib::Request& req, auto& res) { res.set_redirect(Self(req) + "/ok"); });
        s.Get("/tohttp", [](const auto&, auto& res) { res.set_redirect(Http("/ok")); });
        // Scheme and port stay the same and localhost normally reaches the same machine. The
        // refusal therefore shows that hosts are compared by name.
        s.Get("/otherhost", [](const httplib::Request& req, auto& res) {
            res.set_redirect("https://localhost:" + std::to_string(req.local_port) + "/ok");
        });
        // Answers with the received type and body joined by a bar, so one string shows both.
        s.Post("/echo", [](const httplib::Request& req, auto& res) {
            res.set_content(req.get_header_value("Content-Type") + "|" + req.body, "text/plain");
        });
    }
    // Builds the address from the port the request came in on, so a redirect returns to the same
    // server. It writes https, so these routes suit the TLS servers.
    static std::string Self(const httplib::Request& req) {
        return "https://127.0.0.1:" + std::to_string(req.local_port);
    }

    // Short limits, so that the failing cases end in seconds. A transfer is too slow when it stays
    // under 64 bytes a second for 1 s.
    static WebOptions FastOptions() {
        WebOptions o;
        o.connectTimeoutMs = 1500;  // the bound below allows for a loaded machine
        o.totalTimeoutMs = 2000;
        o.lowSpeedBytes = 64;
        o.lowSpeedSeconds = 1;
        // Makes the test authority the trusted issuer; without it the good server's certificate
        // would fail too.
        o.caFile = ((*dir_) / "ca.pem").string();
        return o;
    }

    // Static because the suite's setup and teardown run without a fixture object. These pointers
    // own what they point to, and TearDownTestSuite deletes it.
    static inline test::ScratchDir* dir_ = nullptr;
    static inline Running* good_ = nullptr;
    static inline Running* misnamed_ = nullptr;
    static inline Running* untrusted_ = nullptr;
    static inline Running* plain_ = nullptr;
};

WebRequest Get(std::string url, WebKind kind = WebKind::Other, bool json = false) {
    WebRequest r;
    r.url = std::move(url);
    r.kind = kind;
    r.json = json;
    return r;
}

// Leaves contentType empty unless given; the client then sends the form type, as the echo test
// expects.
WebRequest Post(std::string url, std::string body, std::string type = {}) {
    WebRequest r = Get(std::move(url));
    r.post = true;
    r.body = std::move(body);
    r.contentType = std::move(type);
    return r;
}

// The time in after runs from just before Send to the moment the callback is called, so it
// includes the wait for delivery.
struct Answer {
    bool done = false;
    WebResponse response;
    Clock::duration after{};
};

// Delivers on this thread, as the frame loop does, until every answer is in or the deadline passes.
void DeliverUntilDone(WebClient& client, std::chrono::milliseconds deadline) {
    // Pending reaches 0 once every request has been answered or dropped. Passing the deadline is
    // no failure here, so callers must check their answers afterwards.
    for (auto end = Clock::now() + deadline; client.Pending() > 0 && Clock::now() < end;) {
        client.Deliver();
        std::this_thread::sleep_for(5ms);
    }
}

// Sends the whole table at once and then delivers, so the run takes about as long as its slowest
// case and not the sum of all. Each row must end as expected, in time, and with one log line if it
// fails or none if it succeeds.
TEST_F(WebServers, EveryBadAnswerFailsWithinItsBoundWithOneLine) {
    struct Case {
        const char* what;
        std::string url;
        WebKind kind;
        bool json;
        bool ok;
        const char* why = "";  // a part of the failure's reason; "a|b": either
    };
    // Caps are tested on both sides: 64 bytes pass for Count and 65 fail, 262144 pass for Icon and
    // 262145 fail. A Page of 300000 bytes passes, so its cap is higher than the icon's. Some
    // checks at the end refer to rows by index, so add new rows after those.
    const std::vector<Case> cases = {
        {"plain answer", Https("/ok"), WebKind::Other, false, true},
        {"json answer", Https("/json"), WebKind::List, true, true},
        {"http to loopback", Http("/ok"), WebKind::Other, false, true},
        {"one redirect on the same host", Https("/hop"), WebKind::Other, false, true},
        {"count at its cap", Https("/bytes/64"), WebKind::Count, false, true},
        {"icon at its cap", Https("/bytes/262144"), WebKind::Icon, false, true},
        {"big page", Https("/bytes/300000"), WebKind::Page, false, true},
        {"refused", "https://127.0.0.1:" + std::to_string(platform::test::ClosedLoopbackPort()) + "/ok",
         WebKind::Other, false, false, "Couldn't connect"},
        // A stalled machine may see the other time limit first; either one ends the request.
        {"silent", Https("/silent"), WebKind::Other, false, false, "too slow|timed out"},
        {"a byte a second", Https("/drip"), WebKind::Other, false, false, "too slow|timed out"},
        {"never ends", Https("/steady"), WebKind::Page, false, false, "timed out|too slow"},
        {"count over its cap", Https("/bytes/65"), WebKind::Count, false, false, "over 64 bytes"},
        {"icon over its cap", Https("/bytes/262145"), WebKind::Icon, false, false, "over 262144 bytes"},
        {"other over its cap", Https("/bytes/5000"), WebKind::Other, false, false, "over 4096 bytes"},
        {"truncated", Https("/short"), WebKind::Other, false, false, "remaining"},
        {"invalid json", Https("/notjson"), WebKind::List, true, false, "not JSON"},
        {"500", Https("/500"), WebKind::Other, false, false, "status 500"},
        {"204 is fine", Https("/204"), WebKind::Other, false, true},
        {"redirect loop", Https("/loop"), WebKind::Other, false, false, "more than 3 redirects"},
        {"redirect to http", Https("/tohttp"), WebKind::Other, false, false,
         "refused (https on the same host only)"},
        {"redirect to another host", Https("/otherhost"), WebKind::Other, false, false,
         "refused (https on the same host only)"},
        {"misnamed certificate", Https(misnamed_, "/ok"), WebKind::Other, false, false, "subject name"},
        {"untrusted certificate", Https(untrusted_, "/ok"), WebKind::Other, false, false, "self-signed"},
        {"http elsewhere", "http://example.com/ok", WebKind::Other, false, false, "only https"},
        {"ftp", "ftp://127.0.0.1/ok", WebKind::Other, false, false, "only https"},
        {"not an address", "::::", WebKind::Other, false, false, "not an address"},
    };
    test::LogRecorder log;
    WebClient client(FastOptions());
    const auto mainThread = std::this_thread::get_id();
    // Sized before the first Send, since the callbacks index into both vectors by reference.
    std::vector<Answer> answers(cases.size());
    std::vector<Clock::time_point> sent(cases.size());
    for (size_t i = 0; i < cases.size(); ++i) {
        sent[i] = Clock::now();
        // The index is captured by value because the loop variable changes before any callback
        // runs.
        client.Send(Get(cases[i].url, cases[i].kind, cases[i].json), [&, i](const WebResponse& r) {
            EXPECT_EQ(std::this_thread::get_id(), mainThread);
            // The flag is still false on the first answer, so a second callback for the same
            // request is caught here.
            EXPECT_FALSE(answers[i].done) << cases[i].what << ": answered twice";
            answers[i] = {true, r, Clock::now() - sent[i]};
        });
        // The test servers listen with a short backlog; a burst of connections would wait for SYN retries.
        std::this_thread::sleep_for(15ms);
    }
    // Nothing answers before the frame loop delivers.
    for (const Answer& a : answers) ASSERT_FALSE(a.done);
    DeliverUntilDone(client, 30s);

    // Each failure's reason names the limit that ended it; the bound only catches a limit that never
    // fires, so it leaves a loaded machine plenty of room.
    const auto bound = std::chrono::milliseconds(FastOptions().totalTimeoutMs) + 10s;
    for (size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        const Answer& a = answers[i];
        ASSERT_TRUE(a.done) << c.what;
        EXPECT_EQ(a.response.ok, c.ok) << c.what << ": " << a.response.error;
        // The bound is 2 s plus 10 s, so 12 s in total.
        EXPECT_LT(a.after, bound) << c.what;
        // Matches lines by the address that was requested. A failure after a redirect must
        // therefore be logged under the original address and not under the target.
        int lines = 0;
        for (const auto& [type, text] : log.lines())
            if (text.rfind("web: ", 0) == 0 &&
                text.find(WebClient::ForLog(c.url) + " failed") != std::string::npos)
                ++lines;
        EXPECT_EQ(lines, c.ok ? 0 : 1) << c.what;
        if (!c.ok) {
            const std::string why = c.why;
            // For "too slow|timed out" the bar is at 8, giving "too slow" and "timed out". Without
            // a bar, find returns npos and substr(0, npos) is the whole reason.
            const size_t bar = why.find('|');
            const bool named =
                a.response.error.find(why.substr(0, bar)) != std::string::npos ||
                (bar != std::string::npos && a.response.error.find(why.substr(bar + 1)) != std::string::npos);
            EXPECT_TRUE(named) << c.what << ": " << a.response.error;
        }
    }
    // Rows 0, 1, 3 and 6 are the plain answer, the JSON, the redirect and the big page. Row 3
    // shows that the body comes from the redirect's target.
    EXPECT_EQ(answers[0].response.body, "hello");
    EXPECT_EQ(answers[1].response.json["a"], 1);
    EXPECT_EQ(answers[3].response.body, "hello");
    EXPECT_EQ(answers[6].response.body.size(), 300000u);
}

TEST_F(WebServers, PostCarriesItsBodyAndType) {
    WebClient client(FastOptions());
    std::vector<std::string> bodies;
    // Escaping turns "a b&c=d" into "a%20b%26c%3Dd"; a bare & or = would be read as the form's own
    // separators.
    WebRequest form = Post(Http("/echo"), "log=" + WebClient::Escape("a b&c=d"));
    WebRequest lines = Post(Https("/echo"), "{\"e\":1}\n", "application/x-ndjson");
    for (const WebRequest& r : {form, lines})
        client.Send(r, [&](const WebResponse& answer) { bodies.push_back(answer.body); });
    DeliverUntilDone(client, 5s);
    // The two requests run side by side and may finish in either order, so the answers are sorted
    // before they are compared.
    std::sort(bodies.begin(), bodies.end());
    EXPECT_EQ(bodies, (std::vector<std::string>{"application/x-ndjson|{\"e\":1}\n",
                                                "application/x-www-form-urlencoded|log=a%20b%26c%3Dd"}));
}

TEST_F(WebServers, QuitDuringAStallReturnsAtOnceAndAnswersNothing) {
    WebOptions slow = FastOptions();
    // With 20 s in total and 5 s of low speed allowed, neither limit can end the requests during
    // the test. Only Shutdown can, and it has to interrupt them to return within 500 ms.
    slow.totalTimeoutMs = 20000;
    slow.lowSpeedSeconds = 5;
    WebClient client(slow);
    bool answered = false;
    client.Send(Get(Https("/silent")), [&](const WebResponse&) { answered = true; });
    client.Send(Get(Https("/drip")), [&](const WebResponse&) { answered = true; });
    // Gives both requests time to reach their stalled handlers, so that the shutdown meets
    // transfers in progress.
    std::this_thread::sleep_for(200ms);
    const auto start = Clock::now();
    client.Shutdown();
    EXPECT_LT(Clock::now() - start, 500ms);
    // An answer left in the queue by the shutdown would be delivered here and set the flag.
    client.Deliver();
    EXPECT_FALSE(answered);
    EXPECT_EQ(client.Pending(), 0u);

    // The client starts again after a shutdown.
    std::string body;
    client.Send(Get(Https("/ok")), [&](const WebResponse& r) { body = r.body; });
    DeliverUntilDone(client, 5s);
    EXPECT_EQ(body, "hello");
}

TEST_F(WebServers, CancelledRequestsNeverAnswer) {
    WebClient client(FastOptions());
    int answers = 0;
    // Send returns an id for Cancel. One request is cancelled in mid-transfer and the other after
    // it has finished, so both stages must drop the callback.
    uint64_t stalled = client.Send(Get(Https("/silent")), [&](const WebResponse&) { ++answers; });
    uint64_t quick = client.Send(Get(Https("/ok")), [&](const WebResponse&) { ++answers; });
    std::this_thread::sleep_for(300ms);  // the quick one has finished, not yet delivered
    client.Cancel(stalled);
    client.Cancel(quick);
    // Cancelling lowers the count at once, without waiting for a Deliver.
    EXPECT_EQ(client.Pending(), 0u);
    client.Deliver();
    EXPECT_EQ(answers, 0);
}

// File addresses work for the Icon kind only, and only for existing files below the data folder.
TEST(WebClientFiles, FileAddressesOnlyForImagesInsideTheDataFolder) {
    test::ScratchDir dir;
    Paths::SetDataDir(dir / "data");
    test::WriteFile(dir / "data" / "icons" / "7_s.png", "png bytes");
    test::WriteFile(dir / "secret.png", "outside");
    const std::string inside = "file://" + (dir / "data" / "icons" / "7_s.png").string();
    struct Case {
        std::string url;
        WebKind kind;
        bool ok;
    };
    // The second row asks for the same file as the first but as a List. The fourth starts with the
    // data folder's path yet leads out of it through "..", so a comparison of prefixes would not
    // be enough. The last names a folder.
    const std::vector<Case> cases = {
        {inside, WebKind::Icon, true},
        {inside, WebKind::List, false},
        {"file://" + (dir / "secret.png").string(), WebKind::Icon, false},
        {"file://" + (dir / "data" / ".." / "secret.png").string(), WebKind::Icon, false},
        {"file://" + (dir / "data" / "icons" / "missing.png").string(), WebKind::Icon, false},
        {"file://" + (dir / "data").string(), WebKind::Icon, false},
    };
    WebClient client;
    std::vector<WebResponse> answers(cases.size());
    for (size_t i = 0; i < cases.size(); ++i)
        client.Send(Get(cases[i].url, cases[i].kind), [&, i](const WebResponse& r) { answers[i] = r; });
    DeliverUntilDone(client, 5s);
    EXPECT_EQ(client.Pending(), 0u);
    for (size_t i = 0; i < cases.size(); ++i) EXPECT_EQ(answers[i].ok, cases[i].ok) << cases[i].url;
    EXPECT_EQ(answers[0].body, "png bytes");
}

TEST(WebClientAddresses, OnlyHttpsOrLoopbackHttp) {
    for (const char* url : {"https://example.com/a", "https://example.com:8443/a?b=1", "http://127.0.0.1:9/x",
                            "http://localhost/x", "http://[::1]:80/x"})
        EXPECT_TRUE(WebClient::IsAllowedAddress(url)) << url;
    for (const char* url :
         {"http://example.com/a", "http://127.0.0.2/x", "file:///etc/passwd", "ftp://example.com", "",
          "https://", "javascript:alert(1)", "http://127.0.0.1.example.com/"})
        EXPECT_FALSE(WebClient::IsAllowedAddress(url)) << url;
    // The query and fragment are cut off, so values passed in them stay out of the log.
    EXPECT_EQ(WebClient::ForLog("https://h/p?key=secret#x"), "https://h/p");
}

}  // namespace
}  // namespace platform
