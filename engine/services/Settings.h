#pragma once
// Every outside address the game uses (time server, asset server, store and maker pages, hint
// and walkthrough pages, mail recipient) is a setting. The bundled resources/settings.json holds
// the defaults; a settings.json in the data folder overrides single keys. A file that cannot be
// read as a JSON object of strings is reported and ignored, so the defaults stay in force.
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace eng {

class Settings {
public:
    Settings() = default;
    static Settings load(const std::filesystem::path& bundled, const std::filesystem::path& overrides);

    // Reads one file over the current values. A missing file is no error when optional.
    bool merge(const std::filesystem::path& file, bool optional);

    bool has(const std::string& key) const { return values_.count(key) != 0; }
    std::string text(const std::string& key, const std::string& fallback = "") const;
    // Problems met while reading, one line each (also written to the engine log).
    const std::vector<std::string>& problems() const { return problems_; }

private:
    void problem(std::string line);
    std::map<std::string, std::string> values_;
    std::vector<std::string> problems_;
};

}  // namespace eng
