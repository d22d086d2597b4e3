/*
 * Builds the settings by merging JSON files into one map of strings, where a later file replaces
 * single keys of an earlier one. Problems are logged and collected, and reading goes on with what
 * is usable.
 */
#include "engine/services/Settings.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/scene/Log.h"

namespace eng {
namespace fs = std::filesystem;

Settings Settings::load(const fs::path& bundled, const fs::path& overrides) {
    Settings s;
    s.merge(bundled, false);
    // This must come second: a key present in both files ends with the value merged last.
    s.merge(overrides, true);
    return s;
}

bool Settings::merge(const fs::path& file, bool optional) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        if (!optional) problem("settings: cannot read " + file.string());
        return optional;
    }
    // The last argument turns exceptions off, so malformed text comes back as a discarded value
    // and is handled below.
    nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        problem("settings: " + file.string() + " is not a JSON object; its values are ignored");
        return false;
    }
    for (auto& [key, value] : doc.items()) {
        if (!value.is_string()) {
            problem("settings: " + file.string() + ": \"" + key + "\" is not a string; ignored");
            // One wrong entry costs only itself; an earlier value for that key stays in force.
            continue;
        }
        values_[key] = value.get<std::string>();
    }
    return true;
}

std::string Settings::text(const std::string& key, const std::string& fallback) const {
    auto it = values_.find(key);
    return it == values_.end() ? fallback : it->second;
}

void Settings::problem(std::string line) {
    Log::write(line);
    problems_.push_back(std::move(line));
}

}  // namespace eng
