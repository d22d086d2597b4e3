#pragma once
// A copy of the bundled resource pack in a test's own folder, for tests that need the pack
// with one thing changed (a script cell, a template):
//
//   PackCopy pack(dataDir / "resources");
//   pack.setEndCell("stg2_24", 1, 11, "2-Yes-No");   // talk 1's end row, column 11
//   auto& w = makeWorld(pack.root());
#include <filesystem>
#include <string>

class PackCopy {
public:
    explicit PackCopy(std::filesystem::path root);
    std::string root() const { return root_.string(); }
    // Replaces cell `column` of the end row of talk `talk` in "CSV/<script>" (tab cells).
    void setEndCell(const std::string& script, int talk, std::size_t column, const std::string& value);

private:
    std::filesystem::path root_;
};
