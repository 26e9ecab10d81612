/*
 * Carries log messages to a server as GET requests. The first Update calls Begin, which reads the
 * saved store version, asks for the listing page and subscribes to the log. Each message then
 * passes the filters of OnLog and the rate limit of Report. The page's answer can arrive after
 * messages have begun to flow; it replaces _LastVersion, and from then on OnLog may turn
 * everything away. The filter's state is static, shared by all instances, while the send times
 * belong to one.
 */
#include "services/LogCollect.h"

#include <sys/utsname.h>
#include <unistd.h>

#include <cctype>

#include "data/PlayerPrefsMgr.h"
#include "services/SDKUtils.h"

namespace game {

namespace {

constexpr const char* kOwnPrefix = "LogCollect: ";

// An address the web client does not allow comes back as an empty string, which callers read as
// "this part is off".
std::string Setting(const char* key, const char* fallback) {
    std::string url = PlayerPrefsMgr::GetString(key);
    if (url.empty() && fallback) url = fallback;
    return platform::WebClient::IsAllowedAddress(url) ? url : std::string();
}

std::string PackageName() {
    return SDKUtils::inst ? SDKUtils::inst->GetPkgName() : std::string();
}

std::string DeviceText() {
    // The zeroed buffer and the size less one keep the name terminated even when it is cut short.
    char host[256] = {};
    gethostname(host, sizeof host - 1);
    utsname u{};
    uname(&u);
    return std::string("deviceName: ") + host + "\ndeviceModel: desktop\noperatingSystem:" + u.sysname + " " +
           u.release + "\ngraphicsDeviceName: SDL\n";
}

// At most max bytes, cut at a character boundary of UTF-8.
std::string Clip(std::string text, size_t max) {
    if (text.size() <= max) return text;
    // text[cut] is the first byte to be dropped; while it continues a character, the cut moves
    // back. With max 4096 and a three-byte character at bytes 4095 to 4097, cut goes to 4095 and
    // the whole character is left out.
    size_t cut = max;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    text.resize(cut);
    return text;
}

// A version text of dotted whole numbers: "1.2" or "1.2.3".
bool IsVersion(std::string_view v) {
    // A dot is accepted only after a digit and the text must end in one, so ".1", "1..2" and "1."
    // fail; "7" fails for want of a dot.
    if (v.empty() || v.size() > 32) return false;
    bool digit = false;
    int dots = 0;
    for (char c : v) {
        if (c >= '0' && c <= '9') {
            digit = true;
        } else if (c == '.' && digit) {
            digit = false;
            ++dots;
        } else {
            return false;
        }
    }
    return digit && dots >= 1;
}

}  // namespace

LogCollect::~LogCollect() {
    // The page callback holds this object, so a request still running must not outlive it.
    if (pageRequest_) platform::WebClient::Instance().Cancel(pageRequest_);
}

int LogCollect::CompareVersions(std::string_view a, std::string_view b) {
    if (!IsVersion(a)) a = "0.0";
    if (!IsVersion(b)) b = "0.0";
    size_t i = 0, j = 0;
    // Parts are compared as numbers from the left, and a text that has run out gives zeros: "1.2"
    // equals "1.2.0", while "1.10" against "1.9" ties on 1 and then 10 > 9 returns 1.
    while (i < a.size() || j < b.size()) {
        uint64_t x = 0, y = 0;
        for (; i < a.size() && a[i] != '.'; ++i) x = x * 10 + static_cast<uint64_t>(a[i] - '0');
        for (; j < b.size() && b[j] != '.'; ++j) y = y * 10 + static_cast<uint64_t>(b[j] - '0');
        if (x != y) return x < y ? -1 : 1;
        if (i < a.size()) ++i;
        if (j < b.size()) ++j;
    }
    return 0;
}

// Scans the page by hand: each "AF_initDataCallback(" up to the next ")"; in the first such part
// that mentions the ads notice, the version is a quoted number inside three brackets: [[["1.2"]]],
std::string LogCollect::VersionInPage(std::string_view page) {
    static constexpr std::string_view kCall = "AF_initDataCallback(";
    static constexpr std::string_view kAdsNotice = "包含廣告";
    size_t at = 0;
    while ((at = page.find(kCall, at)) != std::string_view::npos) {
        const size_t start = at + kCall.size();
        const size_t end = page.find(')', start);
        if (end == std::string_view::npos) return {};
        const std::string_view part = page.substr(start, end - start);
        // The next search starts after this part, so the loop always moves forward.
        at = end;
        if (part.find(kAdsNotice) == std::string_view::npos) continue;
        for (size_t p = part.find("[[[\""); p != std::string_view::npos; p = part.find("[[[\"", p + 1)) {
            const size_t from = p + 4;
            const size_t quote = part.find('"', from);
            if (quote == std::string_view::npos) break;
            const std::string_view version = part.substr(from, quote - from);
            // Both the version form and the closing brackets must match; otherwise the search goes
            // on to the next opening brackets within this part.
            if (IsVersion(version) && part.substr(quote + 1, 4) == "]]],") return std::string(version);
        }
        return {};  // only the first part with the notice counts
    }
    return {};
}

void LogCollect::Update() {
    if (!begun_) Begin();
}

void LogCollect::Begin() {
    begun_ = true;
    _CurrentVersion = platform::AppVersion();
    // The version saved by an earlier run is used until the page answers, and for the whole run if
    // it fails.
    _LastVersion = PlayerPrefsMgr::GetString(kLastVersionKey);
    const std::string store = Setting(kStoreUrlKey, nullptr);
    const std::string package = PackageName();
    if (!store.empty() && !package.empty()) {
        platform::WebRequest page;
        page.url = store + "/store/apps/details?id=" + platform::WebClient::Escape(package) + "&hl=zh_HK";
        page.kind = platform::WebKind::Page;
        pageRequest_ =
            platform::WebClient::Instance().Send(std::move(page), [this](const platform::WebResponse& r) {
                // The request is over, so the destructor has nothing left to cancel.
                pageRequest_ = 0;
                if (!r.ok) return;  // the saved version stays
                std::string found = VersionInPage(r.body);
                if (found.empty()) return;
                _LastVersion = found;
                PlayerPrefsMgr::SetString(kLastVersionKey, found, true);
            });
    }
    mIsCollcetLog = true;
    mIsShowStackTrace = true;
    // Subscribing comes last, so the versions and both flags are set before the first message
    // reaches OnLog.
    subscription_ = platform::Log::Subscribe([this](const std::string& text, const std::string& stack,
                                                    platform::LogType type) { OnLog(text, stack, type); });
}

void LogCollect::OnLog(const std::string& text, const std::string& stackTrace, platform::LogType type) {
    if (CompareVersions(_LastVersion, _CurrentVersion) > 0) return;
    if (!mIsCollcetLog || (text.empty() && stackTrace.empty())) return;
    // The web client's failures and our own lines would feed back into reports.
    if (text.rfind("web: ", 0) == 0 || text.rfind(kOwnPrefix, 0) == 0) return;
    const int kind = static_cast<int>(type);
    // Only the message just before is compared, and messages of every type that get this far are
    // remembered: A, A, B, A passes as A, B, A.
    if (text == lastLogString && stackTrace == lastLogStackTrace && kind == lastLogType) return;
    lastLogString = text;
    lastLogStackTrace = stackTrace;
    lastLogType = kind;
    const std::string stack = mIsShowStackTrace ? stackTrace : std::string();
    if (type == platform::LogType::Exception) {
        Report("device: " + DeviceText() + "\nException: " + text + "\nstack trace: " + stack);
    } else if (type == platform::LogType::Error) {
        // Errors naming these two EGL failures are not reported; the same text logged as an
        // exception is.
        if (text.find("EGL_BAD_ALLOC") != std::string::npos ||
            text.find("EGL_BAD_NATIVE_WINDOW") != std::string::npos)
            return;
        Report(DeviceText() + "\n Error:" + text + "\nstack trace: " + stack);
    }
}

void LogCollect::Report(const std::string& text) {
    const std::string server = Setting(kLogServerKey, nullptr);
    if (server.empty()) return;
    const double now = platform::Time::realtimeSinceStartup();
    while (!recent_.empty() && now - recent_.front() >= 60.0) recent_.pop_front();
    // With ten sends in the last 60 seconds a report is dropped, not queued; the next can go once
    // the oldest time is 60 seconds old.
    if (recent_.size() >= static_cast<size_t>(kReportsPerMinute)) return;
    recent_.push_back(now);
    ++sent_;
    platform::WebRequest get;
    // The text is clipped before it is escaped, so the limit counts raw bytes and the address
    // itself can be longer.
    get.url = server +
              "/index.php/index/Logs?log=" + platform::WebClient::Escape(Clip(text, kMaxReportBytes)) +
              "&apkName=" + platform::WebClient::Escape(PackageName() + "/" + _CurrentVersion);
    // The callback captures nothing, so this request may finish after the collector is gone and
    // needs no Cancel.
    platform::WebClient::Instance().Send(std::move(get), [](const platform::WebResponse&) {});
}

void LogCollect::ResetForTests() {
    mIsCollcetLog = mIsShowStackTrace = false;
    lastLogString.clear();
    lastLogStackTrace.clear();
    lastLogType = -1;
    _LastVersion.clear();
    _CurrentVersion.clear();
}

}  // namespace game
