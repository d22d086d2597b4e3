/*
 * Turns the argument list into an Options value in one pass from left to right, and holds the help
 * and no-display texts. The helpers share the loop's index: an option with a value moves it onto
 * that value, so the loop's own increment lands on the next option. The first bad argument ends
 * the pass with a message and no Options. A repeated option replaces its earlier value, except
 * that --screenshot adds a request each time.
 */
#include "app/CommandLine.h"

#include <cmath>
#include <sstream>

namespace {

bool seconds(const std::string& s, double& v) {
    std::istringstream in(s);
    in >> v;
    // Peeking for the end refuses trailing text: "5" and "0.5" pass, "5s" and "-1" do not.
    return in && in.peek() == EOF && std::isfinite(v) && v >= 0;
}

// The value after option `i`, or false when it is missing.
bool value(const std::vector<std::string>& a, std::size_t& i, std::string& out, std::string& error) {
    if (i + 1 >= a.size()) {
        error = a[i] + " needs a value";
        return false;
    }
    // The next argument is taken whatever it looks like, so "--play --log" makes "--log" the file
    // name.
    out = a[++i];
    return true;
}

bool timeValue(const std::vector<std::string>& a, std::size_t& i, double& out, std::string& error) {
    std::string v;
    if (!value(a, i, v, error)) return false;
    if (seconds(v, out)) return true;
    // By now value() has moved i onto the bad text, so the option's name is one place back.
    error = a[i - 1] + ": \"" + v + "\" is not a number of seconds";
    return false;
}

}  // namespace

std::optional<Options> parseCommandLine(const std::vector<std::string>& a, std::string& error) {
    Options o;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const std::string& opt = a[i];
        std::string v;
        double t = 0;
        if (opt == "--headless") o.headless = true;
        else if (opt == "--log") o.log = true;
        else if (opt == "--help" || opt == "-h") o.help = true;
        else if (opt == "--resources") { if (!value(a, i, v, error)) return std::nullopt; o.resources = v; }
        else if (opt == "--data-dir") { if (!value(a, i, v, error)) return std::nullopt; o.dataDir = v; }
        else if (opt == "--play") { if (!value(a, i, o.playFile, error)) return std::nullopt; }
        else if (opt == "--seconds") { if (!timeValue(a, i, t, error)) return std::nullopt; o.seconds = t; }
        else if (opt == "--screenshot") {
            // Time comes before file: "--screenshot 5 shot.png" moves i by two. A bad time stops
            // here, so its message is not overwritten by the second check.
            if (!timeValue(a, i, t, error) || !value(a, i, v, error)) return std::nullopt;
            o.screenshots.push_back({t, v});
        } else {
            error = "unknown option " + opt;
            return std::nullopt;
        }
    }
    return o;
}

std::string usageText() {
    return "usage: casefile [options]\n"
           "  --headless            no window, silent audio, fixed 1/60 s step\n"
           "  --resources DIR       resource folder (default: ../share/casefile beside the\n"
           "                        program, else the build tree's pack)\n"
           "  --data-dir DIR        where saved data is kept (default: $XDG_DATA_HOME/casefile)\n"
           "  --seconds N           stop after N seconds of running, paused or not (headless runs\n"
           "                        without it end once the play script and screenshots are done)\n"
           "  --play FILE           run a script of timed taps and label waits\n"
           "  --screenshot T FILE   write a PNG of the screen T seconds into the run (repeatable)\n"
           "  --log                 print scene loads, talk rows, sounds and saves\n";
}

std::string headlessHint(const std::string& problem) {
    return "casefile: cannot open a window (" + problem +
           ").\n"
           "Run it headless instead, for example:\n"
           "  casefile --headless --seconds 10 --log\n"
           "  casefile --headless --play script.txt --screenshot 5 shot.png\n";
}
