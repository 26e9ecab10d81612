#pragma once
// One member of a record class as the table loader sees it: the name a column header must carry,
// the name of its type (for error lines) and how a cell text is converted and stored into it.
#include <algorithm>
#include <concepts>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "data/ConfigRecord.h"

namespace game {

class ConfigField {
  public:
    // Returns false when the cell cannot be converted to the member's type.
    using Store = std::function<bool(ConfigRecord& record, std::string_view cell)>;

    ConfigField(std::string name, std::string typeName, Store store)
        : name_(std::move(name)), typeName_(std::move(typeName)), store_(std::move(store)) {}

    // A plain member: int32_t, uint16_t, uint8_t, float, double or std::string. Any other member type
    // is accepted but never converts, so its cells are reported as row errors (as for a bool member).
    template <class R, class M>
    static ConfigField Of(std::string name, M R::*member);

    // An enumeration member: a cell holds one of the names or a number.
    template <class R, class E>
    requires std::is_enum_v<E>
    static ConfigField Enum(std::string name, std::string typeName, E R::*member,
                            std::vector<std::pair<std::string, E>> names);

    const std::string& Name() const { return name_; }
    const std::string& TypeName() const { return typeName_; }
    bool StoreCell(ConfigRecord& record, std::string_view cell) const { return store_(record, cell); }

    // Cell conversions, public for the record classes that need their own Store.
    static std::optional<int64_t> ParseInteger(std::string_view cell, int64_t min, int64_t max);
    static std::optional<double> ParseReal(std::string_view cell, bool singlePrecision);
    // Doubled quotes become one; then quotes around a text longer than 2 characters are removed.
    static std::string UnquoteString(std::string_view cell);

  private:
    std::string name_;
    std::string typeName_;
    Store store_;
};

template <class R, class M>
ConfigField ConfigField::Of(std::string name, M R::*member) {
    static_assert(std::derived_from<R, ConfigRecord>);
    auto on = [member](ConfigRecord& record) -> M& { return static_cast<R&>(record).*member; };
    if constexpr (std::is_same_v<M, int32_t> || std::is_same_v<M, uint16_t> || std::is_same_v<M, uint8_t>) {
        const char* typeName = std::is_same_v<M, int32_t>    ? "int32"
                               : std::is_same_v<M, uint16_t> ? "uint16"
                                                             : "uint8";
        return ConfigField(std::move(name), typeName, [on](ConfigRecord& record, std::string_view cell) {
            auto value = ParseInteger(cell, std::numeric_limits<M>::min(), std::numeric_limits<M>::max());
            if (!value) return false;
            on(record) = static_cast<M>(*value);
            return true;
        });
    } else if constexpr (std::is_same_v<M, float> || std::is_same_v<M, double>) {
        constexpr bool single = std::is_same_v<M, float>;
        return ConfigField(std::move(name), single ? "float" : "double",
                           [on](ConfigRecord& record, std::string_view cell) {
                               auto value = ParseReal(cell, single);
                               if (!value) return false;
                               on(record) = static_cast<M>(*value);
                               return true;
                           });
    } else if constexpr (std::is_same_v<M, std::string>) {
        return ConfigField(std::move(name), "string", [on](ConfigRecord& record, std::string_view cell) {
            on(record) = UnquoteString(cell);
            return true;
        });
    } else {
        return ConfigField(std::move(name), std::is_same_v<M, bool> ? "bool" : "unsupported",
                           [](ConfigRecord&, std::string_view) { return false; });
    }
}

template <class R, class E>
requires std::is_enum_v<E> ConfigField ConfigField::Enum(std::string name, std::string typeName, E R::*member,
                                                         std::vector<std::pair<std::string, E>> names) {
    static_assert(std::derived_from<R, ConfigRecord>);
    return ConfigField(
        std::move(name), std::move(typeName),
        [member, names = std::move(names)](ConfigRecord& record, std::string_view cell) {
            for (const auto& [text, value] : names) {
                if (text == cell) {
                    static_cast<R&>(record).*member = value;
                    return true;
                }
            }
            using U = std::underlying_type_t<E>;
            auto number = ParseInteger(
                cell, static_cast<int64_t>(std::numeric_limits<U>::min()),
                static_cast<int64_t>(std::min<uint64_t>(std::numeric_limits<U>::max(), INT64_MAX)));
            if (!number) return false;
            static_cast<R&>(record).*member = static_cast<E>(static_cast<U>(*number));
            return true;
        });
}

}  // namespace game
