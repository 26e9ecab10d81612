// Locale files and the translated formats in them come from translators: any bytes must parse,
// and any translation must format without reading past its text.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzInput.h"
#include "data/Data.h"
#include "platform/Platform.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text = fuzz::Text(data, size);
    auto dictionary = game::LocaleTable::Parse(text);
    const std::vector<std::string> args = {"7", "[color=#FFCC00]300[/color]", "\n"};
    for (const auto& [key, translation] : dictionary) {
        if (key != game::LocaleTable::Trim(key)) __builtin_trap();
        if (translation.find('=') != std::string::npos) __builtin_trap();
        (void)game::FormatComposite(translation, args);
    }
    (void)game::FormatComposite(text, args);
    return 0;
}
