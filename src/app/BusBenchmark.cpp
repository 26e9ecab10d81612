/*
 * Measures what it costs to send messages through a game::MessageBus, in time and in heap
 * allocations. RunBusBenchmark sets up a bus and fills it with receivers built from tables of
 * message ids, then calls SendFor twice: a short warm-up whose result is dropped, and the measured
 * run. SendFor repeats the eight-step mix of SendOne and updates the bus at a fixed interval, as a
 * frame loop would. The handlers all write to one Sink, which must outlive the receivers and whose
 * total tells at the end whether any handler ran.
 */
#include "app/BusBenchmark.h"

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <initializer_list>
#include <memory>
#include <vector>

#include "app/AllocationCounter.h"
#include "core/Core.h"

namespace app {
namespace {

using game::IMessage;
using game::IMessageResult;
using game::MsgID;

// Handlers do a token amount of work on the payload, like the game's bookkeeping handlers.
struct Sink {
    // Grows by the message id on each handled message; RunBusBenchmark reads a final zero as a
    // sign that nothing was handled.
    int64_t total = 0;
    // Raised by InCome and read back by GetCoin, so the answer to GetCoin changes as the mix
    // repeats.
    int coins = 1000;
};

// The handlers keep a reference to the Sink, not a copy, so it has to be destroyed after the
// receivers.
class BenchReceiver : public game::MessageReceiver {
  public:
    // Picks one of three handlers for each id: typed ones for InCome and HexaAddNum, whose payload
    // is read, and a general one that needs only the id.
    BenchReceiver(Sink& sink, std::initializer_list<MsgID> ids) {
        // Typed where the handler reads its payload, as the game's handlers are.
        for (MsgID id : ids) {
            if (id == MsgID::InCome) {
                // The type here has to agree with how SendOne sends the id: InCome goes out
                // through SendInt, and HexaAddNum below through SendInt2.
                RegisterHandler<game::MsgInt>(id, [&sink, id](game::MsgInt& msg) -> IMessageResult* {
                    sink.total += static_cast<int>(id);
                    sink.coins += msg.Value;
                    return game::MsgRstInt::Done();
                });
            } else if (id == MsgID::HexaAddNum) {
                RegisterHandler<game::MsgInt2>(id, [&sink, id](game::MsgInt2& msg) -> IMessageResult* {
                    sink.total += static_cast<int>(id) + msg.Value2;
                    return game::MsgRstInt::Done();
                });
            } else {
                RegisterHandler(id, [&sink, id](IMessage& msg) -> IMessageResult* {
                    sink.total += static_cast<int>(msg.GetId());
                    // GetCoin is the one id answered with a value, the current coin count; the
                    // others just report that they are done.
                    if (id == MsgID::GetCoin) return game::MsgRstInt::Get(sink.coins);
                    return game::MsgRstInt::Done();
                });
            }
        }
    }
};

// The game's receivers in bus order: four core managers, the application root, then the feature
// managers that handle messages, each with the ids it registers.
std::vector<std::unique_ptr<BenchReceiver>> MakeGameReceivers(Sink& sink) {
    // Each inner list becomes one receiver, and the order of the lists is the order of
    // construction. An id may stand in several lists, as Pause and Play do, and then has a handler
    // in each of those receivers. The lists are only views of arrays that live as long as this
    // table, which is enough because the constructor reads them before the function returns.
    const std::initializer_list<MsgID> tables[] = {
        {MsgID::GetTableStatus},                                                            // TableStatusMgr
        {MsgID::ChangeTheme, MsgID::ChangeLge, MsgID::RefashCoin},                          // WindowManager
        {MsgID::OpenSplash},                                                                // SplashMgr
        {MsgID::UmengLog, MsgID::UmengLvEnter, MsgID::UmengLvSuccess, MsgID::UmengLvFail},  // AnalyticsMgr
        {MsgID::InitMgrCtrl},                                                               // AppRoot
        {MsgID::SaveMoreGame, MsgID::MoreGameOpen, MsgID::MoreGameCanOpen, MsgID::RefashMoreGame,
         MsgID::UpdateMatrixGame},  // MoreGameMgr
        {MsgID::CompleteTask, MsgID::OpenTaskWnd, MsgID::GetTaskRed, MsgID::GetCurTask,
         MsgID::TaskList},  // TaskMgr
        {MsgID::AdsPos, MsgID::ShowVideo, MsgID::HasVideo, MsgID::HasInterstitialVideo,
         MsgID::ShowIntersVideo, MsgID::ShowInterstitial},  // AdsMgr
        {MsgID::OpenPauseWnd},                              // PauseWndMgr
        {MsgID::OpenPhb, MsgID::ClosePhb, MsgID::GetPhbInfo, MsgID::OpenSourcePhb, MsgID::ReportScore,
         MsgID::BeginRealTimePhb, MsgID::CompareScore, MsgID::GetRank, MsgID::GetPreScore, MsgID::RefashPhb,
         MsgID::GetMyRank},  // RankManager
        {MsgID::OpenShop, MsgID::OpendShop, MsgID::GetCoin, MsgID::UseCoin, MsgID::InCome,
         MsgID::OpenFreeCoins, MsgID::OpenFreeGift, MsgID::OpenOnlineWnd, MsgID::OpenNewPlayer, MsgID::AddPig,
         MsgID::GetPig, MsgID::FullPig, MsgID::MaxPig, MsgID::OpenSignWnd, MsgID::IsSignDay,
         MsgID::OpenPigWnd},  // CoinMgr
        {MsgID::PlayClipSound, MsgID::StopClipSound, MsgID::SwitchSoundStatus, MsgID::SwitchBgSoundStatus,
         MsgID::GetSoundStatus, MsgID::GetBgSoundStatus, MsgID::PlayLoopSound, MsgID::StopLoopSound,
         MsgID::PlayBgSound},                                              // SoundMgr
        {MsgID::SetVibrator, MsgID::OpenVibrator, MsgID::VibratorStatus},  // VibratorMgr
        {MsgID::OpenSettingWnd, MsgID::OpenLanguageWnd, MsgID::OpenHelpWnd, MsgID::SendEmail,
         MsgID::OpenPrivacyURL},                                               // SettingMgr
        {MsgID::OpenGoodWnd, MsgID::SendGood, MsgID::CanReview},               // ReviewMgr
        {MsgID::OnShare, MsgID::OpenShareFriend, MsgID::OnYoutube},            // ShareMgr
        {MsgID::ChengjiuTip},                                                  // AchievementTipMgr
        {MsgID::OpenTheme, MsgID::ThemeSaleWnd, MsgID::Ziroz2048BlockBuyWnd},  // ThemeMgr
        {MsgID::Challenge, MsgID::ChallengeNum, MsgID::ChallengeAdd},          // ChallengeMgr
        {MsgID::OpenExitWnd},                                                  // ExitWndMgr
        {MsgID::OpenStopWnd},                                                  // StopWndMgr
        {MsgID::OpenRotateWnd, MsgID::FreeLuckySpin, MsgID::AddSpin, MsgID::RotateRewardWnd},  // LuckySpinMgr
        {MsgID::PlayBeizer, MsgID::PlayLoopBeizer},                                            // FlyMgr
        {MsgID::OpenLoading, MsgID::Pause, MsgID::Play},                                       // LoadingMgr
        {MsgID::TextTip, MsgID::Pause, MsgID::Play},                                           // TextTipMgr
        {MsgID::AutoOpenWnd},                                                                  // AutoOpenMgr
        {MsgID::OpenMenuWnd, MsgID::CloseMenu, MsgID::TaskRed, MsgID::RefashMainMoreGame, MsgID::Pause,
         MsgID::Play},                               // MenuMgr
        {MsgID::UpLv, MsgID::GetLv, MsgID::GetExp},  // ExpMgr
        {MsgID::OpenDiceWnd, MsgID::DiceRefresh, MsgID::DiceFreeShuffle, MsgID::DiceDaily, MsgID::DiceClose,
         MsgID::DiceRefreshScore, MsgID::DiceRefreshSuper, MsgID::DiceDropError, MsgID::DiceExp,
         MsgID::DiceSelectedTool, MsgID::DiceRestart, MsgID::Pause, MsgID::Play},  // DiceManager
        {MsgID::DiceGameStartWnd, MsgID::DiceOpenContinue, MsgID::DiceOpenNewScoreWnd,
         MsgID::DiceOpenResultWnd, MsgID::DiceOpenNullStep, MsgID::DiceOpenReplayWnd, MsgID::DiceOpenTool,
         MsgID::DiceGuide, MsgID::DiceGuideHide, MsgID::DiceGuideEnd, MsgID::DiceMaskOpen,
         MsgID::DiceRewardWnd, MsgID::Pause, MsgID::Play},  // DiceWindowManager
        {MsgID::OpenLvUp,
         MsgID::OpenExp,
         MsgID::FlyExp,
         MsgID::OpenStarChestWnd,
         MsgID::OpenReward,
         MsgID::OpenHexaBlock,
         MsgID::CloseHexaBlock,
         MsgID::HexaReStart,
         MsgID::HexaNewBlock,
         MsgID::HexaAddNum,
         MsgID::HexaUpdate,
         MsgID::HexaScore,
         MsgID::HexaMixNum,
         MsgID::HexaCombo,
         MsgID::HexaBoom,
         MsgID::HexaBlockTheme,
         MsgID::HEXA_STAR,
         MsgID::HEXA_LUCKY,
         MsgID::OpenHexaGood,
         MsgID::OpenHexaTarget,
         MsgID::OpenHexaTargetComplete,
         MsgID::OpenHexaNewScore,
         MsgID::OpenHexaTodayNewScore,
         MsgID::OpenHexaContinueWnd,
         MsgID::OpenHexaGameOverWnd,
         MsgID::OpenHexaAddProps,
         MsgID::OpenHexaNullStep,
         MsgID::OpenMergeNumReached,
         MsgID::OpendMergeNum,
         MsgID::OpenTaskReward,
         MsgID::Pause,
         MsgID::Play},  // HexaManager
    };
    // Held by pointer, so a receiver keeps its address when the vector grows or is returned.
    std::vector<std::unique_ptr<BenchReceiver>> receivers;
    for (const auto& ids : tables) receivers.push_back(std::make_unique<BenchReceiver>(sink, ids));
    return receivers;
}

// One step of the mix: what a busy hexa frame sends, including one id nobody handles.
void SendOne(uint64_t i) {
    using game::MsgSender;
    // The low three bits choose the step, so any eight sends in a row cover the whole mix once.
    // For example, i = 13 gives 13 & 7 = 5, the HexaAddNum step.
    switch (i & 7) {
        case 0:
            MsgSender::GetCoin();
            break;
        case 1:
            MsgSender::SendInt(MsgID::InCome, 5);
            break;
        case 2:
            MsgSender::SendInt2(MsgID::SetVibrator, 1, 20);
            break;
        case 3:
            MsgSender::SendNil(MsgID::HexaUpdate);
            break;
        case 4:
            MsgSender::SendInt(MsgID::HexaCombo, 3);
            break;
        case 5:
            MsgSender::SendInt2(MsgID::HexaAddNum, 4, 7);
            break;
        case 6:
            // ShowScoreTip is in none of the tables above, so this step times a send that finds no
            // handler.
            MsgSender::SendNil(MsgID::ShowScoreTip);
            break;
        default:
            MsgSender::SendInt(MsgID::RefashCoin, 100);
            break;
    }
}

// Two rounds of the eight-step mix, so each simulated frame carries the same messages.
constexpr int kSendsPerFrame = 16;
// Sends between two looks at the clock, which keeps the cost of reading it out of the figures.
// Being a multiple of kSendsPerFrame, a batch holds exactly 4096 / 16 = 256 frames.
constexpr uint64_t kBatch = 4096;

struct Run {
    uint64_t sends = 0;
    double seconds = 0;
    uint64_t allocations = 0;
};

// Sends whole batches until the time is up and returns the raw totals. The clock is checked only
// between batches, so a run lasts slightly longer than asked. With a positive duration at least
// one batch is sent, so the caller can divide by the number of sends.
Run SendFor(game::MessageBus& bus, double seconds) {
    using Clock = std::chrono::steady_clock;
    Run run;
    const uint64_t allocationsBefore = AllocationCount();
    const auto start = Clock::now();
    auto now = start;
    while (std::chrono::duration<double>(now - start).count() < seconds) {
        for (uint64_t k = 0; k < kBatch; ++k) {
            SendOne(run.sends + k);
            // The + 1 makes the update follow the 16th send, the 32nd and so on, so a batch ends
            // with an update.
            if ((run.sends + k + 1) % kSendsPerFrame == 0) bus.OnUpdate(16);
        }
        run.sends += kBatch;
        now = Clock::now();
    }
    // Uses the reading that ended the loop, so the time covers exactly the batches counted in
    // sends.
    run.seconds = std::chrono::duration<double>(now - start).count();
    // The counter belongs to the whole program, so allocations by other threads during the run
    // would be included.
    run.allocations = AllocationCount() - allocationsBefore;
    return run;
}

}  // namespace

int RunBusBenchmark() {
    // Remembered here and put back after the block below, once the benchmark's own bus is gone, so
    // the caller finds Instance as it left it.
    game::MessageBus* const previousBus = game::MessageBus::Instance;
    Sink sink;
    int receiverCount = 0;
    {
        // The order of declaration matters: the receivers are destroyed before the bus, and both
        // before the sink, which is declared outside the block.
        game::MessageBus bus;
        auto receivers = MakeGameReceivers(sink);
        receiverCount = static_cast<int>(bus.ReceiverCount());
        SendFor(bus, 0.3);  // warm-up: fills the pools and the result queue's storage
        const Run run = SendFor(bus, 3.0);
        // The measured run is already over, so this last update adds to neither its time nor its
        // allocations.
        bus.OnUpdate(16);
        // As an example, 60,000,000 sends in 3 seconds are 20,000,000 sends per second, which
        // prints as 1e9 / 2e7 = 50 ns per send.
        const double sendsPerSecond = static_cast<double>(run.sends) / run.seconds;
        std::printf("bus: %.0f sends/s, %.0f ns/send, %.3f allocations/send (%d receivers)\n", sendsPerSecond,
                    1e9 / sendsPerSecond,
                    static_cast<double>(run.allocations) / static_cast<double>(run.sends), receiverCount);
        std::fflush(stdout);
    }
    game::MessageBus::Instance = previousBus;
    // Also keeps the handlers' work from being optimised away.
    if (sink.total == 0) {
        std::fprintf(stderr, "bus: no handler ran\n");
        return 1;
    }
    return 0;
}

}  // namespace app
