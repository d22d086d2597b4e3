/*
 * Registers a log sink on construction, keeps what arrives on the engine channel and unregisters
 * on destruction.
 */
#pragma once
// Collects engine-log lines written while it lives.
#include <string>
#include <vector>

#include "engine/scene/Log.h"

class CsvTestLog {
public:
    CsvTestLog()
        : id_(eng::Log::addSink([this](eng::LogChannel ch, const std::string& line) {
              if (ch == eng::LogChannel::Engine) lines.push_back(line);
          })) {}
    ~CsvTestLog() { eng::Log::removeSink(id_); }
    CsvTestLog(const CsvTestLog&) = delete;
    CsvTestLog& operator=(const CsvTestLog&) = delete;

    // Declared before id_, so it exists before the sink can write to it.
    std::vector<std::string> lines;

private:
    int id_;
};
