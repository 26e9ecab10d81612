// Promoted-game lists come from the publisher's server and from the settings store: any bytes must
// parse or be refused cleanly, every kept record must be one the game may use, and the saved form
// of what was kept must read back the same.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "FuzzInput.h"
#include "platform/Platform.h"
#include "ui/moregame/MoreGame.h"

using fuzz::Check;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text = fuzz::Text(data, size);
    for (bool saved : {false, true}) {
        auto games = saved ? game::MoreGame::ParseSaved(text) : game::MoreGame::ParseDownloaded(text);
        Check(games.size() <= game::MoreGame::kMaxGames);
        for (const game::MoreGame& g : games) {
            Check(g.id > 0 && game::MoreGame::IsPackageName(g.pkg_name));
            if (!saved) Check(g.img == 0 && g._ClickNum == 0);
        }
        auto again = game::MoreGame::ParseSaved(game::MoreGame::ToSaved(games));
        Check(again.size() == games.size());
        for (size_t i = 0; i < games.size(); ++i) Check(again[i].ToJson() == games[i].ToJson());
    }
    return 0;
}
