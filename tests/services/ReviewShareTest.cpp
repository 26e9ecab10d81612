// The rating and share windows and their managers, over the desktop host with a recorded launcher.
#include <gtest/gtest.h>

#include "core/Core.h"
#include "data/PlayerPrefsMgr.h"
#include "services/Services.h"
#include "ui/UiTestFixture.h"
#include "ui/widgets/Screenshot.h"

namespace game::test {
namespace {

// Runs the rating and share managers over a real bus and window manager, with records in place of
// the outside world: launcher arguments, completed tasks and logged events. Messages open the
// windows, Run passes the frames they need to appear or go, and the tests then read the records.
// SetUp installs its own host in SDKUtils::inst before the managers start; TearDown removes the
// managers before the window manager and puts the earlier host back. Rebuilding the managers over
// the same settings stands for a new run.
class ReviewShareTest : public ::testing::Test {
  protected:
    void SetUp() override {
        platform::Log::SetQuiet(true);
        platform::Paths::SetResRoots({MERGEDUO_RES_DIR});
        prefs_.Open("review");
        UseEnglishDevice();
        ResetUi();
        savedHost_ = SDKUtils::inst;
        host_ = std::make_unique<DesktopUtils>();
        SDKUtils::inst = host_.get();
        DesktopHost::SetLauncher([this](const std::vector<std::string>& argv) {
            opened.push_back(argv.back());
            return true;
        });
        MessageBus::SetTracer([this](const IMessage& m) {
            // The message class alone does not tell which message it is, so the id is checked as
            // well.
            if (auto* task = dynamic_cast<const MsgTaskType*>(&m); task && m.GetId() == MsgID::CompleteTask)
                tasks.push_back({static_cast<int>(task->Type), task->Value});
            if (auto* s = dynamic_cast<const MsgString2*>(&m); s && m.GetId() == MsgID::UmengLog)
                events.push_back(s->Text1 + "=" + s->Text2);
        });
        windows = StartWindowManager();
        StartManagers();
    }
    void TearDown() override {
        // The tracer captures this fixture, so it is removed before anything it writes to goes.
        MessageBus::SetTracer(nullptr);
        review.reset();
        share.reset();
        windows.reset();
        DesktopHost::SetLauncher({});
        SDKUtils::inst = savedHost_;
        host_.reset();
        ResetUi();
        prefs_.Close();
        LanguageMgr::ResetForTests();
    }
    // A new run's managers over the same saved settings.
    void StartManagers() {
        // The new manager is constructed before the assignment destroys the old one; InitMgr then
        // runs with only the new one left.
        review = std::make_unique<ReviewMgr>();
        review->InitMgr();
        share = std::make_unique<ShareMgr>();
        share->InitMgr();
    }
    // Time passes in whole frames of 16 ms, rounded up: 400 ms is 25 frames, but 1000 ms is 63
    // frames, or 1008 ms.
    void Run(int ms) {
        RunFrames(ms, [this] {
            bus.OnUpdate(kFrameMs);
            review->OnUpdate(kFrameMs);
            windows->OnUpdate(kFrameMs);
            gui::Automation::UpdateFrame(kFrameMs / 1000.0f);
        });
    }
    bool Showing(const std::string& name) const {
        // A window can be in the list without showing, so the name alone is not enough.
        for (WindowBase* w : windows->Windows())
            if (w->WndName() == name && w->IsShowing()) return true;
        return false;
    }
    static bool CanReview() {
        IMessageResult* r = MsgSender::SendNil(MsgID::CanReview);
        // No answer at all reads as false.
        return r && r->AsBool();
    }

    // Declared first, so it is built before the managers that use it and destroyed after them.
    MessageBus bus;
    std::unique_ptr<WindowManager> windows;
    std::unique_ptr<ReviewMgr> review;
    std::unique_ptr<ShareMgr> share;
    std::vector<std::string> opened, events;
    std::vector<std::pair<int, int>> tasks;
    std::unique_ptr<DesktopUtils> host_;

