// The casefile program: the game in its window, or headless for tests and tools.
#include <csignal>
#include <iostream>
#include <string>
#include <vector>

#include "app/AllClasses.h"
#include "app/CommandLine.h"
#include "app/GameLoop.h"
#include "engine/scene/Log.h"
#include "engine/sdl/SdlWindow.h"

namespace {

// --log: the trace on standard output; engine-log lines keep going to standard error.
void printTrace() {
    eng::Log::addSink([](eng::LogChannel ch, const std::string& line) {
        if (ch == eng::LogChannel::Trace) std::cout << line << std::endl;
    });
    eng::Log::setEcho(true);
}

}  // namespace

int main(int argc, char** argv) {
    // A write past the file size limit (ulimit -f) then fails with its error, which the save
    // store and the screenshots report, instead of killing the game without a word.
    std::signal(SIGXFSZ, SIG_IGN);
    std::string error;
    auto options = parseCommandLine(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!options) {
        std::cerr << "casefile: " << error << "\n" << usageText();
        return 2;
    }
    if (options->help) {
        std::cout << usageText();
        return 0;
    }
    if (!options->headless) {
        std::string problem = eng::SdlWindow::displayProblem();
        if (!problem.empty()) {
            std::cerr << headlessHint(problem);
            return 2;
        }
    }
    if (options->log) printTrace();
    registerAllClasses();
    return runGame(*options);
}
