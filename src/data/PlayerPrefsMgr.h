#pragma once
// Cached saved settings: reads come from memory after the first access, writes collect in dirty
// lists that are handed to the settings store about once a second (and at once when the app
// quits or loses focus, so coins earned just before a kill are not lost). A key holds one value:
// the last write wins whether it was an int or a string.
#include <functional>
#include <string>

#include "platform/Platform.h"

namespace game {

class PlayerPrefsMgr : public platform::Behaviour {
  public:
    static constexpr float kFlushPeriodSec = 1.0f;

    static int GetInt(const std::string& key, int defaultValue);
    static void SetInt(const std::string& key, int value, bool flushSoon = false);
    static std::string GetString(const std::string& key);
    static void SetString(const std::string& key, const std::string& value, bool flushSoon = false);
    static void DeleteKey(const std::string& key);

    // Hands every dirty value to the store as one transaction, now.
    static void FlushNow();
    // FlushNow, then waits until every value handed to the store is on disk; false when some are not
    // (a failed write, a store that runs in memory only).
    static bool Sync();
    // Every value changed since the last hand-off to the store (int or string), in change order.
    static void VisitPending(const std::function<void(const std::string& key, const int* intValue,
                                                      const std::string* stringValue)>& visit);
    // Forgets the caches (a fresh process, for tests).
    static void ResetForTests();

    void Update() override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationQuit() override;
};

}  // namespace game
