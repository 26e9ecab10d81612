/*
 * Stamps each event with time, key and channel, appends it to a local journal and, if an address
 * is set, queues it for the server. The queue lives twice, as a deque in memory and as a file that
 * survives a restart, and both must hold the same lines in the same order. Pump sends lines from
 * the front while new ones join at the back, and the server's answer decides whether the front is
 * removed. All of it works on one shared State.
 */
#include "services/AnalyseUtils.h"

#include <filesystem>
#include <fstream>

#include "data/PlayerPrefsMgr.h"
#include "platform/Platform.h"
#include "services/SDKUtils.h"

namespace game {

namespace {

struct State {
    bool started = false;
    std::string key, channel;
    bool outboxRead = false;
    std::deque<std::string> outbox;  // the file's lines, oldest first
    size_t inFlight = 0;             // lines of the outbox's front being sent
    // Far in the past, so the first batch does not wait for the send period.
    double lastSend = -1e9;
    std::ofstream journal;
    bool journalFailed = false;
};

State& S() {
    static State state;
    return state;
}

std::filesystem::path OutboxFile() {
    return platform::Paths::DataDir() / "analytics_outbox.jsonl";
}

// Read from the settings at each call, so a changed address takes effect without a restart. A
// disallowed address counts as none, which turns off both queueing and sending.
std::string Address() {
    std::string url = PlayerPrefsMgr::GetString(AnalyseUtils::kUrlKey);
    return platform::WebClient::IsAllowedAddress(url) ? url : std::string();
}

void ReadOutbox() {
    State& s = S();
    if (s.outboxRead) return;
    s.outboxRead = true;
    std::ifstream in(OutboxFile());
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) s.outbox.push_back(line);
}

// The outbox file is rewritten whole (through a temporary, renamed into place) when lines leave it.
void SaveOutbox() {
    State& s = S();
    auto file = OutboxFile();
    auto temp = file;
    temp += ".tmp";
    {
        std::ofstream out(temp, std::ios::trunc);
        for (const std::string& line : s.outbox) out << line << '\n';
        if (!out) {
            platform::Log::Warn("AnalyseUtils: cannot write " + temp.string());
            return;
        }
    }
    std::error_code ec;
    std::filesystem::rename(temp, file, ec);
}

}  // namespace

void AnalyseUtils::Start() {
    State& s = S();
    s.started = true;
    const std::string sign = SDKUtils::inst ? SDKUtils::inst->RequestSign() : std::string();
    std::vector<std::string> fields;
    size_t at = 0;
    // The <= lets a trailing separator yield a last empty field: "1|abc|" gives three fields and
    // an empty channel. An empty answer gives one empty field, which is too few.
    while (at <= sign.size()) {
        size_t end = sign.find('|', at);
        if (end == std::string::npos) end = sign.size();
        fields.push_back(sign.substr(at, end - at));
        at = end + 1;
    }
    if (fields.size() >= 3) {
        s.key = fields[1];
        s.channel = fields[2];
    } else {
        s.key.clear();
        s.channel.clear();
    }
}

const std::string& AnalyseUtils::Key() {
    return S().key;
}

const std::string& AnalyseUtils::Channel() {
    return S().channel;
}

void AnalyseUtils::Write(nlohmann::json line) {
    State& s = S();
    if (!s.started) Start();
    line["time"] = platform::Time::LocalNowSeconds();
    line["key"] = s.key;
    line["channel"] = s.channel;
    // Indent -1 keeps the event on a single line, as the line-based files need, and the replace
    // handler swaps invalid UTF-8 for a substitute character where the default would throw.
    const std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    // A failed opening is remembered, so the warning is logged once and later events do not try
    // the file again.
    if (!s.journal.is_open() && !s.journalFailed) {
        auto path = platform::Paths::DataDir() / "analytics.jsonl";
        s.journal.open(path, std::ios::app);
        if (!s.journal) {
            s.journalFailed = true;
            platform::Log::Warn("AnalyticsMgr: cannot write " + path.string() + "; events are dropped");
        }
    }
    if (s.journal) {
        s.journal << text << '\n';
        s.journal.flush();
    }
    // Events written while no address is set reach the journal only; setting one later does not
    // send them.
    if (Address().empty()) return;
    // The file must be read before the new line is appended to it; otherwise a first read would
    // pick the line up again and queue it twice.
    ReadOutbox();
    s.outbox.push_back(text);
    std::ofstream(OutboxFile(), std::ios::app) << text << '\n';
}

