/*
 * Gives tests a world whose log lines are collected, and finds its objects by slash-separated path
 * so that tests can inspect them or send them messages.
 */
#include "tests/support/TestWorld.h"

#include <algorithm>

namespace eng::test {

LogCapture::LogCapture() {
    // The sink keeps a pointer to this object, so the destructor has to remove it and copying is
    // disabled.
    id_ = Log::addSink([this](LogChannel ch, const std::string& line) {
        (ch == LogChannel::Engine ? engine_ : trace_).push_back(line);
    });
}

LogCapture::~LogCapture() { Log::removeSink(id_); }

static bool anyHas(const std::vector<std::string>& lines, const std::string& part) {
    return std::any_of(lines.begin(), lines.end(), [&](auto& l) { return l.find(part) != std::string::npos; });
}

bool LogCapture::engineHas(const std::string& part) const { return anyHas(engine_, part); }
bool LogCapture::traceHas(const std::string& part) const { return anyHas(trace_, part); }

std::size_t LogCapture::engineCount(const std::string& part) const {
    return static_cast<std::size_t>(
        std::count_if(engine_.begin(), engine_.end(), [&](auto& l) { return l.find(part) != std::string::npos; }));
}

std::string fixtureDir() { return CASEFILE_TEST_FIXTURES; }
std::string resourceDir() { return CASEFILE_RESOURCE_DIR; }

// The log member is built after the World base, so lines logged during the base's construction are
// not captured.
TestWorld::TestWorld(const std::string& root) : World(root) {}

ObjRef TestWorld::at(const std::string& path) const {
    auto slash = path.find('/');
    std::string first = path.substr(0, slash);
    for (auto& r : roots()) {
        auto* o = r.get();
        // Roots may share a name: one that lacks the rest of the path does not end the search.
        if (!o || o->name() != first) continue;
        if (slash == std::string::npos) return r;
        if (auto hit = o->findChild(path.substr(slash + 1))) return hit;
    }
    return {};
}

bool TestWorld::send(const std::string& path, const std::string& name, const Arg& arg) {
    return sendMessage(at(path), name, arg);
}

}  // namespace eng::test
