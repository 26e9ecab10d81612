#pragma once
// A dice board without a screen: a scratch settings store, an empty board, virtual time for the
// merge chain's delayed steps, and a bus receiver that records what the rules send.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "../ui/UiTestFixture.h"
#include "dice/Dice.h"

namespace game::test {

class BusLog : public MessageReceiver {
  public:
    void Listen(std::initializer_list<MsgID> ids) {
        for (MsgID id : ids)
            RegisterHandler(id, [this, id](IMessage& m) -> IMessageResult* {
                sent.push_back(id);
                if (auto* s = dynamic_cast<MsgString*>(&m)) sounds.push_back(s->Text);
                if (auto* cb = dynamic_cast<MsgInt2Cb*>(&m)) callbacks[id] = cb->Cb;
                return nullptr;
            });
    }
    int Count(MsgID id) const {
        int n = 0;
        for (MsgID s : sent) n += s == id;
        return n;
    }
    std::vector<MsgID> sent;
    std::vector<std::string> sounds;
    std::map<MsgID, MsgCallback> callbacks;
};

class DiceTest : public ::testing::Test {
  protected:
    void SetUp() override {
        prefs_.Open("dice");
        ResetUi();
        messageBus_ = std::make_unique<MessageBus>();
        bus_ = std::make_unique<BusLog>();
        ClearBoard();
        DiceRunState::ResetForTests();
        DiceGenerator::Reset();
        DiceGenerator::Release();
        DiceMergePreview::Clear();
        DiceMerge::Chain = 0;
        DiceMerge::PendingSteps = 0;
        platform::KeyValueStore::Instance().SetInt("_IsGuideA", 1);
        DiceRunState::Playing = true;
        bus_->Listen({MsgID::PlayClipSound, MsgID::DiceOpenNullStep, MsgID::DiceOpenContinue,
                      MsgID::DiceOpenResultWnd, MsgID::OpenDailyResultWnd, MsgID::DiceOpenNewScoreWnd,
                      MsgID::DiceRefresh, MsgID::DiceFreeShuffle});
    }
    void TearDown() override {
        gui::Timers::inst().Clear();
        ClearBoard();
        DiceGenerator::Release();
        bus_.reset();
        messageBus_.reset();
        prefs_.Close();
    }
    static void ClearBoard() {
        std::vector<UIDiceGrid*> dice;
        DiceBoard::ForEach([&](UIDiceGrid& d) { dice.push_back(&d); });
        DiceBoard::ClearMap();
        for (UIDiceGrid* d : dice) d->Recycle();
    }
    // Lays dice without scoring: {key, face} pairs.
    static void Lay(std::initializer_list<std::pair<int, int>> dice, SUPER_DICE mark = SUPER_DICE::NONE) {
        for (auto [key, face] : dice) {
            UIDiceGrid* d = UIDiceGrid::Take();
            DiceBoard::Add(key, d);
            d->Setup(key, face, mark);
        }
    }
    static std::map<int, int> Board() {
        std::map<int, int> out;
        DiceBoard::ForEach([&](UIDiceGrid& d) { out[d._Key] = d._ID; });
        return out;
    }
    // Runs the delayed steps for `sec` seconds of virtual time.
    static void Run(float sec) {
        for (float t = 0; t < sec; t += 0.016f) {
            Tick(0.016);
            gui::Timers::inst().Update(0.016f);
        }
    }
    // Engine time moves on, so the newest die is the one set up last.
    static void Tick(double sec) {
        static double now = 0;
        now += sec;
        platform::Time::BeginFrame(now, now);
    }
    // Drops the current piece as the play screen does after the drop animation.
    static void Drop(int a, int b = -1) {
        DiceMergePreview::Clear();
        Tick(1);
        DiceBoard::Place(a, b);
    }
    static void Deal(bool single, int a, int b = 0) {
        DiceGenerator::Release();
        DiceGenerator::Current().Set(single, a, b);
    }

    ScratchPrefs prefs_;
    std::unique_ptr<MessageBus> messageBus_;
    std::unique_ptr<BusLog> bus_;
};

}  // namespace game::test
