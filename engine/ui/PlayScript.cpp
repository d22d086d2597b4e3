/*
 * Reads a play script into a list of steps and runs them against a world. Parsing splits each line
 * into words, checks them by the step's first word and stops at the first bad line, so a script is
 * either whole or refused. At run time poll() works through the steps in order, keeping its place
 * between frames and stopping at a step that is not yet done. Taps go through Input's queue, while
 * waits read the label directly. The first failure ends the script for good.
 */
#include "engine/ui/PlayScript.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/scene/Log.h"
#include "engine/ui/Input.h"
#include "engine/ui/Label.h"

namespace eng {
namespace {

// Slack for times summed in doubles: ten steps of 0.1 give 0.9999999999999999, and a step at 1
// would otherwise slip by a frame.
constexpr double kTimeEpsilon = 1e-9;

// Splits a line into words; a quoted word may hold spaces and escapes.
bool words(std::string_view line, std::vector<std::string>& out, std::string& error) {
    std::size_t i = 0;
    while (i < line.size()) {
        if (line[i] == ' ' || line[i] == '\t' || line[i] == '\r') { ++i; continue; }
        std::string w;
        if (line[i] != '"') {
            while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') w += line[i++];
            out.push_back(std::move(w));
            continue;
        }
        // Starts past the opening quote and leaves only at the closing one or with an error. An
        // empty pair of quotes still gives a word, so a wait can ask for an empty text. The
        // closing quote ends the word even when no space follows.
        for (++i;; ++i) {
            if (i >= line.size()) { error = "a quote is not closed"; return false; }
            char c = line[i];
            if (c == '"') { ++i; break; }
            // An escaped n becomes a line break and other escaped characters stand for themselves.
            // A backslash at the very end of the line has nothing to escape and is kept, and the
            // quote is then reported as not closed.
            if (c == '\\' && i + 1 < line.size()) {
                char e = line[++i];
                w += e == 'n' ? '\n' : e;
            } else {
                w += c;
            }
        }
        out.push_back(std::move(w));
    }
    return true;
}

bool number(const std::string& s, double& v) {
    std::istringstream in(s);
    in >> v;
    // The whole word must be used up by the number: "270" passes, "270px" leaves "px" unread and
    // is refused.
    return in && in.peek() == EOF && std::isfinite(v);
}

bool parseTap(const std::vector<std::string>& w, PlayStep& s, std::string& error) {
    // Pause and resume have only three words, so they are handled before the test below, which
    // wants at least four.
    if (w.size() == 3 && (w[2] == "pause" || w[2] == "resume")) {
        if (!number(w[1], s.at) || s.at < 0) { error = "bad time \"" + w[1] + "\""; return false; }
        s.kind = w[2] == "pause" ? PlayStep::Kind::Pause : PlayStep::Kind::Resume;
        return true;
    }
    if (w.size() < 4 || w[2] != "tap") {
        error = "expected: at <seconds> tap <path> | <x> <y>, or at <seconds> pause | resume";
        return false;
    }
    if (!number(w[1], s.at) || s.at < 0) { error = "bad time \"" + w[1] + "\""; return false; }
    double x = 0, y = 0;
    // Five words that are not two numbers fall through to the error below. A single word after
    // "tap" is taken as a path even if it is a number, so "tap 270" looks for an object named 270.
    if (w.size() == 5 && number(w[3], x) && number(w[4], y)) {
        s.kind = PlayStep::Kind::TapPoint;
        s.point = {float(x), float(y)};
        return true;
    }
    if (w.size() != 4) { error = "a tap takes one object path or two numbers"; return false; }
    s.kind = PlayStep::Kind::TapObject;
    s.path = w[3];
    return true;
}

bool parseWait(const std::vector<std::string>& w, PlayStep& s, std::string& error) {
    if (w.size() != 4) { error = "expected: wait-label <path> \"<text>\" <seconds>"; return false; }
    if (!number(w[3], s.timeout) || s.timeout < 0) { error = "bad timeout \"" + w[3] + "\""; return false; }
    s.kind = PlayStep::Kind::WaitLabel;
    s.path = w[1];
    s.text = w[2];
    return true;
}

// Where a tap by path landed, in window pixels: a script of clicks for the real window can
// be made from a headless run's log.
void logTapPoint(const PlayStep& s, Vec2 screen) {
    std::ostringstream line;
    line << "play: line " << s.line << " at " << s.at << " tap " << s.path << " lands on " << std::lround(screen.x)
         << " " << std::lround(screen.y);
    Log::write(line.str());
}

}  // namespace

std::optional<PlayScript> PlayScript::parse(std::string_view text, std::string& error) {
    PlayScript script;
    int lineNo = 0;
    std::size_t pos = 0;
    // With <=, a text ending in a line break gives one last empty line, which is skipped. On the
    // final line end is the text's size, so pos goes one past it and the loop ends.
    while (pos <= text.size()) {
        std::size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(pos, end - pos);
        pos = end + 1;
        ++lineNo;
        std::vector<std::string> w;
        std::string why;
        PlayStep s;
        s.line = lineNo;
        bool ok = words(line, w, why);
        if (ok && (w.empty() || w[0].starts_with("#"))) continue;
        if (ok) {
            if (w[0] == "at") ok = parseTap(w, s, why);
            else if (w[0] == "wait-label") ok = parseWait(w, s, why);
            else { ok = false; why = "unknown step \"" + w[0] + "\""; }
        }
        if (!ok) {
            error = "line " + std::to_string(lineNo) + ": " + why;
            return std::nullopt;
        }
        script.steps_.push_back(std::move(s));
    }
    return script;
}

std::optional<PlayScript> PlayScript::load(const std::string& file, std::string& error) {
    std::error_code ec;
    // Some platforms open a folder as if it were a file, so it is refused by name first. With ec a
    // missing path does not throw but goes on to the open below, which reports it.
    if (std::filesystem::is_directory(file, ec)) {
        error = file + " is a folder, not a play script";
        return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = "cannot read " + file;
        return std::nullopt;
    }
    // Read one byte past the bound, so an endless source such as /dev/zero is refused too.
    std::string text(kMaxBytes + 1, '\0');
    in.read(text.data(), std::streamsize(text.size()));
    // A file shorter than the buffer sets the end and fail flags, which is the normal case here;
    // only bad() means a read error. gcount() then gives the true length.
    if (in.bad()) {
        error = "cannot read " + file;
        return std::nullopt;
    }
    text.resize(std::size_t(in.gcount()));
    if (text.size() > kMaxBytes) {
        error = file + ": a play script may be at most " + std::to_string(kMaxBytes) + " bytes";
        return std::nullopt;
    }
    auto script = parse(text, error);
    if (!script) error = file + ": " + error;
    return script;
}

ObjRef PlayScript::objectAt(const World& world, const std::string& path) {
    auto slash = path.find('/');
    std::string first = path.substr(0, slash);
    for (auto& r : world.roots()) {
        auto* o = r.get();
        if (!o || o->name() != first) continue;
        if (slash == std::string::npos) return r;
        // Roots may share a name: when this one lacks the child, the search goes on to the next
        // root of that name.
        if (auto hit = o->findChild(path.substr(slash + 1))) return hit;
    }
    return {};
}

void PlayScript::poll(World& world, Input& input) {
    // Steps that are due run in the same call: after a wait that ends at 5, taps set for 1 and 2
    // are both queued at once. Since taps are only queued here, a wait right after a tap first
    // sees the label as it was before that tap is delivered.
    while (!finished()) {
        const PlayStep& s = steps_[next_];
        bool done = s.kind == PlayStep::Kind::WaitLabel ? runWait(s, world) : runTap(s, world, input);
        if (!done) return;
        ++next_;
    }
}

bool PlayScript::runTap(const PlayStep& s, World& world, Input& input) {
    if (world.runTime() + kTimeEpsilon < s.at) return false;
    if (s.kind == PlayStep::Kind::Pause || s.kind == PlayStep::Kind::Resume) {
        // As the window reports losing and regaining the player's attention.
        world.pause(s.kind == PlayStep::Kind::Pause);
        return true;
    }
    if (s.kind == PlayStep::Kind::TapPoint) {
        input.pressScreen(s.point);
        return true;
    }
    ObjRef target = objectAt(world, s.path);
    // The log line reads the back of the input queue, so it must come right after tapObject has
    // put the press there.
    if (!target) fail(s, "no object " + s.path);
    else if (!input.tapObject(target)) fail(s, s.path + " has no collider");
    else logTapPoint(s, input.lastPressOnScreen());
    return !failed();
}

bool PlayScript::runWait(const PlayStep& s, World& world) {
    // The timeout counts from the first poll that reaches this step, not from the start of the
    // run: a 10 s wait reached at 4 fails once the clock is past 14. A match clears waiting_, so
    // the next wait takes its own start time.
    if (!waiting_) {
        waiting_ = true;
        waitStart_ = world.runTime();
    }
    // Looked up again on each poll, since the object may not exist yet when the wait begins.
    auto* o = objectAt(world, s.path).get();
    auto* label = o ? o->getComponent<Label>() : nullptr;
    if (label && label->text == s.text) {
        waiting_ = false;
        return true;
    }
    if (world.runTime() - waitStart_ > s.timeout + kTimeEpsilon) {
        std::string shown = label ? "it shows \"" + label->text + "\"" : (o ? "it has no label" : "no such object");
        fail(s, "label " + s.path + " did not show \"" + s.text + "\" within " + std::to_string(s.timeout) +
                    " s (" + shown + ")");
    }
    return false;
}

void PlayScript::fail(const PlayStep& s, const std::string& why) {
    // failed() tests for a non-empty text; the line prefix makes sure of that whatever the reason
    // says.
    failure_ = "line " + std::to_string(s.line) + ": " + why;
}

}  // namespace eng
