#pragma once
// Runs the casefile program headless on a play file of tests/play/, in a data folder of its
// own, as a user runs it from the command line; keeps what it printed.
#include <filesystem>
#include <string>

// The whole of a file, as bytes; empty when it cannot be read.
std::string readWholeFile(const std::filesystem::path& file);

struct HeadlessRun {
    std::filesystem::path dir;  // holds data/, out (the trace), err
    int status = -1;            // the exit code, or -1 when the program did not exit
    std::string out, err;

    // `arguments` follow --headless --data-dir; "@DIR@" in them names `dir`. `settings` (a
    // settings.json for the data folder) is left out when empty.
    HeadlessRun(const std::string& name, const std::string& arguments, const std::string& settings = "");
    ~HeadlessRun();
    HeadlessRun(const HeadlessRun&) = delete;
    HeadlessRun& operator=(const HeadlessRun&) = delete;

    std::filesystem::path data() const { return dir / "data"; }
    // Where `line` is in the trace, searching from `from`; npos when it is not there.
    std::size_t find(const std::string& line, std::size_t from = 0) const;

private:
    std::string lines_;  // the trace after a line break, so every line stands between two
};
