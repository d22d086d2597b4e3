/*
 * Reads and edits work on the in-memory values, while each edit is also recorded in changes_ until
 * save() passes the batch to commit(). A key sits in at most one of the removed and written sets,
 * so its last edit wins.
 */
#include "engine/services/PrefStore.h"

namespace eng {

template <class T>
const T* PrefStore::find(const std::string& key) const {
    auto it = values_.find(key);
    return it == values_.end() ? nullptr : std::get_if<T>(&it->second);
}

std::int32_t PrefStore::getInt(const std::string& key, std::int32_t fallback) const {
    auto* v = find<std::int32_t>(key);
    return v ? *v : fallback;
}

float PrefStore::getFloat(const std::string& key, float fallback) const {
    auto* v = find<float>(key);
    return v ? *v : fallback;
}

std::string PrefStore::getString(const std::string& key, const std::string& fallback) const {
    auto* v = find<std::string>(key);
    return v ? *v : fallback;
}

void PrefStore::set(const std::string& key, PrefValue value) {
    values_[key] = value;
    changes_.removed.erase(key);
    changes_.written[key] = std::move(value);
}

void PrefStore::deleteKey(const std::string& key) {
    values_.erase(key);
    changes_.written.erase(key);
    changes_.removed.insert(key);
}

// Pending single edits are dropped because the clear covers them; keys set afterwards are recorded
// again and written after it.
void PrefStore::deleteAll() {
    values_.clear();
    changes_ = PrefChanges{};
    changes_.clearAll = true;
}

void PrefStore::setNotice(const std::string& text) {
    // Two untold notices "A" and "B" are joined as "A\nB"; once "A" has been taken, "B" replaces
    // it.
    notice_ = noticeTaken_ || notice_.empty() ? text : notice_ + "\n" + text;
    noticeTaken_ = false;
}

std::string PrefStore::takeNotice() {
    if (noticeTaken_) return {};
    noticeTaken_ = true;
    return notice_;
}

bool PrefStore::save() {
    if (changes_.empty()) return true;
    // The batch is forgotten only after a successful commit, so a failed one is offered again in
    // full.
    if (!commit(changes_)) return false;
    changes_ = PrefChanges{};
    return true;
}

}  // namespace eng
