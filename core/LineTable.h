#pragma once
// Lines of a text table addressed by line number. Reading a number outside the table gives
// the empty text and one engine-log line naming the table and the number, never a crash:
// a caller with a wrong number shows an empty label instead of taking the game down.
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/Log.h"

class LineTable {
public:
    LineTable() = default;
    LineTable(std::string name, std::vector<std::string> lines)
        : name_(std::move(name)), lines_(std::move(lines)) {}

    const std::string& operator[](int line) const {
        static const std::string kEmpty;
        if (line < 0 || static_cast<std::size_t>(line) >= lines_.size()) {
            eng::Log::write(name_ + ": line " + std::to_string(line) + " is beyond the table (" +
                            std::to_string(lines_.size()) + " lines); showing nothing");
            return kEmpty;
        }
        return lines_[static_cast<std::size_t>(line)];
    }
    std::size_t size() const { return lines_.size(); }
    bool empty() const { return lines_.empty(); }
    const std::vector<std::string>& lines() const { return lines_; }

private:
    std::string name_ = "text table";
    std::vector<std::string> lines_;
};
