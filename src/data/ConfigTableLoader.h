#pragma once
// Reads a tab-separated config table into records.
//
// Text format of table N (resource "cfg/" + N, e.g. res/cfg/BoxNum.txt):
//   line 1      column titles for people (ignored)
//   line 2      member names separated by tabs; empty header cells are dropped before numbering
//   line 3...   one record per line, tab-separated; empty cells are kept and leave the member at
//               its default, as do missing trailing cells
// Lines end in LF or CR in any mix; empty lines do not count. At least three lines are needed.
// A text containing the marker "vortalu" is base64 (with every marker removed) of the UTF-8 table.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/ConfigRecordType.h"

namespace game {

class ConfigTableLoader {
  public:
    using Records = std::vector<std::unique_ptr<ConfigRecord>>;

    static constexpr std::string_view kMarker = "vortalu";

    // Loads "cfg/" + tableName through the resources. nullopt when the name is empty, the resource is
    // missing or undecodable, or it has fewer than three lines. reportFailure=false keeps those
    // failures out of the log (a table retrying after a failure it already reported); row errors
    // are always logged.
    static std::optional<Records> Load(const ConfigRecordType& type, std::string_view tableName,
                                       bool reportFailure = true);

    // The same from text in memory (tableName only names the table in log lines).
    static std::optional<Records> Parse(const ConfigRecordType& type, std::string_view text,
                                        std::string_view tableName, bool reportFailure = true);

    // Applies the marker rule: plain text is returned unchanged; marked text is decoded (invalid
    // UTF-8 becomes U+FFFD). nullopt when marked text is not valid base64.
    static std::optional<std::string> DecodeText(std::string_view raw);

    // Splits at LF and CR, dropping empty lines.
    static std::vector<std::string_view> SplitLines(std::string_view text);
};

}  // namespace game
