/*
 * Writes an optional settings file into an emptied temporary folder, runs the program through the
 * shell, and reads both output streams back for line searches.
 */
#include "tests/play/HeadlessRun.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

std::string readWholeFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

HeadlessRun::HeadlessRun(const std::string& name, const std::string& arguments, const std::string& settings)
    : dir(fs::temp_directory_path() / ("casefile-" + name + "-" + std::to_string(::getpid()))) {
    // An earlier process with the same id may have left a folder of this name.
    fs::remove_all(dir);
    fs::create_directories(data());
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // program starts.
    if (!settings.empty()) std::ofstream(data() / "settings.json") << settings;
    std::string args = arguments;
    for (auto at = args.find("@DIR@"); at != std::string::npos; at = args.find("@DIR@"))
        args.replace(at, 5, dir.string());
    const std::string cmd = "cd '" CASEFILE_SOURCE_DIR "' && '" CASEFILE_BINARY "' --headless --data-dir '" +
                            data().string() + "' " + args + " --log >'" + (dir / "out").string() + "' 2>'" +
                            (dir / "err").string() + "'";
    const int raw = std::system(cmd.c_str());
    if (raw != -1 && WIFEXITED(raw)) status = WEXITSTATUS(raw);
    out = readWholeFile(dir / "out");
    err = readWholeFile(dir / "err");
    lines_ = "\n" + out;
}

HeadlessRun::~HeadlessRun() {
    std::error_code ec;
    // The error_code form does not throw when removal fails, which matters in a destructor.
    fs::remove_all(dir, ec);
}

// To search on after a hit, pass its position plus one.
std::size_t HeadlessRun::find(const std::string& line, std::size_t from) const {
    // Whole lines only; a hit's line break is where the line starts in `out`.
    return lines_.find("\n" + line + "\n", from);
}
