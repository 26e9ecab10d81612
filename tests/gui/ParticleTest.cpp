/*
 * Checks particle effects read from JSON: how definitions are parsed, how an emitter spawns and
 * ages its particles, and how emitters are pooled. An emitter is created by path, started with
 * Play, moved on by explicit Update steps and handed back with Release, so time is driven by the
 * tests and not by a clock. The particle system, the resource directory and the random generator
 * are shared by the whole program. The fixture therefore swaps in its own folder and seed, while
 * the last test uses the shipped effects.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "RenderTestCanvas.h"
#include "gui/particles/ParticleSystem.h"
#include "platform/Paths.h"
#include "platform/Random.h"

namespace gui {
namespace {

namespace fs = std::filesystem;
using test::LogCapture;

// The process id in the folder name keeps test programs running at the same time from writing over
// each other's files.
class ParticleTest : public ::testing::Test {
  protected:
    void SetUp() override {
        oldRes_ = platform::Paths::ResDir();
        dir_ = fs::temp_directory_path() / ("mergeduo-fx-" + std::to_string(::getpid()));
        fs::create_directories(dir_ / "Fx");
        // Emission ends at 0.5 s while each particle lives exactly 1 s, so the test can tell an
        // emitter that has finished spawning from one that is done.
        Write("Fx/burst", R"({"bursts":[{"time":0,"count":20}],"duration":0.5,"life":[1,1],"speed":100})");
        Write("Fx/fountain", R"({"rate":50,"duration":1,"loop":true,"life":[0.4,0.4],"speed":[10,20]})");
        Write("Fx/bad", R"({"shape":"triangle"})");
        Write("Fx/notjson", "{oops");
        platform::Paths::SetResDir(dir_);
        platform::Random::Seed(7);
        // Follows the change of directory here and in TearDown, so that effects or failures
        // remembered for one folder do not carry over to the other.
        ParticleSystem::Instance().Reload();
    }
    void TearDown() override {
        platform::Paths::SetResDir(oldRes_);
        ParticleSystem::Instance().Reload();
        fs::remove_all(dir_);
    }
    // Adds the extension, so a test names a file with the same path it later gives to Create.
    void Write(const std::string& path, const std::string& text) {
        std::ofstream(dir_ / (path + ".json")) << text;
    }
    fs::path dir_, oldRes_;
};

TEST_F(ParticleTest, BurstSpawnsItsCountAndTheyDieAfterTheirLifetime) {
    ParticleSystem& ps = ParticleSystem::Instance();
    ParticleEmitter* e = ps.Create("Fx/burst");
    ASSERT_NE(e, nullptr);
    EXPECT_FALSE(e->active());
    e->Play();
    e->Update(1.0f / 60);
    EXPECT_EQ(e->aliveParticles(), 20);
    for (int i = 0; i < 50; ++i) e->Update(1.0f / 60);  // 0.85 s
    EXPECT_EQ(e->aliveParticles(), 20);
    EXPECT_TRUE(e->active());
    // 1 + 50 + 12 = 63 steps make 1.05 s. The margin past 1 s keeps rounding in the summed steps
    // from deciding the result.
    for (int i = 0; i < 12; ++i) e->Update(1.0f / 60);  // past 1 s
    EXPECT_EQ(e->aliveParticles(), 0);
    EXPECT_FALSE(e->active());
    ps.Release(e);
}

TEST_F(ParticleTest, LoopingRateEmitterReachesASteadyStateWithinItsCapacity) {
    ParticleEmitter* e = ParticleSystem::Instance().Create("Fx/fountain");
    ASSERT_NE(e, nullptr);
    e->Play();
    int most = 0;
    // Ten seconds, so the one-second effect loops many times and a gap or a pile-up at the seam
    // would show.
    for (int i = 0; i < 600; ++i) {
        e->Update(1.0f / 60);
        most = std::max(most, e->aliveParticles());
    }
    // 50 per second living 0.4 s: about 20 alive, never more than the array holds.
    EXPECT_NEAR(e->aliveParticles(), 20, 2);
    EXPECT_LE(most, e->definition().Capacity());
    EXPECT_TRUE(e->active());
    e->Stop();
    EXPECT_TRUE(e->active());  // emission stopped, particles still fading out
    // Half a second outlasts the 0.4 s life of a particle spawned just before Stop.
    for (int i = 0; i < 30; ++i) e->Update(1.0f / 60);
    EXPECT_FALSE(e->active());
    ParticleSystem::Instance().Release(e);
}

TEST_F(ParticleTest, ReleasedEmittersAreReusedPerPath) {
    ParticleSystem& ps = ParticleSystem::Instance();
    // The system is shared with other tests, so counts are compared with this starting value and
    // not with zero.
    int live = ps.liveEmitters();
    ParticleEmitter* a = ps.Create("Fx/burst");
    ParticleEmitter* b = ps.Create("Fx/burst");
    EXPECT_NE(a, b);
    EXPECT_EQ(ps.liveEmitters(), live + 2);
    a->Play();
    // Spawns the burst, so the emitter goes back to the pool with live particles and the later
    // check for zero means something.
    a->Update(0.1f);
    ps.Release(a);
    EXPECT_EQ(ps.liveEmitters(), live + 1);
    ParticleEmitter* other = ps.Create("Fx/fountain");
    EXPECT_NE(other, a);  // pools are per path
    ParticleEmitter* again = ps.Create("Fx/burst");
    EXPECT_EQ(again, a);
    EXPECT_EQ(again->aliveParticles(), 0);  // comes back clean
    LogCapture log;
    ps.Release(b);
    ps.Release(b);  // twice: ignored with a warning, not pooled twice
    EXPECT_EQ(log.Count("released twice"), 1);
    // Had b been pooled twice, both calls would return the same emitter and two effects would
    // drive one set of particles.
    EXPECT_NE(ps.Create("Fx/burst"), ps.Create("Fx/burst"));
    ps.Release(other);
    ps.Release(again);
}

TEST_F(ParticleTest, MissingOrBadDefinitionsGiveNullAndOneLogLine) {
    LogCapture log;
    ParticleSystem& ps = ParticleSystem::Instance();
    for (const char* path : {"Fx/none", "Fx/bad", "Fx/notjson"}) {
        EXPECT_EQ(ps.Create(path), nullptr) << path;
        EXPECT_EQ(ps.Create(path), nullptr) << path;
        // Two tries and one line: a failed path is remembered, so an effect asked for every frame
        // does not flood the log.
        EXPECT_EQ(log.Count(path), 1) << path;
    }
    EXPECT_EQ(log.Count("triangle"), 1);
}

TEST(ParticleDefTest, ReadsRangesKeysAndRejectsNonsense) {
    std::string error;
    auto d = ParticleDef::FromJson(R"({"shape":"circle","radius":10,"life":[2,1],"speed":5,
        "color":[{"t":1,"color":"#00FFFFFF"},{"t":0,"color":"#FF0000"}],"size":[{"t":0,"size":10},{"t":1,"size":30}],
        "texture":"builtin:star","blend":"additive","space":"world"})",
                                   error);
    ASSERT_TRUE(d) << error;
    EXPECT_EQ(d->lifeMin, 1);  // [2,1] is read as the range 1..2
    EXPECT_EQ(d->lifeMax, 2);
    EXPECT_EQ(d->speedMin, 5);
    // The keys are listed with t 1 first, so they must be put in order of time. A colour of six
    // digits is opaque.
    EXPECT_EQ(d->ColorAt(0), (Color{255, 0, 0, 255}));
    // Eight digits start with alpha, so it falls from 255 to 0, and halfway 127.5 is rounded up to
    // 128.
    EXPECT_EQ(d->ColorAt(0.5f).a, 128);
    EXPECT_FLOAT_EQ(d->SizeAt(0.5f), 20);
    EXPECT_TRUE(d->worldSpace);
    EXPECT_EQ(d->builtin, ParticleDef::BuiltinTexture::Star);
    for (const char* bad : {R"({"blend":"screen"})", R"({"texture":"../secret.png"})", R"({"color":"red"})",
                            R"({"gravity":3})", R"({"life":"long"})", R"([1,2])"}) {
        // Without this, a message from the previous text could hide a rejection that gave none.
        error.clear();
        EXPECT_FALSE(ParticleDef::FromJson(bad, error)) << bad;
        EXPECT_FALSE(error.empty()) << bad;
    }
}

TEST(ParticleShipped, GalleryEffectsLoadAndDraw) {
    // A fixed seed: how much of the canvas a young burst covers depends on where its sparks fly.
    platform::Random::Seed(20261229);
    test::RenderTestCanvas canvas(200, 200);
    Renderer r(canvas.sdl());
    for (const char* path : {"Effect/Block", "Box/star_tx", "Effect/flareStar"}) {
        ParticleEmitter* e = ParticleSystem::Instance().Create(path);
        ASSERT_NE(e, nullptr) << path;
        // The middle of the 200 by 200 canvas, so sparks flying in any direction stay in view for
        // a while.
        e->SetPosition(100, 100);
        e->Play();
        // 0.2 s, long enough for particles to spawn and spread and early enough that some are
        // still alive.
        for (int i = 0; i < 12; ++i) e->Update(1.0f / 60);
        EXPECT_GT(e->aliveParticles(), 0) << path;
        r.BeginFrame(Color{0, 0, 0, 255});
        e->Draw(r, Affine::Identity(), 1);
        r.EndFrame();
        EXPECT_EQ(r.drawCalls(), 1) << path;  // one batch per emitter
        // The frame was cleared to this same black, so the pixels counted are those the particles
        // changed.
        EXPECT_GT(canvas.CountNot(Color{0, 0, 0, 255}), 50) << path;
        ParticleSystem::Instance().Release(e);
    }
}

}  // namespace
}  // namespace gui
