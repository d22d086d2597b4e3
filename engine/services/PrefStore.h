#pragma once
// The preference store: 32-bit integers, 32-bit floats and strings by key. Values live in
// memory; save() hands every change since the last save to the backend in one go, and a value
// set without a save becomes durable at the next save or when the store is closed at quit.
//
// Each key holds one value of one kind. Setting a key with another kind replaces the value
// and its kind; a read that names a different kind than the stored one gets the reader's
// default, as for an absent key, while hasKey() is true for a key of any kind. So an integer
// "iVolume" is never read back as some reinterpretation of a float "iVolume".
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <variant>

namespace eng {

using PrefValue = std::variant<std::int32_t, float, std::string>;

// What changed since the last save, in the order a backend applies it: clear everything,
// then remove single keys, then write values.
struct PrefChanges {
    bool clearAll = false;
    std::set<std::string> removed;
    std::map<std::string, PrefValue> written;
    bool empty() const { return !clearAll && removed.empty() && written.empty(); }
};

class PrefStore {
public:
    virtual ~PrefStore() = default;

    std::int32_t getInt(const std::string& key, std::int32_t fallback = 0) const;
    float getFloat(const std::string& key, float fallback = 0.0f) const;
    std::string getString(const std::string& key, const std::string& fallback = "") const;
    bool hasKey(const std::string& key) const { return values_.count(key) != 0; }

    void setInt(const std::string& key, std::int32_t value) { set(key, value); }
    void setFloat(const std::string& key, float value) { set(key, value); }
    void setString(const std::string& key, const std::string& value) { set(key, value); }
    void deleteKey(const std::string& key);
    void deleteAll();

    // Makes every change so far durable. False when the backend failed; the changes are then
    // kept and tried again at the next save.
    bool save();
    bool hasUnsavedChanges() const { return !changes_.empty(); }

    // A message for the player when the store could not be used as found, or when saving
    // fails (empty otherwise).
    const std::string& notice() const { return notice_; }
    // The notice once, for telling the player: empty until something new has been noticed.
    std::string takeNotice();

protected:
    // Writes the changes durably, all or nothing.
    virtual bool commit(const PrefChanges& changes) = 0;
    // Fills the in-memory values from the backend, without marking anything changed.
    void loadValue(const std::string& key, PrefValue value) { values_[key] = std::move(value); }
    // Adds to a notice the player has not been told yet, or starts a new one.
    void setNotice(const std::string& text);

private:
    void set(const std::string& key, PrefValue value);
    template <class T>
    const T* find(const std::string& key) const;

    std::map<std::string, PrefValue> values_;
    PrefChanges changes_;
    std::string notice_;
    bool noticeTaken_ = false;
};

// The headless store: nothing outlives the object.
class MemoryPrefStore : public PrefStore {
protected:
    bool commit(const PrefChanges&) override { return true; }
};

}  // namespace eng
