/*
 * Resolves a sound name to a playable clip path and describes the Sound record to the config
 * loader. GetClip walks the records in table order, takes the first name match and returns its URL
 * only once the resource is found and has an audio extension.
 */
#include "data/SoundTable.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "platform/Platform.h"

namespace game {
namespace {

constexpr std::array<std::string_view, 4> kClipExtensions = {".wav", ".ogg", ".mp3", ".flac"};

bool IsClipFile(const std::filesystem::path& file) {
    std::string ext = file.extension().string();
    // The extension is lowered first, so ".WAV" matches ".wav". The unsigned char parameter
    // matters: tolower is undefined for negative char values.
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    return std::find(kClipExtensions.begin(), kClipExtensions.end(), ext) != kClipExtensions.end();
}

}  // namespace

const ConfigRecordType& SoundTable::RecordTypes() const {
    static const ConfigRecordType type = ConfigRecordType::Of<Sound>(
        "Sound", {ConfigField::Of("ID", &Sound::ID), ConfigField::Of("Name", &Sound::Name),
                  ConfigField::Of("URL", &Sound::URL)});
    return type;
}

std::optional<std::string> SoundTable::GetClip(std::string_view name) {
    for (const Sound& sound : All()) {
        if (sound.Name != name) continue;
        // The first match decides: a later record with the same name is not tried, even when this
        // one has no usable clip.
        if (sound.URL.empty()) return std::nullopt;
        auto file = platform::Resources::Find(sound.URL, {".wav", ".ogg", ".mp3", ".flac"});
        if (!file || !IsClipFile(*file)) return std::nullopt;
        return sound.URL;
    }
    return std::nullopt;
}

}  // namespace game
