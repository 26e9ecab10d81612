/*
 * Keeps a table's records and their key index in step: Records loads and indexes together, and
 * Find calls it when nothing is loaded yet.
 */
#include "data/ConfigTable.h"

#include "data/ConfigTableLoader.h"

namespace game {

const ConfigTable::RecordList* ConfigTable::Records() {
    if (!IsEnabled()) return nullptr;
    if (records_) return &*records_;
    records_ = ConfigTableLoader::Load(RecordTypes(), TableName(), !failureReported_);
    failureReported_ = !records_;
    BuildIndex();
    return records_ ? &*records_ : nullptr;
}

void ConfigTable::BuildIndex() {
    if (!records_) return;
    index_.clear();
    index_.reserve(records_->size());
    // Assignment overwrites: keys 5, 7, 5 leave key 5 at position 2.
    for (size_t i = 0; i < records_->size(); ++i) index_[(*records_)[i]->Key()] = i;
}

const ConfigRecord* ConfigTable::Find(int key) {
    if (!IsEnabled()) return nullptr;
    if (!records_ && !Records()) return nullptr;
    auto it = index_.find(key);
    return it == index_.end() ? nullptr : (*records_)[it->second].get();
}

// Frees the records, so pointers obtained from Records or Find dangle afterwards.
void ConfigTable::ResetForTests() {
    records_.reset();
    index_.clear();
    failureReported_ = false;
}

}  // namespace game
