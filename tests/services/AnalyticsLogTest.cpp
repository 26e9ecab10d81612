// Analytics batches and error reports against a real local HTTP server (the log server, the store
// listing page and the analytics address all point at it).
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <mutex>
#include <thread>

#include "core/Core.h"
#include "data/PlayerPrefsMgr.h"
#include "platform/PlatformTestSupport.h"
#include "services/Services.h"
#include "ui/UiTestFixture.h"

namespace game::test {
namespace {

using namespace std::chrono_literals;

// A listing page as the store sends it, with the published version in the part that carries the
// ads notice.
std::string ListingPage(const std::string& version) {
    // The first script part lacks the notice and must be skipped; the version sits in triple
    // brackets within the second.
    return "<html><script>AF_initDataCallback({key: 'ds:1', data:[\"x\"]});</script>"
           "<script>AF_initDataCallback({key: 'ds:5', data:[[\"包含廣告\"],[[[\"" +
           version + "\"]]],[\"x\"]]});</script></html>";
}

// Stands in for three remote services. Handlers run on the server's own threads while the test
// reads from its thread, so one mutex guards the recorded lists and the readers return copies.
class LocalServer {
  public:
    LocalServer() {
        server_.Get("/index.php/index/Logs", [this](const httplib::Request& req, httplib::Response& res) {
            std::lock_guard lock(mutex_);
            logs_.push_back({req.get_param_value("log"), req.get_param_value("apkName")});
            res.set_content("ok", "text/plain");
        });
        server_.Get("/store/apps/details", [this](const httplib::Request& req, httplib::Response& res) {
            std::lock_guard lock(mutex_);
            pageQueries_.push_back(req.get_param_value("id") + "|" + req.get_param_value("hl"));
            res.set_content(ListingPage(published), "text/html");
        });
        server_.Post("/collect", [this](const httplib::Request& req, httplib::Response& res) {
            std::lock_guard lock(mutex_);
            batches_.push_back(req.body);
            res.set_content("ok", "text/plain");
        });
        // The system picks a free port, so test runs side by side do not collide; Url() is valid
        // once this has returned.
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::sleep_for(1ms);
    }
    ~LocalServer() {
        // Stopping makes the listen call return, which lets join finish. The join comes before any
        // member is destroyed, as handlers use the mutex and the lists, and destroying a thread
        // that is still joinable ends the program.
        server_.stop();
        thread_.join();
    }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_); }
    std::vector<std::pair<std::string, std::string>> Logs() {
        std::lock_guard lock(mutex_);
        return logs_;
    }
    std::vector<std::string> Batches() {
        std::lock_guard lock(mutex_);
        return batches_;
    }
    std::vector<std::string> PageQueries() {
        std::lock_guard lock(mutex_);
        return pageQueries_;
    }
    // The handler reads this on a server thread and the test writes it without the lock, so set it
    // before the first request goes out.
    std::string published = "0.1.0";

  private:
    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
    std::mutex mutex_;
    std::vector<std::pair<std::string, std::string>> logs_;
    std::vector<std::string> batches_, pageQueries_;
};

