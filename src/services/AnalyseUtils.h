#pragma once
// The analytics facade. Every event becomes one JSON line in "analytics.jsonl" in the data folder;
// when an analytics address is set (https, the setting "_AnalyticsURL"), the lines also wait in
// "analytics_outbox.jsonl" and go out in batches, leaving the outbox only once the server took
// them with a 2xx, so a down server loses nothing. The app key and channel come from the bridge's
// RequestSign.
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/Behaviour.h"

namespace game {

class AnalyseUtils : public platform::Behaviour {
  public:
    static constexpr const char* kUrlKey = "_AnalyticsURL";
    static constexpr size_t kBatchLines = 50;
    static constexpr double kSendPeriodSec = 30.0;

    // Drives the batches (once a frame).
    void Update() override;

    // Asks the bridge for "1|key|channel"; an answer of fewer fields leaves key and channel empty.
    static void Start();
    static const std::string& Key();
    static const std::string& Channel();

    static void Event(std::string_view event, std::string_view label);
    static void Event(std::string_view event, int time, int score);
    // "StartGame" with the attribute "Model"; nothing for an empty model.
    static void StartModel(std::string_view model);
    static void CloseWndEvent(std::string_view event, int score, int best, int coin, std::string_view model);
    static void Use(std::string_view item, int amount, double price);
    static void LevelStart(int level);
    static void LevelFinish(int level);
    static void LevelFail(int level);

    // Sends a batch now when one is due and none is under way (the component calls it).
    static void Pump(double nowSec, bool force = false);
    // Lines waiting for the server.
    static size_t Waiting();
    // Drops the state kept between calls (tests): the outbox is read again from the file.
    static void ResetForTests();

  private:
    static void Write(nlohmann::json line);
};

}  // namespace game
