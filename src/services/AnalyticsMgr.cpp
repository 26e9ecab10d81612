#include "services/AnalyticsMgr.h"

#include <nlohmann/json.hpp>

#include "platform/Platform.h"

namespace game {

void AnalyticsMgr::InitMgr() {
    RegisterHandler<MsgString2>(MsgID::UmengLog, [this](MsgString2& msg) {
        Append(msg.Text1, msg.Text2);
        return MsgRstInt::Done();
    });
}

void AnalyticsMgr::Append(const std::string& event, const std::string& label) {
    if (!file_.is_open() && !fileFailed_) {
        auto path = platform::Paths::DataDir() / "analytics.jsonl";
        file_.open(path, std::ios::app);
        if (!file_) {
            fileFailed_ = true;
            platform::Log::Warn("AnalyticsMgr: cannot write " + path.string() + "; events are dropped");
        }
    }
    if (!file_) return;
    nlohmann::json line = {{"time", platform::Time::LocalNowSeconds()}, {"event", event}, {"label", label}};
    file_ << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
    file_.flush();
}

}  // namespace game
