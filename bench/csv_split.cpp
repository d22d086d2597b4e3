// Cost of reading a stage script, measured against a plain copy of the same bytes.
// The script is generated: about 1 MB of talk rows, 16 tab-separated cells each, CR LF row
// ends, blocks of four "Next" rows closed by an "End" row (marker in column 4).
#include <benchmark/benchmark.h>

#include <cstring>
#include <string>

#include "core/MyCSV.h"

namespace {

std::string makeScript(std::size_t bytes) {
    std::string s;
    s.reserve(bytes + 256);
    for (int r = 0; s.size() < bytes; ++r) {
        const bool last = r % 5 == 4;
        s += std::to_string(r / 5 + 1) + "\t0" + std::to_string(r % 9 + 1) + "\t0" +
             std::to_string(r % 7 + 1) + "\tThe lamp in the study was still warm when we came in, row " +
             std::to_string(r) + ".\t" + (last ? "End" : "Next") + "\t\tbgm\t\t\t\t\t\t\t\t\t\r\n";
    }
    return s;
}

const std::string& script() {
    static const std::string s = makeScript(1 << 20);
    return s;
}

void setBytes(benchmark::State& state, const char* goal = "") {
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                            static_cast<int64_t>(script().size()));
    state.SetLabel(goal);
}

void BM_StringCopy(benchmark::State& state) {
    for (auto _ : state) {
        std::string copy = script();
        benchmark::DoNotOptimize(copy.data());
    }
    setBytes(state);
}

void BM_Memcpy(benchmark::State& state) {
    std::string dst(script().size(), '\0');
    for (auto _ : state) {
        std::memcpy(dst.data(), script().data(), script().size());
        benchmark::DoNotOptimize(dst.data());
        benchmark::ClobberMemory();
    }
    setBytes(state);
}

void BM_SplitCsvGridForList(benchmark::State& state) {
    for (auto _ : state) {
        auto& talks = MyCSV::SplitCsvGridForList(script());
        benchmark::DoNotOptimize(talks.size());
    }
    setBytes(state, "goal >= 800 MB/s");
}

// The whole script as one grid (what CSVLoad does with a resource).
void BM_SplitCsvGrid(benchmark::State& state) {
    for (auto _ : state) {
        auto grid = MyCSV::SplitCsvGrid(script());
        benchmark::DoNotOptimize(grid.size());
    }
    setBytes(state, "goal >= 800 MB/s");
}

// Every talk block turned into its grid, as the talks of a stage are begun one by one.
void BM_SplitCsvGridEveryBlock(benchmark::State& state) {
    const MyCSV::TalkList talks = MyCSV::SplitCsvGridForList(script());
    for (auto _ : state) {
        for (const auto& [number, block] : talks) {
            auto grid = MyCSV::SplitCsvGrid(block);
            benchmark::DoNotOptimize(grid.size());
        }
    }
    setBytes(state);
}

BENCHMARK(BM_StringCopy);
BENCHMARK(BM_Memcpy);
BENCHMARK(BM_SplitCsvGridForList);
BENCHMARK(BM_SplitCsvGrid);
BENCHMARK(BM_SplitCsvGridEveryBlock);

}  // namespace

BENCHMARK_MAIN();
