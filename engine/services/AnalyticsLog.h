#pragma once
// Analytics custom events, kept locally: one JSON object per line appended to
// <data folder>/analytics.jsonl, {"event": name, "params": {...}}.
#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

namespace eng {

class AnalyticsLog {
public:
    explicit AnalyticsLog(std::filesystem::path file) : file_(std::move(file)) {}
    bool event(const std::string& name, const nlohmann::json& params = nlohmann::json::object()) const;
    const std::filesystem::path& file() const { return file_; }

private:
    std::filesystem::path file_;
};

}  // namespace eng
