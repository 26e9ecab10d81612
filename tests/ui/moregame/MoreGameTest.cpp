// The promoted-games list as it arrives from the network and from the saved settings, and the
// offer of one game per group.
#include <gtest/gtest.h>

#include <set>

#include "ui/moregame/MoreGame.h"
#include "ui/moregame/MoreGameMgr.h"
#include "ui/moregame/MoreGameWnd2.h"

namespace game::test {
namespace {

using nlohmann::json;

// Builds a record that passes the checks, so a case that spoils one field can only be refused for
// that field. Games given the same group compete for one place in the offer.
json Record(int id, const std::string& pkg, int group = 1) {
    return {{"id", id},       {"pkg_name", pkg},     {"name", "Game " + std::to_string(id)},
            {"game_type", 1}, {"game_group", group}, {"version", 1}};
}

TEST(MoreGameList, BadRecordsAreLeftOutAndBadListsGiveNothing) {
    struct Case {
        const char* what;
        json record;
        bool kept;
    };
    // One field of the wrong type costs the whole record; no default is put in its place.
    json mistyped = Record(5, "com.example.five");
    mistyped["version"] = "2";
    json noId = Record(6, "com.example.six");
    noId.erase("id");
    // The limit on pkg_name is 128 characters: com. and 124 letters make 128 and are kept, one
    // letter more makes 129 and is refused.
    const std::vector<Case> cases = {
        {"good", Record(1, "com.example.one"), true},
        {"id 0", Record(0, "com.example.zero"), false},
        {"negative id", Record(-3, "com.example.neg"), false},
        {"id as text", json{{"id", "7"}, {"pkg_name", "com.example.seven"}}, false},
        {"fractional id", json{{"id", 1.5}, {"pkg_name", "com.example.half"}}, false},
        {"no id", noId, false},
        {"no dot", Record(8, "example"), false},
        {"empty segment", Record(9, "com..example"), false},
        {"path", Record(10, "../com.example"), false},
        {"digit first", Record(11, "com.1example"), false},
        {"query in name", Record(12, "com.example&x=1"), false},
        {"too long", Record(13, "com." + std::string(125, 'a')), false},
        {"longest", Record(14, "com." + std::string(124, 'a')), true},
        {"mistyped field", mistyped, false},
        {"not an object", json(3), false},
    };
    for (const Case& c : cases) {
        auto games = MoreGame::ParseList(json::array({c.record}), false, "test");
        EXPECT_EQ(games.size(), c.kept ? 1u : 0u) << c.what;
    }

    EXPECT_TRUE(MoreGame::ParseDownloaded("{\"id\":1}").empty());   // not a list
    EXPECT_TRUE(MoreGame::ParseDownloaded("[{\"id\":1,").empty());  // not JSON
    // A list of 201 records is refused as a whole, not cut to the first 200. Taking one off brings
    // it to 200, which is accepted.
    json many = json::array();
    for (int i = 1; i <= 201; ++i) many.push_back(Record(i, "com.example.g" + std::to_string(i)));
    EXPECT_TRUE(MoreGame::ParseDownloaded(many.dump()).empty());
    many.erase(many.size() - 1);
    EXPECT_EQ(MoreGame::ParseDownloaded(many.dump()).size(), 200u);
}

TEST(MoreGameList, OwnStateComesFromTheSavedListNeverFromTheServer) {
    json served = Record(4, "com.example.four");
    // Both img and _ClickNum are state kept on this side, so values sent by the server must come
    // out as if they were absent.
    served["img"] = 1;
    served["_ClickNum"] = 9;
    auto downloaded = MoreGame::ParseDownloaded(json::array({served}).dump());
    ASSERT_EQ(downloaded.size(), 1u);
    EXPECT_FALSE(downloaded[0]._IsDone());
    EXPECT_EQ(downloaded[0]._ClickNum, 0);

    MoreGame kept = downloaded[0];
    kept.img = 1;
    kept._ClickNum = 2;
    // The same two fields do survive here, since the saved form carries them out and back in.
    auto saved = MoreGame::ParseSaved(MoreGame::ToSaved({kept}));
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_TRUE(saved[0]._IsDone());
    EXPECT_EQ(saved[0]._ClickNum, 2);
    EXPECT_EQ(saved[0].img_url(), "4_s.png");
    EXPECT_EQ(saved[0].GetUrl(1), "4_b1.png");
    EXPECT_EQ(saved[0].GetUrl(7), "4_b2.png");

    // In turn: cut-off JSON, a list instead of an object, a target that is no list, and no target
    // at all. Each gives an empty list and not an exception.
    for (const char* damaged : {"{", "[]", "{\"target\":5}", "{\"other\":[]}"})
        EXPECT_TRUE(MoreGame::ParseSaved(damaged).empty()) << damaged;
}

TEST(MoreGameList, ANewVersionDropsTheImagesAndKeepsTheClicks) {
    MoreGame known = MoreGame::ParseList(json::array({Record(2, "com.example.two")}), false, "t")[0];
    known.img = known.bg_img_1 = 1;
    known._ClickNum = 3;
    MoreGame same = known;
    same.name = "Renamed";
    known.Copy(same);
    EXPECT_TRUE(known._IsDone());
    EXPECT_EQ(known.name, "Renamed");
    // This copy still has img and bg_img_1 at 1, so the zeros below are the work of Copy: version
    // 2 against 1 means the images held belong to the old version. With equal versions, as above,
    // they stay.
    MoreGame newer = same;
    newer.version = 2;
    newer.game_group = 7;
    known.Copy(newer);
    EXPECT_FALSE(known._IsDone());
    EXPECT_EQ(known.bg_img_1, 0);
    EXPECT_EQ(known.version, 2);
    EXPECT_EQ(known.game_group, 7);
    EXPECT_EQ(known._ClickNum, 3);
}

TEST(MoreGameOffer, TwoGamesOfOneGroupShowOneChosenEitherWay) {
    // The lists are static and outlive the test, so they are cleared on entry and again at the end
    // for whichever test runs next.
    MoreGameMgr::ResetForTests();
    auto& games = MoreGameMgr::Games();
    for (auto [id, group] : {std::pair{1, 1}, std::pair{2, 1}, std::pair{3, 2}}) {
        MoreGame g = MoreGame::ParseList(
            json::array({Record(id, "com.example.g" + std::to_string(id), group)}), false, "t")[0];
        g.img = 1;
        games.push_back(g);
    }
    MoreGameMgr::RefreshReady();
    ASSERT_EQ(MoreGameMgr::Ready, (std::vector<int>{1, 2, 3}));
    std::set<int> chosen;
    // Games 1 and 2 share group 1, so each refresh shows one of them and then 3, which is alone in
    // group 2. The seeds are fixed, so the 16 picks repeat from run to run, and together they must
    // have brought up both 1 and 2.
    for (uint64_t seed = 1; seed <= 16; ++seed) {
        platform::Random::Seed(seed);
        MoreGameWnd2::RefreshInstalled();
        ASSERT_EQ(MoreGameWnd2::Shown.size(), 2u);
        EXPECT_EQ(MoreGameWnd2::Shown[1], 3);
        chosen.insert(MoreGameWnd2::Shown[0]);
    }
    EXPECT_EQ(chosen, (std::set<int>{1, 2}));
    EXPECT_EQ(MoreGameWnd2::InstalledCount, 0);
    MoreGameMgr::ResetForTests();
}

TEST(MoreGameOffer, TheReferrerNamesThisGame) {
    // Dots become underscores, and the same name fills all five utm fields.
    EXPECT_EQ(MoreGameWnd2::MakeReferrer("com.mergeduo.game"),
              "&referrer=utm_source=com_mergeduo_game&utm_medium=com_mergeduo_game&utm_term=com_mergeduo_game"
              "&utm_content=com_mergeduo_game&utm_campaign=com_mergeduo_game");
}

}  // namespace
}  // namespace game::test
