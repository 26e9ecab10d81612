// The effect catalogue: each effect starts where it is told, plays, and returns to its pool or
// queue after its lifetime; the assets it names exist and are distinct.
#include <fstream>
#include <set>
#include <sstream>

#include "effects/Effects.h"
#include "effects/RootParticle.h"
#include "ui/widgets/Screenshot.h"
#include "ui/widgets/TextUtil.h"
#include "ui/widgets/WidgetFixture.h"

namespace game::test {
namespace {

// Plays the effects on the test's own clock and checks where they appear, how long they last and
// where they go afterwards. Most return to the object pool of their type, while flares go back to
// a queue kept for each dice face. Pools and queues can already hold instances when a test begins,
// so the tests measure the counts first and compare against them. The last two tests check the
// particle assets themselves and the pixels drawn in the middle of each effect.
class EffectsTest : public WidgetTest {
  protected:
    // A type that has no pool yet counts as 0, the same as a pool with nothing idle.
    static size_t Idle(std::type_index type) {
        TypePool* pool = ObjectPool::FindPool(type);
        return pool ? pool->IdleCount() : 0;
    }
    // Unlike the idle count, this one does not change when an instance is reused, so a steady
    // value across a spawn shows that nothing new was made.
    static size_t Owned(std::type_index type) {
        TypePool* pool = ObjectPool::FindPool(type);
        return pool ? pool->OwnedCount() : 0;
    }
};

TEST_F(EffectsTest, FlaresOfOneFaceReuseTheirQueueNotThePool) {
    const int queued = FlareColor::QueuedFor(3);
    // Drain the face's queue first, so the two flares below are the ones that come back.
    std::vector<FlareColor*> drained;
    for (int i = 0; i < queued; ++i) drained.push_back(FlareColor::Spawn(0, 0, 3));
    // Just past the flares' 4 seconds, so every drained flare is back in the queue and the count
    // matches the one taken at the start.
    RunUi(4100);
    ASSERT_EQ(FlareColor::QueuedFor(3), queued);
    for (int i = 0; i < queued; ++i) FlareColor::Spawn(0, 0, 3);  // take them out again

    FlareColor* first = FlareColor::Spawn(100, -200, 3);
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->active());
    EXPECT_EQ(first->particle()->path(), "Effect/Dice/Color3");
    gui::GGraph* g = first->particle()->graph();
    ASSERT_NE(g, nullptr);
    EXPECT_FLOAT_EQ(g->x(), 100);  // (x, -y) of the root's transform is the UI point
    EXPECT_FLOAT_EQ(g->y(), 200);
    EXPECT_FLOAT_EQ(g->scaleX(), 2);
    RunUi(1008);
    FlareColor* second = FlareColor::Spawn(300, -200, 3);
    // Only about one second has passed, so the first flare is still playing and cannot be handed
    // out again.
    EXPECT_NE(second, first);
    const size_t owned = Owned(typeid(FlareColor));
    // 1008 + 3100 = 4108 ms for the first flare, but only 3100 ms for the second.
    RunUi(3100);  // the first one's 4 s are over, the second still plays
    EXPECT_FALSE(first->active());
    EXPECT_TRUE(second->active());
    FlareColor* third = FlareColor::Spawn(500, -200, 3);
    EXPECT_EQ(third, first);
    EXPECT_EQ(Owned(typeid(FlareColor)), owned);
    EXPECT_EQ(Idle(typeid(FlareColor)), 0u);  // never returned to the object pool

