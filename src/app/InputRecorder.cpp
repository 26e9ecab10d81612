#include "app/InputRecorder.h"

#include <cmath>
#include <cstdio>

namespace app {
namespace {

constexpr double kFrameMs = 1000.0 / 60.0;

std::string Coord(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.1f", static_cast<double>(v));
    std::string s = buf;
    if (s.size() > 2 && s.compare(s.size() - 2, 2, ".0") == 0) s.resize(s.size() - 2);
    return s;
}

}  // namespace

InputRecorder::InputRecorder(const std::string& file, const std::string& header) : out_(file), file_(file) {
    lastCommandEndMs_ = FrameMs();
    if (!out_) {
        platform::Log::Error("record: cannot write " + file);
        return;
    }
    out_ << "# " << header << "\n";
    out_.flush();
}

double InputRecorder::FrameMs() const {
    // Headless frames are exact steps; a real window's frames follow the display, so use real time.
    if (platform::App::Instance().Headless())
        return static_cast<double>(platform::Time::frameCount()) * kFrameMs;
    return platform::Time::realtimeSinceStartup() * 1000.0;
}

void InputRecorder::WaitUntilNow() {
    // Each replayed input command runs one frame itself, so the wait covers the frames between.
    double frameStartMs = FrameMs();
    double gap = frameStartMs - lastCommandEndMs_;
    long ms = std::lround(gap);
    if (ms > 0) out_ << "wait " << ms << "\n";
    lastCommandEndMs_ = std::max(lastCommandEndMs_, frameStartMs) + kFrameMs;
}

void InputRecorder::OnInput(const platform::InputEvent& event) {
    if (!out_ || finished_) return;
    using Kind = platform::InputEvent::Kind;
    switch (event.kind) {
        case Kind::Press:
            WaitUntilNow();
            out_ << "press " << Coord(event.x) << " " << Coord(event.y) << "\n";
            break;
        case Kind::Move:
            WaitUntilNow();
            out_ << "move " << Coord(event.x) << " " << Coord(event.y) << "\n";
            break;
        case Kind::Release:
            WaitUntilNow();
            out_ << "release " << Coord(event.x) << " " << Coord(event.y) << "\n";
            break;
        case Kind::Back:
            WaitUntilNow();
            out_ << "key back\n";
            break;
        case Kind::Rotate:
            WaitUntilNow();
            out_ << "key rotate\n";
            break;
        case Kind::Pause:
            WaitUntilNow();
            out_ << "key pause\n";
            break;
        case Kind::Focus:
            WaitUntilNow();
            out_ << "focus " << (event.focused ? 1 : 0) << "\n";
            break;
        case Kind::Quit:
            break;
    }
    out_.flush();
}

void InputRecorder::OnCommand(const std::string& command) {
    if (!out_ || finished_) return;
    // It runs after the last frame that ran and runs none itself: the wait brings the replay there.
    double endMs = FrameMs() + (platform::App::Instance().Headless() ? kFrameMs : 0.0);
    long ms = std::lround(endMs - lastCommandEndMs_);
    if (ms > 0) out_ << "wait " << ms << "\n";
    lastCommandEndMs_ = std::max(lastCommandEndMs_, endMs);
    out_ << command << "\n";
    out_.flush();
}

void InputRecorder::Finish() {
    if (!out_ || finished_) return;
    finished_ = true;
    // The end of the last frame that ran (FrameMs is the start of the current one).
    double nowMs = FrameMs() + (platform::App::Instance().Headless() ? kFrameMs : 0.0);
    long ms = std::lround(nowMs - lastCommandEndMs_);
    if (ms > 0) out_ << "wait " << ms << "\n";
    out_ << "quit\n";
    out_.flush();
    platform::Log::Info("record: wrote " + file_);
}

}  // namespace app
