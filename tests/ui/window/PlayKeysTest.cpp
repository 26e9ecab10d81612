// The play keys reach a play screen only while it is the top window that takes input; pause goes
// out as the bus's Pause for the modes to answer.
#include "WindowFixture.h"

namespace game::test {
namespace {

void Key(platform::InputEvent::Kind kind) {
    gui::Automation::HandleInput({kind});
}

TEST_F(WindowTest, PlayKeysActOnlyForTheTopWindowWhileBound) {
    SentMessages sent;
    int rotations = 0;
    TestWindow& board = Make("Bare");
    board.Open();
    PlayKeys::Binding keys = PlayKeys::Bind(board, [&rotations] { ++rotations; });

    Key(platform::InputEvent::Kind::Rotate);
    Key(platform::InputEvent::Kind::Pause);
    EXPECT_EQ(rotations, 1);
    EXPECT_EQ(sent.Count(MsgID::Pause), 1);

    // A window above the board (its pause window, a result) takes the keys away.
    TestWindow& above = Make("Plain");
    above.Open();
    Key(platform::InputEvent::Kind::Rotate);
    Key(platform::InputEvent::Kind::Pause);
    EXPECT_EQ(rotations, 1);
    EXPECT_EQ(sent.Count(MsgID::Pause), 1);
    above.CloseNow();

    Key(platform::InputEvent::Kind::Rotate);
    EXPECT_EQ(rotations, 2);

    // Unbound (the screen closed), or a fresh binding replacing the old one: no second call.
    keys = PlayKeys::Bind(board, [&rotations] { rotations += 10; });
    Key(platform::InputEvent::Kind::Rotate);
    EXPECT_EQ(rotations, 12);
    keys.Remove();
    Key(platform::InputEvent::Kind::Rotate);
    Key(platform::InputEvent::Kind::Pause);
    EXPECT_EQ(rotations, 12);
    EXPECT_EQ(sent.Count(MsgID::Pause), 1);
}

TEST_F(WindowTest, PauseKeyWithoutRotationStillPausesAndAHiddenScreenIgnoresBoth) {
    SentMessages sent;
    TestWindow& board = Make("Bare");
    board.Open();
    PlayKeys::Binding keys = PlayKeys::Bind(board, nullptr);
    Key(platform::InputEvent::Kind::Rotate);
    Key(platform::InputEvent::Kind::Pause);
    EXPECT_EQ(sent.Count(MsgID::Pause), 1);
    board.Hide();
    Key(platform::InputEvent::Kind::Pause);
    EXPECT_EQ(sent.Count(MsgID::Pause), 1);
}

}  // namespace
}  // namespace game::test
