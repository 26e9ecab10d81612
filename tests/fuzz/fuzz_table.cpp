// Config tables come from the resources and may be edited by hand: any bytes must load or fail
// cleanly, with every record built and the row errors logged.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "FuzzInput.h"
#include "data/Data.h"
#include "platform/Platform.h"

using fuzz::Check;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text = fuzz::Text(data, size);
    const game::ConfigRecordType* types[] = {
        &game::BoxNumTable::Instance().RecordTypes(), &game::ExpTable::Instance().RecordTypes(),
        &game::SoundTable::Instance().RecordTypes(), &game::TaskTable::Instance().RecordTypes(),
        &game::ThemeTable::Instance().RecordTypes()};
    for (const game::ConfigRecordType* type : types) {
        auto records = game::ConfigTableLoader::Parse(*type, text, "fuzz");
        if (!records) continue;
        auto decoded = game::ConfigTableLoader::DecodeText(text);
        Check(decoded.has_value());
        size_t lines = game::ConfigTableLoader::SplitLines(*decoded).size();
        Check(lines >= 3 && records->size() == lines - 2);
        for (const auto& record : *records) {
            Check(record != nullptr);
            (void)record->Key();
        }
    }
    return 0;
}
