/*
 * Looks a field up by its exact, case-sensitive name; the first match in list order wins.
 */
#include "data/ConfigRecordType.h"

namespace game {

const ConfigField* ConfigRecordType::FindField(std::string_view memberName) const {
    for (const ConfigField& field : fields_) {
        if (field.Name() == memberName) return &field;
    }
    return nullptr;
}

}  // namespace game
