// A writer process is killed at random moments; every save it had confirmed must be there
// afterwards, complete (one save is all or nothing), and the file must pass integrity_check.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>

#include "engine/services/SqlitePrefStore.h"
#include "tests/engine/services/TempDir.h"

namespace eng {
namespace {

constexpr int kRounds = 200;
constexpr int kSlots = 20;

std::string textFor(int n) { return "v'\";" + std::to_string(n) + " 値"; }

// The child: continues the counter it finds, saving several keys per step, and confirms
// each completed save on the pipe.
[[noreturn]] void writeUntilKilled(const std::filesystem::path& file, int confirmFd) {
    SqlitePrefStore s(file);
    int n = s.getInt("counter");
    for (int step = 0; step < 100000; ++step) {
        ++n;
        s.setInt("counter", n);
        s.setString("text", textFor(n));
        s.setFloat("quarter", float(n) / 4);
        s.setInt("slot" + std::to_string(n % kSlots), n);
        if (!s.save()) _exit(2);
        if (write(confirmFd, &n, sizeof n) != sizeof n) _exit(3);
    }
    _exit(0);
}

int lastConfirmed(int fd, int previous) {
    int n = 0;
    while (read(fd, &n, sizeof n) == sizeof n) previous = std::max(previous, n);
    return previous;
}

std::string integrityCheck(const std::filesystem::path& file) {
    sqlite3* db = nullptr;
    std::string result = "cannot open";
    sqlite3_stmt* st = nullptr;
    if (sqlite3_open(file.c_str(), &db) == SQLITE_OK &&
        sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &st, nullptr) == SQLITE_OK &&
        sqlite3_step(st) == SQLITE_ROW)
        result = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
    sqlite3_finalize(st);
    sqlite3_close(db);
    return result;
}

void expectConsistent(const std::filesystem::path& file, int confirmed, int round) {
    SqlitePrefStore s(file);
    ASSERT_EQ(s.notice(), "") << "round " << round;
    int n = s.getInt("counter");
    // The child may have committed one save more than it managed to confirm.
    ASSERT_GE(n, confirmed) << "round " << round;
    if (n == 0) return;
    EXPECT_EQ(s.getString("text"), textFor(n)) << "round " << round;
    EXPECT_EQ(s.getFloat("quarter"), float(n) / 4) << "round " << round;
    EXPECT_EQ(s.getInt("slot" + std::to_string(n % kSlots)), n) << "round " << round;
    for (int i = 0; i < kSlots; ++i) {
        int v = s.getInt("slot" + std::to_string(i), -1);
        if (v >= 0) {
            EXPECT_TRUE(v % kSlots == i && v <= n) << "round " << round << " slot " << i;
        }
    }
}

TEST(PrefStoreKill, ConfirmedSavesSurviveAKilledWriter) {
    test::TempDir dir;
    auto file = dir / "prefs.sqlite3";
    std::mt19937 rng(20240312);
    std::uniform_int_distribution<int> delayUs(0, 12000);
    int confirmed = 0, killedDuringWork = 0;
    for (int round = 0; round < kRounds; ++round) {
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            close(fds[0]);
            writeUntilKilled(file, fds[1]);
        }
        close(fds[1]);
        // Even rounds: a moment after the start (opening included). Odd rounds: a moment after
        // the first confirmed save, so kills land amid saves however slow the machine is.
        if (round % 2) {
            pollfd p{fds[0], POLLIN, 0};
            poll(&p, 1, 5000);
        }
        usleep(useconds_t(delayUs(rng)));
        kill(pid, SIGKILL);
        int status = 0;
        waitpid(pid, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer ended by itself, status " << status;
        int before = confirmed;
        confirmed = lastConfirmed(fds[0], confirmed);
        close(fds[0]);
        killedDuringWork += confirmed > before;
        ASSERT_EQ(integrityCheck(file), "ok") << "round " << round;
        expectConsistent(file, confirmed, round);
        if (HasFatalFailure()) return;
    }
    // The kills must have landed while saves were going on, not only before the first one:
    // every odd round waits for a confirmed save, so at least half of them did, however busy
    // the machine is; a quick machine lands many of the even rounds amid saves too.
    EXPECT_GE(killedDuringWork, kRounds / 2);
    EXPECT_GE(confirmed, kRounds / 2);
}

}  // namespace
}  // namespace eng
