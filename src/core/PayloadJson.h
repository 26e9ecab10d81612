#pragma once
// Appends one flat JSON object of payload fields to a caller's buffer, without temporaries, so a
// trace that reuses its buffer allocates nothing per message.
#include <cstdint>
#include <string>
#include <string_view>

#include "core/BigData.h"
#include "core/Vector2.h"

namespace game {

class PayloadJson {
  public:
    explicit PayloadJson(std::string& out) : out_(out) { out_ += '{'; }

    PayloadJson& Int(std::string_view key, int64_t value);
    PayloadJson& Float(std::string_view key, float value);  // non-finite values as null
    PayloadJson& Bool(std::string_view key, bool value);
    PayloadJson& String(std::string_view key, std::string_view value);
    PayloadJson& Vec(std::string_view key, const Vector2& value);
    PayloadJson& Big(std::string_view key, const BigData& value);
    void End() { out_ += '}'; }

    // The value part on its own: a quoted, escaped string; invalid UTF-8 becomes U+FFFD.
    static void AppendString(std::string& out, std::string_view value);
    static void AppendFloat(std::string& out, float value);
    static void AppendInt(std::string& out, int64_t value);

  private:
    void Key(std::string_view key);

    std::string& out_;
    bool first_ = true;
};

}  // namespace game
