#pragma once
// Sound names and their clips, "cfg/sound": `All()` and `GetClip(name)`.
#include <optional>
#include <string>
#include <string_view>

#include "data/ConfigTable.h"
#include "data/Sound.h"

namespace game {

class SoundTable : public ConfigTableOf<SoundTable, Sound> {
  public:
    std::string TableName() const override { return "sound"; }
    const ConfigRecordType& RecordTypes() const override;

    // The clip of the first record named `name`, as the resource path the audio player takes, or
    // nullopt when no record has the name or its resource is missing or is not an audio clip.
    static std::optional<std::string> GetClip(std::string_view name);

  private:
    friend class ConfigTableOf<SoundTable, Sound>;
    SoundTable() = default;
};

}  // namespace game