  private:
    ScratchPrefs prefs_;
    ISDKUtils* savedHost_ = nullptr;
};

TEST_F(ReviewShareTest, TheRatingAsksItselfOnlyAfterSixMinutesAndNeverOnceRated) {
    // Six minutes are 360000 ms, exactly 22500 frames, so the counter lands on the limit without
    // rounding past it.
    Run(ReviewMgr::kPlayBeforeAskingMs);  // exactly six minutes is not more than six
    MsgSender::SendInt(MsgID::OpenGoodWnd, 0);
    // These frames show that no window opens, and also carry the played time over six minutes, so
    // the same request succeeds next.
    Run(400);
    EXPECT_FALSE(Showing("GoodWnd"));
    MsgSender::SendInt(MsgID::OpenGoodWnd, 0);
    Run(400);
    EXPECT_TRUE(Showing("GoodWnd"));

    review->Window()->CloseNow();
    MsgSender::SendNil(MsgID::SendGood);
    // The answer is true from the moment of rating on; before it, it is false.
    EXPECT_TRUE(CanReview());
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_NE(opened[0].find("play.google.com/store/apps/details?id="), std::string::npos);
    const int64_t played = review->PlayedMs();
    Run(1000);
    EXPECT_EQ(review->PlayedMs(), played);  // the counter stops once rated
    MsgSender::SendInt(MsgID::OpenGoodWnd, 0);
    Run(400);
    EXPECT_FALSE(Showing("GoodWnd"));

    PlayerPrefsMgr::FlushNow();
    StartManagers();  // the next run
    EXPECT_TRUE(CanReview());
    Run(ReviewMgr::kPlayBeforeAskingMs + 1000);
    // The new manager reads the saved rating and does not count at all, even over more than six
    // minutes.
    EXPECT_EQ(review->PlayedMs(), 0);
    MsgSender::SendInt(MsgID::OpenGoodWnd, 0);
    Run(400);
    EXPECT_FALSE(Showing("GoodWnd"));
    // The value decides: 0 is the game asking by itself, held back by play time and rating, while
    // 1 skips both checks.
    MsgSender::SendInt(MsgID::OpenGoodWnd, 1);  // asked outright, it opens
    Run(400);
    EXPECT_TRUE(Showing("GoodWnd"));
}

TEST_F(ReviewShareTest, TheRatingButtonGoesToTheStoreAndCloses) {
    EXPECT_FALSE(CanReview());
    MsgSender::SendInt(MsgID::OpenGoodWnd, 1);
    Run(400);
    ASSERT_TRUE(Showing("GoodWnd"));
    gui::GComponent* view = review->Window()->GetView();
    EXPECT_EQ(view->GetChild("_DescLab")->text(), "If you enjoy our game,\nplease give us a good rating!");
    Screenshot shot;
    shot.Take("good_wnd_en");
    TapCentre(view->GetChild("_GoodBtn"));
    Run(400);
    EXPECT_FALSE(Showing("GoodWnd"));
    EXPECT_TRUE(CanReview());
    // One tap does three things: it opens the store once, marks the game as rated and closes the
    // window.
    EXPECT_EQ(opened.size(), 1u);

    // Changed while the window is closed, so the next opening shows the new language. This part
    // only takes a picture and asserts nothing.
    LanguageMgr::SetLanguage("Arabic");
    MsgSender::SendInt(MsgID::OpenGoodWnd, 1);
    Run(400);
    shot.Take("good_wnd_ar");
}

TEST_F(ReviewShareTest, SharingAndFollowingCountTheirTaskWhateverTheHostDoes) {
    MsgSender::SendNil(MsgID::OpenShareFriend);
    Run(400);
    ASSERT_TRUE(Showing("ShareFriendWnd"));
    Screenshot shot;
    shot.Take("share_friend_en");
    TapCentre(share->Window()->GetView()->GetChild("_ShareBtn"));
    Run(400);
    EXPECT_FALSE(Showing("ShareFriendWnd"));
    // The desktop host shares by putting the localized text on the clipboard.
    EXPECT_EQ(host_->clipboardText(), Localize("据说IQ 130的才能可以达到这个水平！"));
    EXPECT_EQ(tasks, (std::vector<std::pair<int, int>>{{int(TaskType::Daily_Share), 1}}));

    MsgSender::SendNil(MsgID::OnYoutube);
    // This is the first address opened in the test, so sharing itself launched nothing.
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], std::string("https://www.youtube.com/channel/") + ShareMgr::kDefaultChannel);
    // A channel setting that is no channel id opens nothing, and the follow still counts.
    PlayerPrefsMgr::SetString(ShareMgr::kChannelKey, "x\" & rm -rf ~");
    MsgSender::SendNil(MsgID::OnYoutube);
    // The quote, '&' and blanks keep the setting from being a channel id, so the count of opened
    // addresses stays at one while the task is recorded again.
    EXPECT_EQ(opened.size(), 1u);
    EXPECT_EQ(tasks, (std::vector<std::pair<int, int>>{{int(TaskType::Daily_Share), 1},
                                                       {int(TaskType::Youtube), 1},
                                                       {int(TaskType::Youtube), 1}}));
    // Both follows are logged, including the one that opened nothing; sharing adds no event here.
    EXPECT_EQ(events,
              (std::vector<std::string>{"youtube=任务点击跳转YOUTUBE", "youtube=任务点击跳转YOUTUBE"}));

    LanguageMgr::SetLanguage("Arabic");
    MsgSender::SendNil(MsgID::OpenShareFriend);
    Run(400);
    shot.Take("share_friend_ar");
}

}  // namespace
}  // namespace game::test
