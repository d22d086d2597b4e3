// One durable save of one changed key through the preference store, beside a bare SQLite
// upsert of the same row with the same settings (WAL, synchronous=FULL, one transaction).
// The ratio of the two is the store's own overhead on a save.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>

#include "engine/services/SqlitePrefStore.h"

namespace {
namespace fs = std::filesystem;

fs::path freshDir(const char* name) {
    fs::path dir = fs::temp_directory_path() / ("casefile-bench-" + std::to_string(getpid()) + "-" + name);
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

void StoreSaveOneKey(benchmark::State& state) {
    fs::path dir = freshDir("store");
    {
        eng::SqlitePrefStore store(dir / "prefs.sqlite3");
        for (int i = 0; i < 100; ++i) store.setInt("key" + std::to_string(i), i);
        store.save();
        std::int32_t n = 0;
        for (auto _ : state) {
            store.setInt("iNowTicketNo", ++n);
            if (!store.save()) state.SkipWithError("save failed");
        }
    }
    fs::remove_all(dir);
}

void BareUpsertOneRow(benchmark::State& state) {
    fs::path dir = freshDir("bare");
    {
        eng::SqlitePrefStore setup(dir / "prefs.sqlite3");  // same schema and rows
        for (int i = 0; i < 100; ++i) setup.setInt("key" + std::to_string(i), i);
    }
    sqlite3* db = nullptr;
    sqlite3_open((dir / "prefs.sqlite3").c_str(), &db);
    sqlite3_exec(db, "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL", nullptr, nullptr, nullptr);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db,
                       "INSERT INTO prefs(key, kind, value) VALUES(?1, 'int', ?2) "
                       "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value",
                       -1, &st, nullptr);
    int n = 0;
    for (auto _ : state) {
        sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        sqlite3_bind_text(st, 1, "iNowTicketNo", -1, SQLITE_STATIC);
        sqlite3_bind_int(st, 2, ++n);
        if (sqlite3_step(st) != SQLITE_DONE) state.SkipWithError("upsert failed");
        sqlite3_reset(st);
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    }
    sqlite3_finalize(st);
    sqlite3_close(db);
    fs::remove_all(dir);
}

BENCHMARK(StoreSaveOneKey)->Unit(benchmark::kMicrosecond);
BENCHMARK(BareUpsertOneRow)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
