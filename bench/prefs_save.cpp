// One durable save of one changed key through the preference store, beside a bare SQLite
// upsert of the same row with the same settings (WAL, synchronous=FULL, one transaction).
// The two alternate in one loop, each on a database of its own in the same folder, so that
// a drift of the disk under a shared machine weighs on both alike; the ratio of the two is
// the store's own overhead on a save (the goal: about 1, the fsync dominates).
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <stdexcept>

#include "engine/services/SqlitePrefStore.h"

namespace {
namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

fs::path freshDir() {
    fs::path dir = fs::temp_directory_path() / ("casefile-bench-" + std::to_string(getpid()) + "-prefs");
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

// The store's schema and 100 rows, then the file closed.
void seed(const fs::path& file) {
    eng::SqlitePrefStore setup(file);
    for (int i = 0; i < 100; ++i) setup.setInt("key" + std::to_string(i), i);
    setup.save();
}

// The same upsert the store runs, with nothing around it.
class BareUpsert {
public:
    explicit BareUpsert(const fs::path& file) {
        if (sqlite3_open(file.c_str(), &db_) != SQLITE_OK) throw std::runtime_error("bare open failed");
        sqlite3_exec(db_, "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL", nullptr, nullptr, nullptr);
        sqlite3_prepare_v2(db_,
                           "INSERT INTO prefs(key, kind, value) VALUES(?1, 'int', ?2) "
                           "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value",
                           -1, &st_, nullptr);
    }
    ~BareUpsert() {
        sqlite3_finalize(st_);
        sqlite3_close(db_);
    }
    bool save(int n) {
        sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        sqlite3_bind_text(st_, 1, "iNowTicketNo", -1, SQLITE_STATIC);
        sqlite3_bind_int(st_, 2, n);
        bool ok = sqlite3_step(st_) == SQLITE_DONE;
        sqlite3_reset(st_);
        return sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK && ok;
    }

private:
    sqlite3* db_ = nullptr;
    sqlite3_stmt* st_ = nullptr;
};

double micros(Clock::duration d) { return std::chrono::duration<double, std::micro>(d).count(); }

// One iteration: one store save and one bare upsert, in turn.
void StoreSaveBesideBareUpsert(benchmark::State& state) {
    fs::path dir = freshDir();
    seed(dir / "store.sqlite3");
    seed(dir / "bare.sqlite3");
    double storeUs = 0, bareUs = 0;
    {
        eng::SqlitePrefStore store(dir / "store.sqlite3");
        BareUpsert bare(dir / "bare.sqlite3");
        std::int32_t n = 0;
        for (auto _ : state) {
            ++n;
            auto t0 = Clock::now();
            store.setInt("iNowTicketNo", n);
            bool stored = store.save();
            auto t1 = Clock::now();
            bool upserted = bare.save(n);
            auto t2 = Clock::now();
            if (!stored || !upserted) state.SkipWithError("a save failed");
            storeUs += micros(t1 - t0);
            bareUs += micros(t2 - t1);
        }
    }
    fs::remove_all(dir);
    double n = double(std::max<std::int64_t>(1, state.iterations()));
    state.counters["store_us"] = storeUs / n;
    state.counters["bare_us"] = bareUs / n;
    state.counters["ratio"] = bareUs > 0 ? storeUs / bareUs : 0;
    state.SetLabel("goal: ratio ~ 1");
}
BENCHMARK(StoreSaveBesideBareUpsert)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
