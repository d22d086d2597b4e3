// The talk text as it is drawn: Nagi's and Tetsu's rows at the dormitory gate (stage 2_0), and
// then every speaker of the speaker table on the same window, each read from an offscreen
// canvas against the window's drawn colour.
#include <cstdint>
#include <set>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "stage/GameManager.h"
#include "stage/StgBase.h"
#include "stage/TalkSpeakers.h"
#include "tests/engine/ui/canvas_support.h"
#include "tests/play/Chapter2Play.h"
#include "tests/play/TalkContrast.h"

namespace {

using namespace ch2play;

class TalkColoursPlay : public Chapter2Play {
protected:
    talkcontrast::Drawn drawn(eng::Canvas& canvas) {
        GameManager* gm = player->driver().game();
        return talkcontrast::measure(world(), canvas, gm->goTalkCommon->findChild("WindowBack"),
                                     gm->goTalkCommon->findChild("FullLabel"));
    }
    const eng::Label& text() { return *player->driver().game()->uilFullLabel; }
};

TEST_F(TalkColoursPlay, EverySpeakersTextReadsOnTheWindowAsDrawn) {
    CANVAS_OR_SKIP(canvas);
    StagePlayer& p = enter(0);
    // Nagi opens the gate's first topic; Tetsu answers.
    struct Row { int row; const char* who; } rows[] = {{0, "Nagi"}, {1, "Tetsu"}};
    ASSERT_TRUE(p.play("figure topic:1"));
    for (const Row& r : rows) {
        SCOPED_TRACE(r.who);
        ASSERT_TRUE(p.play("row:1." + std::to_string(r.row)));
        world().runFrames(240);  // the row typed out
        const talkcontrast::Drawn d = drawn(*canvas);
        EXPECT_TRUE(talkcontrast::reads(text(), d));
    }
    // Every speaker of the table on the same row, each pair of colours once.
    std::set<std::pair<std::uint32_t, std::uint32_t>> measured;
    const auto packed = [](talkspeakers::Rgba c) { return std::uint32_t(c.r << 24 | c.g << 16 | c.b << 8 | c.a); };
    for (const talkspeakers::Speaker& s : talkspeakers::all()) {
        if (!measured.insert({packed(s.text), packed(s.outline)}).second) continue;
        SCOPED_TRACE("speaker " + std::string(s.key));
        player->driver().stage()->setNameLabelandColor(std::string(s.key));
        EXPECT_TRUE(talkcontrast::reads(text(), drawn(*canvas)));
    }
}

}  // namespace