// Runs the real web client against the local server. Answers reach the game only through Deliver,
// so each test acts, calls Settle and then checks. The clock for rates and periods is set by hand,
// while waiting for the network uses real time.
class AnalyticsLogTest : public ::testing::Test {
  protected:
    void SetUp() override {
        platform::Log::SetQuiet(true);
        prefs_.Open("analytics");
        // Process id and test name keep parallel runs apart, since the waiting analytics lines are
        // kept in this directory. It is emptied first because a process id can come round again.
        dir_ = std::filesystem::temp_directory_path() /
               ("mergeduo-analytics-" + std::to_string(getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        platform::Paths::SetDataDir(dir_);
        savedHost_ = SDKUtils::inst;
        SDKUtils::inst = &host_;
        // Both classes keep static state that would otherwise carry over from the test before.
        AnalyseUtils::ResetForTests();
        LogCollect::ResetForTests();
        platform::Time::Reset();
    }
    void TearDown() override {
        // The collector goes first, then the web client, so no late answer can reach a collector
        // that is gone. The server is a member and outlives both.
        collect.reset();
        platform::WebClient::Instance().Shutdown();
        AnalyseUtils::ResetForTests();
        LogCollect::ResetForTests();
        SDKUtils::inst = savedHost_;
        prefs_.Close();
        std::filesystem::remove_all(dir_);
        platform::Time::Reset();
    }
    // Delivers web answers as the frame loop does until done() or 5 s.
    template <class Done>
    static bool DeliverUntil(Done done) {
        // Uses the steady clock because the engine's time stands still here. On a timeout it
        // returns false, so a lost answer ends in a failed check and not in a hang.
        for (auto end = std::chrono::steady_clock::now() + 5s; std::chrono::steady_clock::now() < end;) {
            platform::WebClient::Instance().Deliver();
            if (done()) return true;
            std::this_thread::sleep_for(5ms);
        }
        return false;
    }
    // The result is dropped: after 5 s with requests still pending the test simply goes on to its
    // checks.
    static void Settle() {
        DeliverUntil([] { return platform::WebClient::Instance().Pending() == 0; });
    }
    // The addresses must be stored before Begin, which fetches the listing page. Settling
    // afterwards means the published version is known before a test logs its first error.
    void StartCollecting() {
        PlayerPrefsMgr::SetString(LogCollect::kLogServerKey, server.Url());
        PlayerPrefsMgr::SetString(LogCollect::kStoreUrlKey, server.Url());
        collect = std::make_unique<LogCollect>();
        collect->Begin();
        Settle();
    }
    // Sets both clocks to an absolute time; it does not add to the current one.
    static void At(double seconds) { platform::Time::BeginFrame(seconds, seconds); }

    LocalServer server;
    std::unique_ptr<LogCollect> collect;
    DesktopUtils host_;

  private:
    ScratchPrefs prefs_;
    std::filesystem::path dir_;
    ISDKUtils* savedHost_ = nullptr;
};

// 1.10 ranks above 1.9 because 10 > 9 as numbers, and a missing last part counts as 0. An empty
// string or an empty part puts the whole text lowest: "1..2" loses to "0.1" although 1 > 0. A lone
// "x" equals 0.0, and a part too long for 64 bits still ranks above 1.
TEST(LogCollectVersions, CompareAsDottedWholeNumbers) {
    struct Case {
        const char* a;
        const char* b;
        int order;
    };
    for (const Case& c : std::vector<Case>{{"1.10", "1.9", 1},
                                           {"0.1.0", "0.1", 0},
                                           {"0.1.0", "0.0.9", 1},
                                           {"2.0", "10.0", -1},
                                           {"", "0.1.0", -1},
                                           {"x", "0.0", 0},
                                           {"1..2", "0.1", -1},
                                           {"99999999999999999999.1", "1.0", 1}})
        EXPECT_EQ(LogCollect::CompareVersions(c.a, c.b), c.order) << c.a << " vs " << c.b;
}

// A version counts only if it consists of numbers and dots, and only from a part that has the
// notice and is properly closed; otherwise the result is empty. The last input has about two
// million brackets, so a scan that starts again at each of them would take far too long.
TEST(LogCollectVersions, TheListingPageIsScannedForTheFirstPartWithTheAdsNotice) {
    EXPECT_EQ(LogCollect::VersionInPage(ListingPage("1.10.2")), "1.10.2");
    EXPECT_EQ(LogCollect::VersionInPage(ListingPage("1.x")), "");
    EXPECT_EQ(LogCollect::VersionInPage("AF_initDataCallback([[[\"1.2\"]]],)"), "");         // no ads notice
    EXPECT_EQ(LogCollect::VersionInPage("AF_initDataCallback(包含廣告 [[[\"1.2\"]]]"), "");  // never closed
    // A page of a million openings and nothing else ends quickly.
    EXPECT_EQ(LogCollect::VersionInPage(std::string(1 << 20, '(') + "AF_initDataCallback(" +
                                        std::string(1 << 20, '[')),
              "");
}

TEST_F(AnalyticsLogTest, ErrorsAreReportedOnceInARowAndNeverTheIgnoredKinds) {
    StartCollecting();
    EXPECT_EQ(server.PageQueries(), (std::vector<std::string>{"com.mergeduo.game|zh_HK"}));
    EXPECT_EQ(PlayerPrefsMgr::GetString(LogCollect::kLastVersionKey), "0.1.0");  // the page's version

    // Of these three equal errors the second is dropped as a repeat. The warning ends the run, so
    // the third is reported again, which gives the 2 counted below.
    platform::Log::Error("texture atlas missing");
    platform::Log::Error("texture atlas missing");
    platform::Log::Warn("a warning between");
    platform::Log::Error("texture atlas missing");
    // This line and the later "web:" line are of the ignored kinds, and the info line is no error.
    // That leaves two texture errors and one exception, three reports in all.
    platform::Log::Error("eglCreateWindowSurface: EGL_BAD_ALLOC");
    platform::Log::Info("just a line");
    platform::Log::Error("web: GET https://x/y failed: status 500");
    platform::Log::Write(platform::LogType::Exception, "null reference");
    Settle();
    auto logs = server.Logs();  // the requests run side by side: any order
    ASSERT_EQ(logs.size(), 3u);
    auto count = [&](const std::string& part) {
        int n = 0;
        for (const auto& [log, apk] : logs) n += log.find(part) != std::string::npos;
        return n;
    };
    EXPECT_EQ(count(" Error:texture atlas missing"), 2);
    EXPECT_EQ(count("Exception: null reference"), 1);
    EXPECT_EQ(count("deviceName: "), 3);
    for (const auto& [log, apk] : logs) EXPECT_EQ(apk, "com.mergeduo.game/" + platform::AppVersion());
}

TEST_F(AnalyticsLogTest, ReportsAreBoundedInRateAndSize) {
    StartCollecting();
    // The clock stays at 1 s for the whole burst, so all fifteen errors fall into the same minute.
    At(1);
    // The number makes each text different, so the rule against repeats drops none of them and
    // only the rate limit is at work.
    for (int i = 0; i < 15; ++i)
        platform::Log::Error("error number " + std::to_string(i) + std::string(6000, 'x'));
    Settle();
    ASSERT_EQ(server.Logs().size(), 10u);
    for (const auto& [log, apk] : server.Logs()) EXPECT_LE(log.size(), LogCollect::kMaxReportBytes);
    At(62);  // a minute later there is room again
    platform::Log::Error("after a minute");
    Settle();
    // 10 + 1 = 11: the five errors over the limit were dropped and are not sent later.
    EXPECT_EQ(server.Logs().size(), 11u);
}

TEST_F(AnalyticsLogTest, ANewerPublishedVersionStopsReports) {
    // Must come before StartCollecting, which fetches the page and stores the version that later
    // errors are judged by.
    server.published = "99.0";
    StartCollecting();
    EXPECT_EQ(PlayerPrefsMgr::GetString(LogCollect::kLastVersionKey), "99.0");
    platform::Log::Error("something broke");
    Settle();
    EXPECT_TRUE(server.Logs().empty());
}

TEST_F(AnalyticsLogTest, AnalyticsLinesWaitForTheServerAndOutliveARestart) {
    // Nothing listens on this port, so the connection fails and the lines have to be kept.
    PlayerPrefsMgr::SetString(
        AnalyseUtils::kUrlKey,
        "http://127.0.0.1:" + std::to_string(platform::test::ClosedLoopbackPort()) + "/collect");
    AnalyseUtils::Event("OtherGame", "task jump");
    AnalyseUtils::StartModel("hexa");
    AnalyseUtils::StartModel("");  // nothing for no model
    EXPECT_EQ(AnalyseUtils::Waiting(), 2u);
    // The second argument forces a send that would not be due yet; the plain Pump(0) below sends
    // nothing.
    AnalyseUtils::Pump(0, true);
    Settle();
    EXPECT_EQ(AnalyseUtils::Waiting(), 2u);  // the server was down: kept

    // Clears what is held in memory, as a restart would. The count of 2 afterwards can only come
    // from the stored outbox.
    AnalyseUtils::ResetForTests();  // the next run reads the outbox again
    PlayerPrefsMgr::SetString(AnalyseUtils::kUrlKey, server.Url() + "/collect");
    EXPECT_EQ(AnalyseUtils::Waiting(), 2u);
    AnalyseUtils::Pump(0);  // not due yet: fewer than a batch and no time passed
    AnalyseUtils::Pump(AnalyseUtils::kSendPeriodSec + 1);
    Settle();
    // Both lines travel in one batch. The Pump(0) before it sent none, or there would be two.
    ASSERT_EQ(server.Batches().size(), 1u);
    const std::string batch = server.Batches()[0];
    EXPECT_NE(batch.find("\"label\":\"task jump\""), std::string::npos) << batch;
    EXPECT_NE(batch.find("\"Model\":\"hexa\""), std::string::npos);
    EXPECT_NE(batch.find("\"key\":\"mergeduo-desktop\""), std::string::npos);
    EXPECT_EQ(AnalyseUtils::Waiting(), 0u);
    // Once more as after a restart: the accepted lines must be gone from the outbox too, or the
    // next run would send them again.
    AnalyseUtils::ResetForTests();
    EXPECT_EQ(AnalyseUtils::Waiting(), 0u);

    // An address that is not https (nor loopback) is off: nothing waits for it.
    PlayerPrefsMgr::SetString(AnalyseUtils::kUrlKey, "http://collector.example.com/collect");
    // The event is dropped when it is logged, not merely left unsent. The plain http addresses
    // above worked because they are loopback.
    AnalyseUtils::Event("JumpTask", "MoreGameToTaskWnd");
    EXPECT_EQ(AnalyseUtils::Waiting(), 0u);
}

class ShortSign : public DesktopUtils {
  public:
    std::string RequestSign() override { return answer; }
    std::string answer;
};

TEST_F(AnalyticsLogTest, ASignOfFewerThanThreeFieldsLeavesKeyAndChannelEmpty) {
    ShortSign sign;
    SDKUtils::inst = &sign;
    // These have no text, one field and two fields. Even "1|key" leaves the key empty: a sign is
    // taken whole or not at all.
    for (const char* answer : {"", "1", "1|key"}) {
        sign.answer = answer;
        AnalyseUtils::Start();
        EXPECT_EQ(AnalyseUtils::Key(), "") << answer;
        EXPECT_EQ(AnalyseUtils::Channel(), "") << answer;
    }
    // With three fields the second becomes the key and the third the channel.
    sign.answer = "1|key|store";
    AnalyseUtils::Start();
    EXPECT_EQ(AnalyseUtils::Key(), "key");
    EXPECT_EQ(AnalyseUtils::Channel(), "store");
    // The local host dies at the end of this test, and TearDown still runs code before it restores
    // the saved host, so the pointer must not be left on it.
    SDKUtils::inst = &host_;
}

}  // namespace
}  // namespace game::test