    // Faces run from 1 to 7; the values just outside on both sides give no effect.
    EXPECT_EQ(FlareColor::Spawn(0, 0, 8), nullptr);
    EXPECT_EQ(FlareColor::Spawn(0, 0, 0), nullptr);
}

TEST_F(EffectsTest, RocketTurnsForAColumnAndBangsAfterNineTenthsOfASecondEitherWay) {
    for (bool horizontal : {true, false}) {
        // Cleared on each pass, so the bang counted below belongs to this rocket and not to the
        // previous one.
        probe.sounds.clear();
        const size_t idle = Idle(typeid(RocketEffect));
        RocketEffect* rocket = RocketEffect::Spawn({360, 640}, horizontal);
        gui::GComponent* view = rocket->View();
        ASSERT_NE(view, nullptr);
        EXPECT_TRUE(view->visible());
        // A column uses the same view as a row, turned by 90 degrees.
        EXPECT_FLOAT_EQ(view->rotation(), horizontal ? 0 : 90);
        EXPECT_FLOAT_EQ(view->x(), 360);
        auto* image = view->GetChildAs<gui::GGraph>("image");
        ASSERT_NE(image, nullptr);
        ASSERT_NE(image->effect(), nullptr);
        EXPECT_FLOAT_EQ(image->effectScale(), RocketEffect::AssetScale);
        EXPECT_TRUE(image->effect()->active());
        EXPECT_TRUE(view->GetChildAs<gui::GComponent>("t1")->GetTransition("tran")->playing());
        EXPECT_TRUE(view->GetChildAs<gui::GComponent>("t2")->GetTransition("tran")->playing());
        // The two runs bracket the 0.9 second mark: silent at 880 ms, one bang by 912 ms.
        RunUi(880);
        EXPECT_EQ(probe.Sounds("骰子-火箭炸"), 0);
        RunUi(32);
        EXPECT_EQ(probe.Sounds("骰子-火箭炸"), 1);
        RunUi(3100);
        EXPECT_TRUE(rocket->IsPooled());
        EXPECT_FALSE(view->visible());
        // With an empty pool the rocket is newly made and adds one idle instance when it returns.
        // Otherwise an idle one was borrowed and the count ends where it began: 0 becomes 1 on a
        // first pass, and 1 stays 1 on the next.
        EXPECT_EQ(Idle(typeid(RocketEffect)), idle + (idle == 0 ? 1 : 0));
    }
}

TEST_F(EffectsTest, EachPooledEffectGoesBackAfterItsLifetime) {
    struct Case {
        const char* name;
        std::type_index type;
        float lifetimeSec;
        // The common pointer type lets one loop handle effects whose Spawn functions return
        // different classes and take different arguments.
        std::function<IPoolable*()> spawn;
    };
    const Case cases[] = {
        {"Victory_Left", typeid(Victory_Left), Victory_Left::LifetimeSec,
         [] { return Victory_Left::Spawn(0, -500, 1, 1); }},
        {"Victory_Right", typeid(Victory_Right), Victory_Right::LifetimeSec,
         [] { return Victory_Right::Spawn(720, -500, 1, 1); }},
        {"UIStar", typeid(UIStar), UIStar::LifetimeSec,
         [] {
             return UIStar::Spawn({200, 300});
         }},
        {"DiceBoomEffectLight", typeid(DiceBoomEffectLight), DiceBoomEffectLight::LifetimeSec,
         [] {
             return DiceBoomEffectLight::Spawn({360, 640});
         }},
        {"RocketEffect", typeid(RocketEffect), RocketEffect::LifetimeSec,
         [] {
             return RocketEffect::Spawn({360, 640}, true);
         }},
    };
    for (const auto& c : cases) {
        IPoolable* first = c.spawn();
        // Counted after the spawn, so the playing instance is already left out and its return must
        // add exactly one.
        const size_t idleWhilePlaying = Idle(c.type);
        // Checks 100 ms before the end of the lifetime and, after the next 200 ms, 100 ms past it.
        RunUi(static_cast<int>(c.lifetimeSec * 1000) - 100);
        EXPECT_FALSE(first->IsPooled()) << c.name;
        RunUi(200);
        EXPECT_TRUE(first->IsPooled()) << c.name;
        EXPECT_EQ(Idle(c.type), idleWhilePlaying + 1) << c.name;
        // The next start takes an idle instance instead of making one.
        const size_t owned = Owned(c.type);
        c.spawn();
        EXPECT_EQ(Owned(c.type), owned) << c.name;
        // Lets the second instance finish too, so it is not still playing when the next case
        // starts.
        RunUi(static_cast<int>(c.lifetimeSec * 1000) + 100);
    }
}

TEST_F(EffectsTest, StarAndVictoryStandWhereTheRootTransformPutsThem) {
    // The star takes a UI point as it is, whereas the victory effect below takes root coordinates,
    // where -500 becomes 500 on screen.
    UIStar* star = UIStar::Spawn({200, 300});
    gui::GGraph* g = star->particle()->graph();
    ASSERT_NE(g, nullptr);
    EXPECT_FLOAT_EQ(g->x(), 200);
    EXPECT_FLOAT_EQ(g->y(), 300);
    EXPECT_FLOAT_EQ(g->scaleX(), 100);
    EXPECT_TRUE(star->active());

    Victory_Right* right = Victory_Right::Spawn(720, -500, 1.5f, 1);
    gui::GGraph* v = right->particle()->graph();
    ASSERT_NE(v, nullptr);
    EXPECT_FLOAT_EQ(v->x(), 720);
    EXPECT_FLOAT_EQ(v->y(), 500);
    // The two axes scale separately: 1.5 across and 1 down must not be mixed up or merged.
    EXPECT_FLOAT_EQ(v->scaleX(), 1.5f);
    EXPECT_FLOAT_EQ(v->scaleY(), 1);
}

TEST_F(EffectsTest, BombRaysLeaveFirstThenTheLight) {
    DiceBoomEffectLight* boom = DiceBoomEffectLight::Spawn({360, 640});
    gui::GComponent* view = boom->View();
    ASSERT_NE(view, nullptr);
    gui::GObject* rot = view->GetChild("rot");
    ASSERT_NE(rot, nullptr);
    EXPECT_EQ(rot->renderLayer(), AppParam::_CoinTopLayer);
    EXPECT_TRUE(view->visible());
    EXPECT_TRUE(rot->visible());
    EXPECT_TRUE(boom->EffectActive());
    // The rays are still there at 1760 ms and gone at 1824 ms, while the view stays. By 2324 ms
    // the light has ended as well and the effect is back in its pool.
    RunUi(1760);
    EXPECT_TRUE(rot->visible());
    RunUi(64);
    EXPECT_FALSE(rot->visible());
    EXPECT_TRUE(view->visible());
    RunUi(500);
    EXPECT_FALSE(view->visible());
    EXPECT_FALSE(boom->EffectActive());
    EXPECT_TRUE(boom->IsPooled());
}

TEST_F(EffectsTest, EveryNamedAssetLoadsAndNoTwoAreTheSame) {
    std::vector<std::string> paths{"Effect/Block",
                                   "Box/star_tx",
                                   "Effect/flareStar",
                                   "Effect/Victory_Left",
                                   "Effect/Victory_Right",
                                   "Effect/StartPointStarParticle",
                                   "Effect/Dice_Boom_Effect_Light",
                                   "Smoky/RocketDice"};
    for (int i = 1; i <= 20; ++i) paths.push_back("Effect/HexaBlock/HexaBlock" + std::to_string(i));
    for (int i = 1; i <= 7; ++i) paths.push_back("Effect/Dice/Color" + std::to_string(i));
    // Holds the full text of each asset file. Two identical files would collapse into one entry,
    // so the set must end as large as the path list: 8 + 20 + 7 = 35.
    std::set<std::string> texts;
    for (const auto& path : paths) {
        gui::ParticleEmitter* e = gui::ParticleSystem::Instance().Create(path);
        ASSERT_NE(e, nullptr) << path;
        EXPECT_GT(e->definition().Capacity(), 0) << path;
        auto file = platform::Resources::Find(path, {".json"});
        ASSERT_TRUE(file.has_value()) << path;
        std::ifstream in(*file);
        std::stringstream text;
        text << in.rdbuf();
        texts.insert(text.str());
        // Each emitter is created only to be inspected, so it is given back before the next path.
        gui::ParticleSystem::Instance().Release(e);
    }
    EXPECT_EQ(texts.size(), paths.size());
}

// Each effect mid-play, drawn over the game's background: something visible where it plays.
TEST_F(EffectsTest, EffectsMidPlayDrawOverTheBackground) {
    Screenshot shot;
    const gui::Color cream{0xFF, 0xF4, 0xE6, 255};
    struct Case {
        const char* name;
        std::function<void()> spawn;
        int atMs;
        int x0, y0, x1, y1;
    };
    // Declared outside the cases because the bursts must outlive the spawn function; owned inside
    // it, they would be destroyed before the clock runs and the picture is taken.
    std::vector<std::unique_ptr<RootParticle>> bursts;
    const Case cases[] = {
        {"fx_hexablock_merges",
         [&] {
             // Shown by the hexa mode at scale 4 of the root's transform, one per block colour.
             for (int i = 0; i < 20; ++i) {
                 // Asset names count from 1, the loop from 0. The bursts form a grid of four
                 // columns and five rows: the last, i = 19, stands at x = 90 + 3 * 180 = 630 and y
                 // = 130 + 4 * 250 = 1130 on screen.
                 bursts.push_back(
                     std::make_unique<RootParticle>("Effect/HexaBlock/HexaBlock" + std::to_string(i + 1)));
                 bursts.back()->Start(90 + i % 4 * 180.0f, -(130 + i / 4 * 250.0f), 4, 4);
             }
         },
         200, 0, 0, 720, 1280},
        {"fx_rocket_row",
         [] {
             RocketEffect::Spawn({360, 640}, true);
         },
         350, 0, 560, 720, 720},
        {"fx_rocket_column",
         [] {
             RocketEffect::Spawn({360, 640}, false);
         },
         350, 280, 0, 440, 1280},
        {"fx_flare_faces",
         [] {
             // Three faces to a row: face 7 begins the third row, at x = 120 and y = 260 + 2 * 330
             // = 920 on screen.
             for (int f = 1; f <= 7; ++f)
                 FlareColor::Spawn(120 + (f - 1) % 3 * 240, -(260 + (f - 1) / 3 * 330.0f), f);
         },
         250, 0, 100, 720, 1100},
        {"fx_victory", [] { TextUtil::PlayLevelUpCelebration(); }, 900, 0, 0, 720, 1280},
        {"fx_uistar",
         [] {
             UIStar::Spawn({360, 640});
         },
         300, 260, 540, 460, 740},
        {"fx_boom_light",
         [] {
             DiceBoomEffectLight::Spawn({360, 640});
         },
         300, 160, 440, 560, 840},
    };
    for (const auto& c : cases) {
        // Each case starts from a reset UI with a new backdrop, so leftovers of the previous
        // effect do not count as drawn pixels.
        ResetUi();
        AddBackdrop();
        c.spawn();
        RunUi(c.atMs);
        shot.Take(c.name);
        // Counts pixels in the case's rectangle that differ from cream. The rectangle follows the
        // effect's shape, a wide strip for the rocket's row and a tall one for its column, so an
        // effect drawn elsewhere does not pass.
        EXPECT_GT(shot.Differing(c.x0, c.y0, c.x1, c.y1, cream), 2000) << c.name;
    }
}

}  // namespace
}  // namespace game::test
