/*
 * Describes the Theme record's four integer fields, built once and shared; the record's key
 * combines two of them, Index and ID.
 */
#include "data/ThemeTable.h"

namespace game {

const ConfigRecordType& ThemeTable::RecordTypes() const {
    static const ConfigRecordType type = ConfigRecordType::Of<Theme>(
        "Theme", {ConfigField::Of("ID", &Theme::ID), ConfigField::Of("Index", &Theme::Index),
                  ConfigField::Of("Coin", &Theme::Coin), ConfigField::Of("Video", &Theme::Video)});
    return type;
}

}  // namespace game
