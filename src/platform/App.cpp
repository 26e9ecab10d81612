/*
 * Drives the game frame by frame through the backend that Start chose, with the loop's state held
 * in one State struct. Run repeats RunFrame until a quit is requested, then calls Shutdown and
 * hands back the exit code. Within a frame, work queued elsewhere is delivered first, then input,
 * then object updates, then drawing, so an update already sees the effects of that frame's input.
 * Objects, handlers and draw callbacks live in State and not in the backend, so they may be set
 * before Start.
 */
#include "platform/App.h"

#include <csignal>
#include <vector>

#include "platform/AppBackend.h"
#include "platform/HeadlessBackend.h"
#include "platform/HostCalls.h"
#include "platform/Log.h"
#include "platform/LogDelivery.h"
#include "platform/SdlBackend.h"
#include "platform/StopSignal.h"
#include "platform/Time.h"
#include "platform/WebClient.h"

namespace platform {
namespace {
// Set from signal handlers, hence the volatile sig_atomic_t: the handler only stores a flag, and
// RunFrame does the real work. Several requests between two frames fold into one.
volatile std::sig_atomic_t gRaiseRequested = 0;
}  // namespace

struct App::State {
    std::unique_ptr<AppBackend> backend;
    std::vector<std::unique_ptr<GameObject>> objects;
    std::vector<InputEvent> input;
    std::vector<InputEvent> delivering;  // swapped with input each frame, so steady play reuses both
    std::function<void(const InputEvent&)> inputHandler;
    std::vector<std::function<void(const InputEvent&, int64_t)>> inputObservers;
    DrawCallback draw;
    ComposeCallback compose;
    int64_t framesRun = 0;
    bool quitRequested = false;
    int exitCode = 0;
    bool focused = true;
    bool suspended = false;
};

App& App::Instance() {
    static App app;
    return app;
}

App::App() : s_(std::make_unique<State>()) {}

App::~App() = default;

// While a backend exists, a second call ignores its config and still reports success. After a
// Shutdown this builds a new backend and resets the run's counters and flags, but leaves objects
// and callbacks registered in the meantime in place.
bool App::Start(const AppConfig& config) {
    if (s_->backend) {
        Log::Warn("App already started");
        return true;
    }
    std::string error;
    if (config.headless) {
        s_->backend = HeadlessBackend::Create(error);
        if (!s_->backend) Log::Error("Cannot start headless: " + error);
    } else {
        s_->backend = SdlBackend::Create(config, error);
        if (!s_->backend)
            Log::Error("Cannot open the game window: " + error + " (--headless runs without a display)");
    }
    if (!s_->backend) return false;
    Time::Reset();
    s_->framesRun = 0;
    s_->quitRequested = false;
    s_->exitCode = 0;
    s_->focused = true;
    s_->suspended = false;
    return true;
}

bool App::Headless() const {
    return s_->backend && s_->backend->Headless();
}

// The reference stays good until Shutdown: the vector holds pointers, so growing it does not move
// the objects.
GameObject& App::CreateObject(std::string name) {
    s_->objects.push_back(std::make_unique<GameObject>(std::move(name)));
    return *s_->objects.back();
}

bool App::RunFrame() {
    if (!s_->backend) {
        Log::Error("App::RunFrame called before App::Start");
        return false;
    }
    // The second test keeps this log line from appearing once a quit is already under way.
    if (StopSignal::Requested() && !s_->quitRequested) {
        Log::Info("Stop signal " + std::to_string(StopSignal::Signal()) + ": saving and quitting");
        RequestQuit(0);
    }
    // A quit requested between frames ends here with no further update or draw. One requested
    // during a frame lets that frame finish and shows in the return value at the end.
    if (s_->quitRequested) return false;
    State& s = *s_;
    s.backend->BeginFrame(s.framesRun++);
    HostCalls::DeliverPosted();
    WebClient::Instance().Deliver();
    DeliverQueuedLogLines();

    if (gRaiseRequested) {
        // Cleared before raising, so a request that arrives during Raise is kept for the next
        // frame.
        gRaiseRequested = 0;
        s.backend->Raise();
    }
    s.backend->PollEvents(s.input);
    // Events the handler injects wait for the next frame.
    s.delivering.clear();
    s.delivering.swap(s.input);
    const int64_t frame = Time::frameCount();
    for (const InputEvent& event : s.delivering) {
        for (size_t i = 0; i < s.inputObservers.size(); ++i) s.inputObservers[i](event, frame);
        // Set before the handler runs, so Focused() already gives the new value there and in the
        // components' focus calls.
        if (event.kind == InputEvent::Kind::Focus) s.focused = event.focused;
        if (s.inputHandler) s.inputHandler(event);
        if (event.kind == InputEvent::Kind::Focus) {
            for (size_t i = 0; i < s.objects.size(); ++i) s.objects[i]->Focus(event.focused);
        } else if (event.kind == InputEvent::Kind::Quit) {
            RequestQuit(0);
        }
    }

    // Objects created during this walk start with the next frame.
    const size_t count = s.objects.size();
    for (size_t i = 0; i < count; ++i) {
        // Read again for each object: when one object's Update suspends the app, the ordinary
        // objects after it are skipped in the same frame.
        if (s.suspended && !s.objects[i]->runsWhileSuspended()) continue;
        s.objects[i]->Update();
    }

    s.backend->Draw(s.draw, s.compose);
    s.backend->EndFrame();
    return !s.quitRequested;
}

int App::Run() {
    while (RunFrame()) {
    }
    int code = s_->exitCode;
    Shutdown();
    return code;
}

void App::RequestQuit(int exitCode) {
    if (s_->quitRequested) return;  // the first reason to quit decides the exit code
    s_->quitRequested = true;
    s_->exitCode = exitCode;
}

bool App::QuitRequested() const {
    return s_->quitRequested;
}

// Quit calls run while all objects and the backend still exist. The backend goes last, so
// components and callbacks are destroyed while the renderer they may have used is still there.
void App::Shutdown() {
    State& s = *s_;
    for (size_t i = 0; i < s.objects.size(); ++i) s.objects[i]->Quit();
    // A stalled download must not hold up the exit.
    WebClient::Instance().Shutdown();
    DeliverQueuedLogLines();
    // Components may refer to one another; drop them newest first, as they were built on each other.
    while (!s.objects.empty()) s.objects.pop_back();
    s.input.clear();
    s.inputHandler = nullptr;
    s.inputObservers.clear();
    s.draw = nullptr;
    s.suspended = false;
    s.compose = nullptr;
    s.backend.reset();
}

// PollEvents appends to this same vector, so events injected before a frame are delivered ahead of
// the platform events polled in it.
void App::InjectInput(const InputEvent& event) {
    s_->input.push_back(event);
}

void App::SetInputHandler(std::function<void(const InputEvent&)> handler) {
    s_->inputHandler = std::move(handler);
}

void App::AddInputObserver(std::function<void(const InputEvent&, int64_t frame)> observer) {
    s_->inputObservers.push_back(std::move(observer));
}

SDL_Renderer* App::Renderer() {
    return s_->backend ? s_->backend->Renderer() : nullptr;
}

void App::PixelSize(int& w, int& h) const {
    if (s_->backend) {
        s_->backend->PixelSize(w, h);
    } else {
        w = kCanvasWidth;
        h = kCanvasHeight;
    }
}

void App::SetDrawCallback(std::function<void(SDL_Renderer*, int, int)> draw) {
    s_->draw = std::move(draw);
}

void App::SetComposeCallback(std::function<bool(SDL_Renderer*, int, int, bool, bool)> compose) {
    s_->compose = std::move(compose);
}

int64_t App::FramesPresented() const {
    return s_->backend ? s_->backend->FramesPresented() : 0;
}

bool App::SavePNG(const std::filesystem::path& file) {
    if (!s_->backend) {
        Log::Error("Cannot save screenshot " + file.string() + ": the app has not started");
        return false;
    }
    // Passes the draw callback and not compose, which paints only what changed and would leave a
    // separate target incomplete.
    return s_->backend->SavePNG(file, s_->draw);
}

void App::RequestRaise() {
    gRaiseRequested = 1;
}

bool App::Focused() const {
    return s_->focused;
}

// Flag and clock change together: if frame time ran on while updates were skipped, objects would
// see the whole pause as elapsed game time.
void App::SetSuspended(bool suspended) {
    s_->suspended = suspended;
    Time::HoldFrameClock(suspended);
}

bool App::Suspended() const {
    return s_->suspended;
}

// Reaches the components only; Focused(), the observers and the input handler do not learn of it.
void App::SendFocus(bool focused) {
    // By index: a component reacting to focus may create objects.
    for (size_t i = 0; i < s_->objects.size(); ++i) s_->objects[i]->Focus(focused);
}

}  // namespace platform
