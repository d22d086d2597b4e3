// The README's room example: casefile, headless, from a fresh data folder, plays
// tests/play/painting-room.play from the title through the prologue and the first stages to
// the painting room, solves it, and stops where the between-stages scene offers the next
// stage. The trace shows the way in order; the store, read afterwards, shows what was won.
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/services/Reachability.h"
#include "engine/services/SqlitePrefStore.h"
#include "tests/play/HeadlessRun.h"

namespace fs = std::filesystem;

namespace {

TEST(PaintingRoomPlay, ANewPlayerSolvesThePaintingRoom) {
    // The between-stages scene offers no stage without a network connection.
    if (!eng::anyOutsideInterface(eng::listInterfaces())) GTEST_SKIP() << "no network interface other than loopback";
    // No time server: the my page asks nobody, so the run is the same on every machine.
    const HeadlessRun run("painting-room",
                          "--play tests/play/painting-room.play --screenshot 390 '@DIR@/room.png'",
                          R"({"timeServer": ""})");
    ASSERT_EQ(run.status, 0) << run.err;

    const std::vector<std::string> way = {
        "scene MyPage", "talk 1 0: Rain on the dormitory roof.",
        "scene LoadForGame", "talk 11 0: Tetsu: A card with my face on it? Someone is playing games.",
        "talk 7 0: An old sword on a stand by the wall.",
        "talk 10 1: Nagi: Whose is it? Nobody in the dormitory owns one.",
        "scene LoadForGame", "talk 2 0: Tetsu: We tell the teacher. Better to be honest.",
        "scene LoadForGame", "scene LoadForGame", "talk 1 0: Naoya: The sword? It belonged to my grandfather.",
        "talk 3 0: Naoya: That is the family sword. Keep it safe for now.",
        "talk 7 0: The memo is whole again: four numbers, one nine two one.",
        "talk 15 0: The dust comes off. Under it a small dial is set into the frame.",
        "talk 18 0: Tetsu: Naoya's card. Another one of these.", "sound keyopen",
        "talk 17 1: Naoya: So that is where grandfather kept it.", "scene LoadForGame"};
    std::size_t at = 0;
    for (const std::string& line : way) {
        at = run.find(line, at);
        ASSERT_NE(at, std::string::npos) << "not in the trace after the lines before it: " << line;
        ++at;
    }

    eng::SqlitePrefStore store(run.data() / "prefs.sqlite3");
    EXPECT_EQ(store.getString("sStage1_Comp").substr(0, 8), "11111110");  // the prologue to the painting room
    EXPECT_EQ(store.getString("sNextStg"), "7");
    const std::string cards = store.getString("sGalleryCard");
    ASSERT_GE(cards.size(), 5u);
    EXPECT_EQ(cards[0], '1') << "Tetsu's card";
    EXPECT_EQ(cards[4], '1') << "Naoya's card";
    EXPECT_EQ(store.getInt("iNowTicketNo"), 5) << "the first stages are free";
    EXPECT_GT(fs::exists(run.dir / "room.png") ? fs::file_size(run.dir / "room.png") : 0u, 0u);
}

}  // namespace
