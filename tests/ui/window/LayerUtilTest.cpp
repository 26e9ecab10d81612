// Render layers of subtrees, the shuffled index list and the glow effect slots.
#include <algorithm>

#include "WindowFixture.h"

namespace game::test {
namespace {

// The tree is three levels deep, with a leaf below mid and a sibling beside it, so stopping at the
// direct children would fail. The root itself must change as well.
TEST(LayerUtilTest, SetLayerReachesEveryDescendant) {
    gui::GComponent root;
    auto* mid = root.Add(std::make_unique<gui::GComponent>());
    auto* leaf = mid->Add(std::make_unique<gui::GGraph>());
    auto* sibling = root.Add(std::make_unique<gui::GGraph>());
    LayerUtil::SetLayer(&root, AppParam::_CoinTopLayer);
    for (gui::GObject* o : std::initializer_list<gui::GObject*>{&root, mid, leaf, sibling})
        EXPECT_EQ(o->renderLayer(), AppParam::_CoinTopLayer);
    LayerUtil::SetLayer(nullptr, 3);  // nothing to do
}

TEST(LayerUtilTest, ShuffledIndicesIsAPermutationInASharedList) {
    // A fixed seed makes the draws, and so the counts below, the same on each run.
    platform::Random::Seed(7);
    // The reference is kept for the address check at the end. The numbers are copied, since later
    // calls overwrite this list.
    const std::vector<int>& first = LayerUtil::ShuffledIndices(10);
    std::vector<int> copy = first;
    std::vector<int> sorted = copy;
    std::sort(sorted.begin(), sorted.end());
    for (int i = 0; i < 10; ++i) EXPECT_EQ(sorted[i], i);
    // Over many draws every number lands in every place: the order is really random.
    std::vector<std::vector<int>> seen(5, std::vector<int>(5, 0));
    // With 5 numbers in 5 places, 500 rounds give about 100 hits per pair of place and number. The
    // limit of 50 is half of that, far below normal scatter.
    for (int round = 0; round < 500; ++round) {
        const std::vector<int>& order = LayerUtil::ShuffledIndices(5);
        ASSERT_EQ(order.size(), 5u);
        for (int place = 0; place < 5; ++place) ++seen[place][order[place]];
    }
    for (const auto& place : seen)
        for (int count : place) EXPECT_GT(count, 50);
    // The next call reuses the same list.
    const std::vector<int>& again = LayerUtil::ShuffledIndices(3);
    // The same address means that a caller who needs an order beyond the next call must copy it.
    EXPECT_EQ(&again, &first);
    EXPECT_EQ(again.size(), 3u);
    EXPECT_TRUE(LayerUtil::ShuffledIndices(0).empty());
}

TEST(UiEffectSlotsTest, BlockEffectsNeedBothPlaceholdersAndStarGoesInTheGraph) {
    gui::GComponent withSlots;
    auto* slot1 = withSlots.Add(std::make_unique<gui::GGraph>());
    slot1->SetName("imgEffect1");
    auto* slot2 = withSlots.Add(std::make_unique<gui::GGraph>());
    slot2->SetName("imgEffect2");
    UiEffectSlots::AddBlockEffects(&withSlots);
    EXPECT_NE(slot1->effect(), nullptr);
    EXPECT_NE(slot2->effect(), nullptr);

    // Only the second placeholder exists here. It must stay empty, so one slot alone never gets
    // half of the pair.
    gui::GComponent without;
    auto* other = without.Add(std::make_unique<gui::GGraph>());
    other->SetName("imgEffect2");
    UiEffectSlots::AddBlockEffects(&without);
    EXPECT_EQ(other->effect(), nullptr) << "no imgEffect1: no effects";
    UiEffectSlots::AddBlockEffects(nullptr);

    gui::GGraph star;
    UiEffectSlots::AddStarEffect(&star);
    EXPECT_NE(star.effect(), nullptr);
    EXPECT_FLOAT_EQ(star.effectScale(), 1.0f);
}

}  // namespace
}  // namespace game::test
