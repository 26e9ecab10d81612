/*
 * Drives the platform App one frame at a time through two fixtures: one headless on a virtual
 * clock, one with an SDL window on the dummy video driver. Both start the single App instance in
 * SetUp and shut it down in TearDown. A test queues input with InjectInput or SDL_PushEvent, calls
 * RunFrame, then checks what its handlers, components or draw callback recorded. Queued input
 * takes effect in the next RunFrame, so the expectations depend on the exact number of frames run.
 * The last test uses no fixture, because there the start itself has to fail.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <thread>

#include "PlatformTestSupport.h"
#include "platform/Platform.h"

namespace platform {
namespace {

using test::LogRecorder;
using test::ScratchDir;

class HeadlessApp : public ::testing::Test {
  protected:
    void SetUp() override {
        AppConfig config;
        config.headless = true;
        // A fatal failure here makes gtest skip the test body, so no test runs on an app that did
        // not start.
        ASSERT_TRUE(App::Instance().Start(config));
    }
    // Also runs after a test that has already called Shutdown itself, so a second Shutdown must be
    // harmless.
    void TearDown() override { App::Instance().Shutdown(); }
    App& app = App::Instance();
    std::vector<std::string> journal;  // outlives Shutdown, which still reports to it
};

// Writes what happens to it into a shared journal.
class Recorder : public Behaviour {
  public:
    // The journal is held by reference and has to outlive the component.
    Recorder(std::string name, std::vector<std::string>& journal)
        : name_(std::move(name)), journal_(journal) {}
    // The frame number in the entry lets a test tell in which frame an update ran, not just in
    // what order.
    void Update() override { journal_.push_back(name_ + ".update@" + std::to_string(Time::frameCount())); }
    void OnApplicationFocus(bool focused) override {
        journal_.push_back(name_ + ".focus" + (focused ? "1" : "0"));
    }
    void OnApplicationQuit() override { journal_.push_back(name_ + ".quit"); }

  private:
    std::string name_;
    std::vector<std::string>& journal_;
};

// Runs 3601 frames, numbered 0 to 3600, so that the last one falls on exactly 60 seconds.
TEST_F(HeadlessApp, VirtualClockStepsExactlyOneSixtiethPerFrame) {
    EXPECT_TRUE(app.Headless());
    EXPECT_EQ(Time::ScreenRefreshRate(), 60);
    std::vector<double> frameTimes;
    std::vector<float> deltas;
    struct Probe : Behaviour {
        std::vector<double>* times;
        std::vector<float>* deltas;
        void Update() override {
            // Frame numbers start at 0, so each equals the count of updates recorded before it.
            EXPECT_EQ(Time::frameCount(), static_cast<int64_t>(times->size()));
            times->push_back(Time::frameTime());
            deltas->push_back(Time::deltaTime());
        }
    };
    // The pointers are filled in after AddComponent returns, which is early enough because Update
    // first runs inside RunFrame.
    auto& probe = app.CreateObject("probe").AddComponent<Probe>();
    probe.times = &frameTimes;
    probe.deltas = &deltas;
    for (int i = 0; i < 3601; ++i) ASSERT_TRUE(app.RunFrame());
    ASSERT_EQ(frameTimes.size(), 3601u);
    // Compared exactly, not within a tolerance: the time has to equal the frame number divided by
    // 60, while a running sum of rounded sixtieths could drift away from it.
    for (int n : {0, 1, 2, 59, 60, 1000, 3600}) EXPECT_EQ(frameTimes[n], n / 60.0) << n;
    EXPECT_EQ(frameTimes[3600], 60.0);
    for (float delta : deltas) EXPECT_NEAR(delta, 1.0 / 60, 1e-6);
    // In headless runs the real-time clock is virtual too: it reads the last frame's time, however
    // long the loop really took.
    EXPECT_EQ(Time::realtimeSinceStartup(), 60.0);
}

// For each event the observer runs before the handler, and all events of a frame are handled
// before any Update.
TEST_F(HeadlessApp, InputArrivesInOrderBeforeUpdateAndIsObserved) {
    app.CreateObject("o").AddComponent<Recorder>("o", journal);
    app.AddInputObserver([&](const InputEvent& e, int64_t frame) {
        journal.push_back("observe" + std::to_string(static_cast<int>(e.kind)) + "@" + std::to_string(frame));
    });
    app.SetInputHandler([&](const InputEvent& e) {
        journal.push_back("input" + std::to_string(static_cast<int>(e.kind)) + " " +
                          std::to_string(int(e.x)) + "," + std::to_string(int(e.y)));
        // An event injected while a frame is handling input waits for the next frame: the release
        // is handled in frame 1 and this Back arrives in frame 2.
        if (e.kind == InputEvent::Kind::Release) app.InjectInput({InputEvent::Kind::Back});  // next frame
    });
    // Uses up frame 0, so the entries compared below begin at frame 1.
    app.RunFrame();
    journal.clear();
    app.InjectInput({InputEvent::Kind::Press, 10, 20});
    app.InjectInput({InputEvent::Kind::Move, 30, 40});
    app.InjectInput({InputEvent::Kind::Release, 50, 60});
    app.RunFrame();
    app.RunFrame();
    // The digits are the numeric values of the event kinds, here 0 press, 1 move, 2 release and 3
    // back. Reordering the enum would change these strings. Back carries no position and reports
    // 0,0.
    EXPECT_EQ(journal, (std::vector<std::string>{"observe0@1", "input0 10,20", "observe1@1", "input1 30,40",
                                                 "observe2@1", "input2 50,60", "o.update@1", "observe3@2",
                                                 "input3 0,0", "o.update@2"}));
}

TEST_F(HeadlessApp, FocusReachesEveryComponentAndQuitEndsTheLoop) {
    GameObject& a = app.CreateObject("a");
    a.AddComponent<Recorder>("a1", journal);
    a.AddComponent<Recorder>("a2", journal);
    app.CreateObject("b").AddComponent<Recorder>("b", journal);
    InputEvent lost{InputEvent::Kind::Focus};
    lost.focused = false;
    app.InjectInput(lost);
    EXPECT_TRUE(app.RunFrame());
    EXPECT_FALSE(app.Focused());
    // Objects are visited in creation order and their components in the order they were added. The
    // focus change reaches all of them before the first update of the same frame.
    EXPECT_EQ(journal, (std::vector<std::string>{"a1.focus0", "a2.focus0", "b.focus0", "a1.update@0",
                                                 "a2.update@0", "b.update@0"}));
    journal.clear();
    app.InjectInput({InputEvent::Kind::Quit});
    // The frame that receives the quit still updates its components, as the @1 entries below show,
    // but returns false to end the loop.
    EXPECT_FALSE(app.RunFrame());
    EXPECT_TRUE(app.QuitRequested());
    EXPECT_FALSE(app.RunFrame());  // no frames after quit
    app.Shutdown();
    // No update@2 appears, so the extra RunFrame did nothing, and each component hears of the quit
    // exactly once.
    EXPECT_EQ(journal, (std::vector<std::string>{"a1.update@1", "a2.update@1", "b.update@1", "a1.quit",
                                                 "a2.quit", "b.quit"}));
}

// Components are added both to the object being updated and to a later one. Without the deferral,
// the one on the later object could still run in the same frame.
TEST_F(HeadlessApp, ComponentsAddedDuringUpdateStartNextFrame) {
    GameObject& first = app.CreateObject("first");
    GameObject& second = app.CreateObject("second");
    struct Spawner : Behaviour {
        GameObject* self = nullptr;
        GameObject* other = nullptr;
        std::vector<std::string>* journal = nullptr;
        bool done = false;
        void Update() override {
            // Spawns once only; otherwise every frame would add two more recorders.
            if (done) return;
            done = true;
            self->AddComponent<Recorder>("late-self", *journal);
            other->AddComponent<Recorder>("late-other", *journal);
        }
    };
    first.AddComponent<Recorder>("early", journal);
    auto& spawner = first.AddComponent<Spawner>();
    spawner.self = &first;
    spawner.other = &second;
    spawner.journal = &journal;
    app.RunFrame();
    EXPECT_EQ(journal, (std::vector<std::string>{"early.update@0"}));
    journal.clear();
    app.RunFrame();
    // The late components take their place in object order, so late-self on the first object runs
    // before late-other on the second.
    EXPECT_EQ(journal,
              (std::vector<std::string>{"early.update@1", "late-self.update@1", "late-other.update@1"}));
    // GetComponent looks at its own object only and returns null when the type is not there.
    EXPECT_NE(first.GetComponent<Spawner>(), nullptr);
    EXPECT_EQ(second.GetComponent<Spawner>(), nullptr);
    EXPECT_EQ(second.name(), "second");
}

TEST_F(HeadlessApp, HostCallsPostedFromAnotherThreadRunAtTheNextFrame) {
    std::vector<std::string> received;
    HostCalls::Register("main", "GameMain", [&](const std::string& arg) { received.push_back(arg); });
    std::thread host([] {
        for (int i = 0; i < 100; ++i) HostCalls::Post("main", "GameMain", std::to_string(i));
    });
    // Joining first means all 100 posts are queued and the other thread is gone before received is
    // read, so the empty check below is no race.
    host.join();
    EXPECT_TRUE(received.empty());
    app.RunFrame();
    ASSERT_EQ(received.size(), 100u);
    // Posted calls are delivered in the order they were posted.
    for (int i = 0; i < 100; ++i) EXPECT_EQ(received[i], std::to_string(i));

    LogRecorder log;
    // Unlike Post, Call runs the handler at once on the calling thread, so the result is there
    // without another frame.
    EXPECT_TRUE(HostCalls::Call("main", "GameMain", "now"));
    EXPECT_EQ(received.back(), "now");
    EXPECT_FALSE(HostCalls::Call("main", "NoSuchMethod", ""));
    HostCalls::Post("nobody", "GameMain", "x");
    app.RunFrame();
    // One error for the direct call to an unknown method and one for the post to an unknown
    // object.
    EXPECT_EQ(log.Errors(), 2);
    // The registered handler captures the local vector by reference, so it must be removed before
    // the test returns.
    HostCalls::Clear();
}

TEST_F(HeadlessApp, ScreenshotIsTheDesignCanvas) {
    ScratchDir dir;
    int w = 0, h = 0;
    app.PixelSize(w, h);
    EXPECT_EQ(w, 720);
    EXPECT_EQ(h, 1280);
    ASSERT_NE(app.Renderer(), nullptr);
    app.SetDrawCallback([](SDL_Renderer* r, int pw, int ph) {
        EXPECT_EQ(pw, 720);
        EXPECT_EQ(ph, 1280);
        SDL_SetRenderDrawColor(r, 200, 40, 10, 255);
        // Covers x 100 to 149 and y 200 to 259. The pixels checked below are one inside, the last
        // one inside at (149, 259), the first one outside at (150, 260) and the canvas corner.
        SDL_Rect rect{100, 200, 50, 60};
        SDL_RenderFillRect(r, &rect);
    });
    app.RunFrame();
    auto file = dir / "shot.png";
    ASSERT_TRUE(app.SavePNG(file));
    SDL_Surface* loaded = IMG_Load(file.c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    // Converting to one fixed 32-bit format lets the pixel reader ignore how the PNG was loaded.
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    ASSERT_NE(argb, nullptr);
    EXPECT_EQ(argb->w, 720);
    EXPECT_EQ(argb->h, 1280);
    auto pixel = [&](int x, int y) {
        // The pitch is in bytes and may include padding, so it is divided by 4 to get pixels per
        // row instead of using the width.
        Uint32 value = static_cast<Uint32*>(argb->pixels)[y * argb->pitch / 4 + x];
        Uint8 r, g, b, a;
        SDL_GetRGBA(value, argb->format, &r, &g, &b, &a);
        return std::vector<int>{r, g, b, a};
    };
    EXPECT_EQ(pixel(110, 210), (std::vector<int>{200, 40, 10, 255}));
    EXPECT_EQ(pixel(149, 259), (std::vector<int>{200, 40, 10, 255}));
    // Whatever the callback did not draw comes out as opaque black, not transparent.
    EXPECT_EQ(pixel(150, 260), (std::vector<int>{0, 0, 0, 255}));
    EXPECT_EQ(pixel(0, 0), (std::vector<int>{0, 0, 0, 255}));
    SDL_FreeSurface(argb);
    SDL_FreeSurface(loaded);

    LogRecorder log;
    // SavePNG does not create missing folders: it returns false and logs a single error.
    EXPECT_FALSE(app.SavePNG(dir / "missing-folder" / "shot.png"));
    EXPECT_EQ(log.Errors(), 1);
}

// The window backend on SDL's dummy video driver: same code as on a desktop, no display needed.
class WindowApp : public ::testing::Test {
  protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        // Keeps the GL driver (and its own leaks, which LeakSanitizer would report) out of the test.
        setenv("SDL_RENDER_DRIVER", "software", 1);
        AppConfig config;
        // 540 by 960 is the 720 by 1280 canvas at a scale of 0.75, which the coordinates in the
        // tests below rely on.
        config.windowWidth = 540;
        config.windowHeight = 960;
        ASSERT_TRUE(App::Instance().Start(config));
        window = SDL_RenderGetWindow(App::Instance().Renderer());
        ASSERT_NE(window, nullptr);
        SDL_SetWindowSize(window, 540, 960);  // the initial size is also shrunk to the (virtual) screen
    }
    void TearDown() override {
        App::Instance().Shutdown();
        // The environment belongs to the whole process, so the drivers are unset here to keep them
        // from reaching later tests.
        unsetenv("SDL_VIDEODRIVER");
        unsetenv("SDL_RENDER_DRIVER");
    }
    void Push(SDL_Event event) {
        event.common.timestamp = SDL_GetTicks();
        ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
    }
    void Mouse(Uint32 type, int x, int y) {
        SDL_Event e{};
        e.type = type;
        // SDL_Event is a union, so only the member that matches the type may be filled in.
        if (type == SDL_MOUSEMOTION) {
            e.motion.windowID = SDL_GetWindowID(window);
            e.motion.x = x;
            e.motion.y = y;
        } else {
            e.button.windowID = SDL_GetWindowID(window);
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = x;
            e.button.y = y;
        }
        Push(e);
    }
    App& app = App::Instance();
    SDL_Window* window = nullptr;
};

// Window pixels are divided by the 0.75 scale: a press at 270, 480 becomes 360, 640, and the far
// corner 540, 960 becomes 720, 1280.
TEST_F(WindowApp, PointerKeysAndQuitBecomeDesignCanvasEvents) {
    EXPECT_FALSE(app.Headless());
    std::vector<InputEvent> events;
    app.SetInputHandler([&](const InputEvent& e) { events.push_back(e); });
    app.RunFrame();
    int w = 0, h = 0;
    app.PixelSize(w, h);
    EXPECT_EQ(w, 540);
    EXPECT_EQ(h, 960);
    Mouse(SDL_MOUSEBUTTONDOWN, 270, 480);
    Mouse(SDL_MOUSEMOTION, 540, 960);
    Mouse(SDL_MOUSEBUTTONUP, 0, 0);
    Mouse(SDL_MOUSEMOTION, 10, 10);  // hovering is not a finger
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_ESCAPE;
    Push(key);
    // Escape on a keyboard and the Android back key both become the same Back event.
    key.key.keysym.sym = SDLK_AC_BACK;
    Push(key);
    app.RunFrame();
    // Three pointer events and two keys; the motion after the release adds nothing.
    ASSERT_EQ(events.size(), 5u);
    EXPECT_EQ(events[0].kind, InputEvent::Kind::Press);
    EXPECT_FLOAT_EQ(events[0].x, 360);
    EXPECT_FLOAT_EQ(events[0].y, 640);
    EXPECT_EQ(events[1].kind, InputEvent::Kind::Move);
    EXPECT_FLOAT_EQ(events[1].x, 720);
    EXPECT_FLOAT_EQ(events[1].y, 1280);
    EXPECT_EQ(events[2].kind, InputEvent::Kind::Release);
    EXPECT_FLOAT_EQ(events[2].x, 0);
    EXPECT_EQ(events[3].kind, InputEvent::Kind::Back);
    EXPECT_EQ(events[4].kind, InputEvent::Kind::Back);

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    Push(quit);
    EXPECT_FALSE(app.RunFrame());
}

// The height limits the scale to 960 / 1280 = 0.75, so the canvas is 540 wide and the remaining
// 460 pixels form a bar of 230 on each side.
TEST_F(WindowApp, WideWindowLetterboxesTheCanvas) {
    SDL_SetWindowSize(window, 1000, 960);
    std::vector<InputEvent> events;
    app.SetInputHandler([&](const InputEvent& e) { events.push_back(e); });
    app.RunFrame();
    int w = 0, h = 0;
    app.PixelSize(w, h);
    EXPECT_EQ(w, 540);
    EXPECT_EQ(h, 960);
    // The left bar of 230 is subtracted before scaling: (500 - 230) / 0.75 = 360, the middle of
    // the canvas.
    Mouse(SDL_MOUSEBUTTONDOWN, 230 + 270, 480);
    app.RunFrame();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_FLOAT_EQ(events[0].x, 360);
    EXPECT_FLOAT_EQ(events[0].y, 640);
}

TEST_F(WindowApp, ScreenshotFromTheWindowRendererIsTheDesignCanvas) {
    ScratchDir dir;
    app.SetDrawCallback([](SDL_Renderer* r, int pw, int ph) {
        SDL_SetRenderDrawColor(r, 0, 255, 0, 255);
        // Fills the top left quarter in terms of the size passed in, so the test does not depend
        // on the scale the callback is given.
        SDL_Rect rect{0, 0, pw / 2, ph / 2};
        SDL_RenderFillRect(r, &rect);
    });
    app.RunFrame();
    ASSERT_TRUE(app.SavePNG(dir / "shot.png"));
    SDL_Surface* loaded = IMG_Load((dir / "shot.png").c_str());
    ASSERT_NE(loaded, nullptr);
    // The file has the full canvas size although the window is only 540 by 960.
    EXPECT_EQ(loaded->w, 720);
    EXPECT_EQ(loaded->h, 1280);
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    Uint32* px = static_cast<Uint32*>(argb->pixels);
    // The mask drops the alpha byte so that only the colour is compared. The first point lies
    // inside the green quarter, the second outside it.
    EXPECT_EQ(px[100 * argb->pitch / 4 + 100] & 0xffffff, 0x00ff00u);
    EXPECT_EQ(px[1000 * argb->pitch / 4 + 600] & 0xffffff, 0u);
    SDL_FreeSurface(argb);
    SDL_FreeSurface(loaded);
}

TEST_F(WindowApp, EngineTimeStandsStillWhileTheHostSuspendsTheApp) {
    auto push = [&](Uint32 type) {
        SDL_Event e{};
        e.type = type;
        Push(e);
    };
    app.RunFrame();
    push(SDL_APP_WILLENTERBACKGROUND);
    app.RunFrame();
    // Taken after the frame that handled the suspend, so that both clocks are measured from inside
    // the pause.
    const double frameAtSuspend = Time::frameTime(), realAtSuspend = Time::realtimeSinceStartup();
    SDL_Delay(250);
    app.RunFrame();
    // The pause lasted 250 ms, yet the frame clock may move by less than 20 ms, even though a
    // frame was run.
    EXPECT_LT(Time::frameTime() - frameAtSuspend, 0.02);
    push(SDL_APP_DIDENTERFOREGROUND);
    app.RunFrame();
    app.RunFrame();
    // The pause must not be caught up on resuming: a jump of 0.25 would break this bound. The
    // real-time clock below does include it.
    EXPECT_LT(Time::frameTime() - frameAtSuspend, 0.15);
    EXPECT_GE(Time::realtimeSinceStartup() - realAtSuspend, 0.25);
    EXPECT_GT(Time::frameTime(), frameAtSuspend);  // running again
}

TEST(AppStart, NoDisplayIsOneClearErrorAndFalse) {
    setenv("SDL_VIDEODRIVER", "no-such-driver", 1);
    LogRecorder log;
    EXPECT_FALSE(App::Instance().Start(AppConfig{}));
    // Unset right after the start, so that the driver name cannot make a later test's start fail.
    unsetenv("SDL_VIDEODRIVER");
    EXPECT_EQ(log.Errors(), 1);
    // A failed start leaves no renderer behind.
    EXPECT_EQ(App::Instance().Renderer(), nullptr);
}

}  // namespace
}  // namespace platform