void AnalyseUtils::Event(std::string_view event, std::string_view label) {
    Write({{"event", event}, {"label", label}});
}

void AnalyseUtils::Event(std::string_view event, int time, int score) {
    Write({{"event", event},
           {"attributes", {{"Time", std::to_string(time)}, {"Score", std::to_string(score)}}}});
}

void AnalyseUtils::StartModel(std::string_view model) {
    if (model.empty()) return;
    Write({{"event", "StartGame"}, {"attributes", {{"Model", model}}}});
}

void AnalyseUtils::CloseWndEvent(std::string_view event, int score, int best, int coin,
                                 std::string_view model) {
    Write({{"event", event},
           {"attributes",
            {{"Score", std::to_string(score)},
             {"BestScore", std::to_string(best)},
             {"coin", std::to_string(coin)},
             {"model", model}}}});
}

void AnalyseUtils::Use(std::string_view item, int amount, double price) {
    Write({{"use", item}, {"amount", amount}, {"price", price}});
}

void AnalyseUtils::LevelStart(int level) {
    Write({{"level", std::to_string(level)}, {"stage", "start"}});
}

void AnalyseUtils::LevelFinish(int level) {
    Write({{"level", std::to_string(level)}, {"stage", "finish"}});
}

void AnalyseUtils::LevelFail(int level) {
    Write({{"level", std::to_string(level)}, {"stage", "fail"}});
}

void AnalyseUtils::Update() {
    Pump(platform::Time::realtimeSinceStartup());
}

void AnalyseUtils::Pump(double nowSec, bool force) {
    State& s = S();
    const std::string url = Address();
    // One batch at a time, since inFlight is a single count telling the answer how many lines to
    // remove.
    if (url.empty() || s.inFlight > 0) return;
    ReadOutbox();
    if (s.outbox.empty()) return;
    // Ten seconds after the last send, 49 lines wait but 50 go out. With 120 lines, 50 go, the
    // other 70 may follow as soon as the answer is in, and the last 20 wait for the period.
    if (!force && nowSec - s.lastSend < kSendPeriodSec && s.outbox.size() < kBatchLines) return;
    s.lastSend = nowSec;
    s.inFlight = std::min(kBatchLines, s.outbox.size());
    std::string body;
    for (size_t i = 0; i < s.inFlight; ++i) body += s.outbox[i] + "\n";
    platform::WebRequest request;
    request.url = url;
    request.post = true;
    request.body = std::move(body);
    request.contentType = "application/x-ndjson";
    platform::WebClient::Instance().Send(std::move(request), [](const platform::WebResponse& r) {
        State& st = S();
        if (r.ok) {
            // Lines written during the request went to the back, so the first inFlight lines are
            // still the ones that were sent.
            for (size_t i = 0; i < st.inFlight && !st.outbox.empty(); ++i) st.outbox.pop_front();
            SaveOutbox();
        }
        st.inFlight = 0;  // a failure keeps the lines for the next batch
    });
}

size_t AnalyseUtils::Waiting() {
    // The file is read even without an address, so lines left from an earlier run count, as do
    // those being sent.
    ReadOutbox();
    return S().outbox.size();
}

void AnalyseUtils::ResetForTests() {
    S().journal.close();
    S() = State{};
}

}  // namespace game
