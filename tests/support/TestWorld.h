#pragma once
// The test driver: a world over a resource folder (the bundled pack or a fixture folder),
// with the log captured, and helpers to step the clock and poke objects by path.
#include <string>
#include <vector>

#include "engine/scene/Log.h"
#include "engine/scene/World.h"

namespace eng::test {

// Collects engine-log and trace lines while it lives.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<std::string>& engine() const { return engine_; }
    const std::vector<std::string>& trace() const { return trace_; }
    bool engineHas(const std::string& part) const;
    bool traceHas(const std::string& part) const;
    std::size_t engineCount(const std::string& part) const;
    void clear() { engine_.clear(); trace_.clear(); }

private:
    int id_ = 0;
    std::vector<std::string> engine_;
    std::vector<std::string> trace_;
};

std::string fixtureDir();   // tests/fixtures
std::string resourceDir();  // the bundled resource pack

class TestWorld : public World {
public:
    explicit TestWorld(const std::string& root = fixtureDir());

    LogCapture log;

    // The object at a path from a root ("Root/Child"), shown or hidden.
    ObjRef at(const std::string& path) const;
    // Sends a message to the object at a path.
    bool send(const std::string& path, const std::string& name, const Arg& arg = {});
};

}  // namespace eng::test
