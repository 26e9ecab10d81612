/*
 * Gives each rules test a clean board, a repeatable random sequence and a log of the messages
 * sent. A test lays out blocks, places a piece and then moves the queued steps forward, after
 * which it reads the board, the settings or the log. The board, generator, schedule and run state
 * are static and outlive the fixture object, so they are reset both before and after a test.
 */
#pragma once
// The hexa rules without a screen: a bus with a record of every send, the real tables, a scratch
// settings store, and delayed steps on a virtual timeline the test advances. A probe stands in for
// the manager's bomb handler.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <vector>

#include "hexa/Hexa.h"
#include "ui/UiTestFixture.h"

namespace game::test {

// A copy of what a message carried, usable after the message itself is gone. Both values stay
// empty for messages that are neither MsgInt nor MsgInt2.
struct HexaSent {
    MsgID id;
    std::optional<int> value;
    std::optional<int> value2;
};

class BombProbe : public MessageReceiver, public IManager {
  public:
    void InitMgr() override {
        // The message value is the key of the cell where the bomb was placed.
        RegisterHandler<MsgInt>(MsgID::HexaBoom, [](MsgInt& m) {
            HexaBoard::Boom(m.Value);
            return MsgRstInt::Done();
        });
    }
};

class HexaRulesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        platform::Log::SetQuiet(true);
        prefs_.Open("hexa");
        // A fixed seed makes the random pieces the same in each run, so the share checks can't
        // fail by chance now and then.
        platform::Random::Seed(7);
        // Set before the managers start, so their sends are logged as well.
        MessageBus::SetTracer([this](const IMessage& m) {
            HexaSent s{m.GetId(), std::nullopt, std::nullopt};
            if (auto* i = dynamic_cast<const MsgInt*>(&m)) s.value = i->Value;
            if (auto* i2 = dynamic_cast<const MsgInt2*>(&m)) s.value = i2->Value1, s.value2 = i2->Value2;
            sent.push_back(s);
        });
        tables.InitMgr();
        probe.InitMgr();
        // From here on delayed steps wait until a test calls Advance or Drain.
        HexaSchedule::SetQueued(true);
        HexaSchedule::Clear();
        HexaBoard::ClearAll();
        HexaBoard::ComboCount = 0;
        HexaBoard::PlacedKeyA = HexaBoard::PlacedKeyB = 0;
        BlockGenerator::ResetForTests();
        HexaRunState::RunCount = 1;
        HexaRunState::GamesOver = 0;
    }
    void TearDown() override {
        HexaSchedule::Clear();
        HexaSchedule::SetQueued(false);
        HexaBoard::ClearAll();
        BlockGenerator::ResetForTests();
        // The tracer holds a pointer to this fixture and must go before the fixture is destroyed.
        MessageBus::SetTracer(nullptr);
        prefs_.Close();
    }

    // Board as key -> number (kind NONE).
    static void Lay(const std::map<int, int>& cells) {
        for (auto [key, num] : cells) HexaBoard::AddBlock(num, key, BlockKind::NONE);
    }
    static std::map<int, int> Board() {
        std::map<int, int> out;
        for (int key = 1; key <= HexaBoard::kCells; ++key)
            if (UIGrid* g = HexaBoard::TryGetBlock(key)) out[key] = g->Num;
        return out;
    }
    // Pieces come from a pool and may still hold values from their last use, so each field is set,
    // even those a single does not need.
    static BlockData* Single(int num, BlockKind kind = BlockKind::NONE) {
        BlockData* p = BlockData::Take();
        p->IsSingle = true;
        p->NumA = num;
        p->NumB = 0;
        p->Kind = kind;
        p->Rotation = BlockRotation::NONE;
        return p;
    }
    static BlockData* Pair(int a, int b, BlockRotation r) {
        BlockData* p = BlockData::Take();
        p->IsSingle = false;
        p->NumA = a;
        p->NumB = b;
        p->Kind = BlockKind::NONE;
        p->Rotation = r;
        return p;
    }
    // Places the piece and runs the whole chain as the play screen would (the search 0.1 s later).
    void PlaceAndSettle(BlockData* piece, int keyA, int keyB = 0) {
        // A failed assert leaves only this helper, not the calling test, which carries on with the
        // board as it is.
        ASSERT_TRUE(HexaBoard::PlacePiece(*piece, keyA, keyB));
        ObjectPool::Recycle(piece);
        HexaSchedule::After(0.1f, [] { HexaBoard::CheckLoop(); });
        HexaSchedule::Drain();
    }
    std::vector<int> ValuesOf(MsgID id) const {
        std::vector<int> out;
        for (const HexaSent& s : sent)
            if (s.id == id && s.value) out.push_back(*s.value);
        return out;
    }
    int Count(MsgID id) const {
        int n = 0;
        for (const HexaSent& s : sent) n += s.id == id;
        return n;
    }

    // Declared first and therefore destroyed last, after the managers that register with it.
    MessageBus bus;
    TableStatusMgr tables;
    BombProbe probe;
    std::vector<HexaSent> sent;

  private:
    ScratchPrefs prefs_;
};

}  // namespace game::test
