// The bundled pack holds what chapter 5's talk-only, bad-end, question, interrogation, true
// ending and epilogue stages open: every script loads and holds each talk, row, question,
// evidence prompt and chain the class relies on; every template, child, tween, button and
// clip the classes name exists. A failure names the stage, the name and what is missing.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/MyCSV.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TweenAlpha.h"
#include "engine/ui/TweenPosition.h"
#include "core/BtnMng.h"
#include "tests/support/GameTest.h"

namespace {

// The tests read cells 8 and 10 to 14 of a talk row, so a row of 16 cells covers every column they
// index.
constexpr std::size_t kColumns = 16;

// What a stage's script must hold.
struct Need {
    // Appended to "CSV/stg5_" to find the script: 8 reads CSV/stg5_8.
    int iStage;
    // An exact count, not a minimum: with 2, talks 1 and 2 must hold rows and talk 3 must be
    // absent.
    int iTalks;              // talks 1..N
    // The whole cell must equal this name, so a longer or shorter one fails.
    const char* strMusic;    // named in talk 1, row 0 ("" for none)
    // A minimum, so a script may grow without touching this table. Stage 16 asks for nine rows in
    // talk 2, which makes index 8, the last row the still test reads, exist.
    std::vector<std::pair<int, int>> rows;       // talk, rows at least
    // The count is a character because it is compared with the first character of the cell, which
    // limits it to one digit.
    std::vector<std::pair<int, char>> questions;  // talk whose end row asks "<n>-..."
    std::vector<int> evidence;                    // presenting talks: evidence prompt, no fade, no question
};

// The table is built on the first call and shared by reference afterwards. Stages 4 to 7 and 21
// have no entry, so nothing in this table checks a script for them.
const std::vector<Need>& needs() {
    static const std::vector<Need> n = {
        {0, 2, "", {}, {}, {}},
        {1, 1, "", {}, {{1, '2'}}, {}},
        {2, 3, "suiri2", {{3, 4}}, {}, {}},
        {3, 4, "", {}, {{1, '3'}}, {}},
        {8, 1, "", {{1, 28}}, {}, {}},
        {9, 5, "normal", {}, {{1, '2'}, {3, '2'}}, {}},
        {10, 3, "zinmon", {}, {}, {1, 2}},
        {11, 5, "zinmon", {}, {{1, '4'}}, {}},
        {12, 5, "zinmon", {}, {}, {1, 2, 3, 4}},
        {13, 5, "", {}, {{1, '2'}, {3, '2'}}, {2}},
        {14, 3, "", {}, {}, {1, 2}},
        {15, 3, "zinmon", {}, {}, {1}},
        {16, 2, "suiri2", {{2, 9}}, {}, {}},
        {17, 1, "", {}, {}, {}},
        {18, 2, "kintyou", {{1, 4}}, {}, {}},
        {19, 1, "kowai", {}, {}, {}},
        {20, 5, "kowai", {}, {}, {}},
        {22, 1, "", {}, {}, {}},
        {23, 3, "kintyou", {}, {}, {}},
        {24, 1, "", {{1, 22}}, {}, {}},
        {25, 7, "", {}, {}, {}},
        {26, 3, "gogogo", {{1, 11}}, {}, {}},
        {27, 6, "", {}, {}, {}},
        {28, 5, "kintyou", {}, {}, {}},
        {29, 3, "kanashi", {{1, 10}}, {}, {}},
        {30, 4, "", {}, {}, {}},
        {31, 2, "natsu", {{1, 31}}, {}, {}},
    };
    return n;
}

// The helpers share one world per test and record failures without stopping. A missing template
// comes back as an empty reference that expectChild and expectComp accept, so one run can report
// several gaps.
class Chapter5Resources : public eng::test::GameTest {
protected:
    // Makes the world on the first call and hands out the same one after that, so a test that
    // never calls it builds none.
    eng::test::TestWorld& pack() { return w_ ? *w_ : *(w_ = &makeWorld()); }
    // A file that cannot be read gives the same result as an empty one, so a caller that must tell
    // a missing script from missing talks checks the text first.
    std::string text(const std::string& path) { return pack().resources().readText(path).value_or(""); }
    // Splits the whole script on each call, then only the wanted talk into rows and cells. An
    // unknown number gives an empty grid, which lets a test ask for absence; taking the first or
    // last row relies on the talk existing.
    MyCSV::Grid talk(const std::string& script, int n) {
        const MyCSV::TalkList list = MyCSV::SplitCsvGridForList(script);
        auto it = list.find(n);
        return it == list.end() ? MyCSV::Grid{} : MyCSV::SplitCsvGrid(it->second);
    }
    // The template instantiated, or empty (with a failure naming it).
    eng::ObjRef make(const std::string& path) {
        // A fatal assertion needs a function returning void, so the failure is only recorded here
        // and the empty reference goes on to the caller.
        eng::ObjRef obj = pack().instantiate(path);
        EXPECT_TRUE(obj) << "template " << path << " is missing or refused";
        return obj;
    }
    // An empty object fails here too, so a missing template is reported once by make and again for
    // each child expected of it.
    void expectChild(const eng::ObjRef& obj, const std::string& path, const std::string& owner) {
        EXPECT_TRUE(obj && obj->findChild(path)) << owner << " lacks the child " << path;
    }
    // Returns the component so that the caller can go on to check its fields, or null after
    // recording the failure. Callers that read fields therefore do so inside an if on the result.
    template <class T>
    T* expectComp(const eng::ObjRef& obj, const std::string& what) {
        T* c = obj ? obj->getComponent<T>() : nullptr;
        EXPECT_TRUE(c) << what;
        return c;
    }

private:
    // Points at the world makeWorld returned by reference; the fixture does not delete it.
    eng::test::TestWorld* w_ = nullptr;
};

TEST_F(Chapter5Resources, EveryScriptHoldsWhatItsStageOpens) {
    for (const Need& n : needs()) {
        const std::string path = "CSV/stg5_" + std::to_string(n.iStage);
        // Adds the script's path to every failure in this round, so messages that give only a talk
        // number still identify the stage.
        SCOPED_TRACE(path);
        const std::string script = text(path);
        // This ends the whole test, not just the round, so the stages listed after this one are
        // not checked in that run.
        ASSERT_FALSE(script.empty()) << path << " is missing";
        // Rows end with CR LF and talk rows are at least 16 cells wide, or the stage refuses it.
        std::size_t start = 0;
        // Testing lf > start first rejects a bare line feed and keeps lf - 1 from going below zero
        // at byte 0. For "a\r\nb\n" the feed at 2 follows a CR and passes, start becomes 3, and
        // the feed at 4 follows "b" and fails.
        for (std::size_t lf; (lf = script.find('\n', start)) != std::string::npos; start = lf + 1)
            EXPECT_TRUE(lf > start && script[lf - 1] == '\r') << "a row without CR LF at byte " << lf;
        // After the loop start is one past the last line feed, which equals the size only if the
        // text ends there. "a\r\nb" leaves 3 against a size of 4.
        EXPECT_EQ(start, script.size()) << "the last row is not terminated";
        for (int t = 1; t <= n.iTalks; ++t) {
            const MyCSV::Grid rows = talk(script, t);
            // Fatal because the checks below take the first or last row of these talks, which an
            // empty grid does not have.
            ASSERT_FALSE(rows.empty()) << "talk " << t << " is missing";
            for (const auto& r : rows) EXPECT_GE(r.size(), kColumns) << "talk " << t << " has a short row";
        }
        // Only the number directly after the last is tried, so raising a script's talk count means
        // raising iTalks with it.
        EXPECT_TRUE(talk(script, n.iTalks + 1).empty()) << "talks beyond " << n.iTalks;
        EXPECT_EQ(talk(script, 1)[0][10], n.strMusic) << "the stage's music, registered from talk 1 row 0";
        for (auto [t, min] : n.rows) EXPECT_GE(talk(script, t).size(), std::size_t(min)) << "rows of talk " << t;
        for (auto [t, count] : n.questions) {
            const std::string q = talk(script, t).back()[11];
            // The size is tested first, which makes both index reads valid and demands text after
            // the dash: "2-" alone fails, "2-a" passes.
            EXPECT_TRUE(q.size() > 2 && q[0] == count && q[1] == '-') << "talk " << t << " asks " << q;
        }
        for (int t : n.evidence) {
            // A presenting talk is told by its end row: cell 12 carries a prompt with a dash in
            // it, while the question cell 11 and the fade cell 13 stay empty. A value in either of
            // those fails the check.
            const auto end = talk(script, t).back();
            EXPECT_NE(end[12].find('-'), std::string::npos) << "talk " << t << " has no evidence prompt";
            EXPECT_TRUE(end[13].empty() && end[11].empty()) << "presenting talk " << t << " must open the file";
        }
    }
}

// Talks that no code opens are reached by the end row before them: a fade and the next talk.
TEST_F(Chapter5Resources, ChainedTalksLeadOnThroughTheirEndRows) {
    struct Chain {
        int iStage;
        // The order is what is tested: {1, 2, 3} demands that talk 1 names 2 and talk 2 names 3.
        std::vector<int> talks;  // each leads to the next
    };
    const Chain chains[] = {{0, {1, 2}}, {2, {1, 2, 3}}, {16, {1, 2}}, {18, {1, 2}}, {20, {1, 2, 3, 4, 5}},
                            {25, {1, 2, 3, 4, 5, 6, 7}}, {26, {1, 2, 3}}, {27, {1, 2, 3, 4, 5, 6}},
                            {28, {1, 2, 3, 4, 5}}, {29, {1, 2, 3}}, {30, {1, 2, 3, 4}}, {31, {1, 2}}};
    for (const Chain& c : chains) {
        const std::string script = text("CSV/stg5_" + std::to_string(c.iStage));
        // Written as i + 1 < size so that the last talk is left out, since it has no successor,
        // and so that the unsigned size is never reduced below zero.
        for (std::size_t i = 0; i + 1 < c.talks.size(); ++i) {
            const auto end = talk(script, c.talks[i]).back();
            EXPECT_FALSE(end[13].empty()) << "stg5_" << c.iStage << " talk " << c.talks[i] << " has no fade";
            // The cell is compared as text, so a padded number such as "02" does not match "2".
            EXPECT_EQ(end[14], std::to_string(c.talks[i + 1])) << "stg5_" << c.iStage << " talk " << c.talks[i];
        }
        // The last talk must leave both the fade and the next-talk cell empty, otherwise the chain
        // would run on past its exit.
        const auto last = talk(script, c.talks.back()).back();
        EXPECT_TRUE(last[13].empty() && last[14].empty()) << "stg5_" << c.iStage << ": the exit talk jumps nowhere";
    }
}

TEST_F(Chapter5Resources, StillsTheScriptsAndTheEndingShowExist) {
    // Talk 2 of stage 16 shows its still before row 8; every row of the epilogue's talk 1 keeps its still.
    const MyCSV::Grid parting = talk(text("CSV/stg5_16"), 2);
    // The bound is inclusive: rows 0 to 8 are nine rows, all of which must keep the still.
    for (std::size_t r = 0; r <= 8; ++r) EXPECT_EQ(parting[r][8], "still_parting") << "stg5_16 talk 2 row " << r;
    for (const auto& row : talk(text("CSV/stg5_31"), 1)) EXPECT_EQ(row[8], "still_summer");

    expectComp<eng::TweenAlpha>(make("Still/still_parting"), "still_parting fades out by its alpha tween");
    eng::ObjRef summer = make("Still/still_summer");
    for (const char* c : {"a1", "a2", "a3", "b1", "b2"}) expectChild(summer, c, "still_summer");
    // Only these two of the five pieces need the tween. If the still itself is missing, an empty
    // reference is passed and recorded as a failure instead of being followed.
    for (const char* c : {"a3", "b1"}) expectComp<eng::TweenAlpha>(summer ? summer->findChild(c) : eng::ObjRef{}, std::string("still_summer/") + c + " has no alpha tween");
    // The zero is part of the fixed text, giving endstill_01 to endstill_09; a tenth still would
    // need another way to form the name.
    for (int i = 1; i <= 9; ++i) {
        const std::string name = "Still/endstill_0" + std::to_string(i);
        expectComp<eng::TweenAlpha>(make(name), name + " has no alpha tween");
    }
}

TEST_F(Chapter5Resources, TemplatesAndViewsTheClassesTouchExist) {
    eng::ObjRef panel = make("Common/TrueEndPanel");
    expectComp<eng::TweenAlpha>(panel ? panel->findChild("Text") : eng::ObjRef{}, "TrueEndPanel/Text has no alpha tween");
    expectChild(panel, "Text/Label", "TrueEndPanel");

    eng::ObjRef roll = make("Common/StaffRoll");
    // Each lookup starts from the one before and passes emptiness on, so a missing roll shows up
    // as failures for the panel and the logo rather than a null access.
    eng::ObjRef scroll = roll ? roll->findChild("ScrollPanel") : eng::ObjRef{};
    expectComp<eng::TweenPosition>(scroll, "StaffRoll/ScrollPanel has no position tween");
    eng::ObjRef logo = scroll ? scroll->findChild("Logo") : eng::ObjRef{};
    if (auto* c = expectComp<eng::BoxCollider>(logo, "the logo has no tap area")) {
        // The tap area has to be present yet switched off in the template itself, because nothing
        // in this test has run the roll.
        EXPECT_FALSE(c->enabled()) << "the logo waits for the roll";
    }
    if (auto* b = expectComp<BtnMng>(logo, "the logo has no button")) {
        EXPECT_EQ(b->strFuncName, "scGoToNextEnding");
        EXPECT_EQ(b->strArrArg, (eng::Args{"5", "31"}));
    }

    struct Button {
        const char* strTemplate;
        const char* strChild;
        const char* strMethod;
    };
    // Common/Review is listed twice because it has two buttons to check, each with its own method;
    // it is instantiated anew for each.
    for (const Button& b : {Button{"Common/Review", "Window/Yes", "callRevie"},
                            Button{"Common/Review", "Window/Close", "resetPopUpRevie"},
                            Button{"Common/ReviewAfter", "Window/Close", "resetPopUpRevie"}}) {
        eng::ObjRef popUp = make(b.strTemplate);
        expectChild(popUp, "Window/Label1", b.strTemplate);
        eng::ObjRef button = popUp ? popUp->findChild(b.strChild) : eng::ObjRef{};
        if (auto* m = expectComp<BtnMng>(button, std::string(b.strTemplate) + "/" + b.strChild + " is no button")) {
            EXPECT_EQ(m->strFuncName, b.strMethod);
        }
    }
    // Instantiating is the whole check here: make records the failure, so its result can be
    // dropped.
    for (const char* t : {"Common/RedFadeOut", "Common/FadeInOut3", "Common/FadeOut", "Common/Ending",
                          "Common/QuestionMenu", "Common/Good", "Common/Miss", "Common/TalkMenu", "Common/Gareki"})
        make(t);
    expectComp<eng::TweenAlpha>(make("Common/RedFadeOut"), "RedFadeOut has no alpha tween");
    eng::ObjRef black = make("Common/BlackFadeOut_Panel5");
    expectComp<eng::TweenAlpha>(black ? black->findChild("Fade") : eng::ObjRef{}, "BlackFadeOut_Panel5/Fade");

    for (const char* c : {"ori", "tyoku", "box1", "box2"}) expectChild(make("Bg/Bg21"), c, "Bg21");
    expectChild(make("Bg/Bg23"), "yamato", "Bg23");
    for (const char* v : {"Bg/Bg04", "Bg/Bg11", "Bg/Bg12", "Bg/Bg50", "Bg/Bg52"}) make(v);
}

// The battle: Mio and Hana tappable in its template, the two overlays, the blows' effects,
// the items that end it and its sounds.
TEST_F(Chapter5Resources, TheBattleHasItsFiguresOverlaysEffectsAndSounds) {
    eng::ObjRef battle = make("Common/ButtleNagi");
    // Each figure's child name is paired with the code its button must send as first argument, so
    // swapping the two codes fails even though both buttons work.
    for (auto [child, chara] : {std::pair{"Nagi", "02"}, std::pair{"Hasimoto", "08"}}) {
        eng::ObjRef figure = battle ? battle->findChild(child) : eng::ObjRef{};
        expectComp<eng::BoxCollider>(figure, std::string("ButtleNagi/") + child + " has no tap area");
        if (auto* b = expectComp<BtnMng>(figure, std::string("ButtleNagi/") + child + " is no button")) {
            EXPECT_EQ(b->strFuncName, "setCharaTap");
            EXPECT_EQ(b->strArrArg, (eng::Args{chara, ""}));
        }
    }
    // Both components are looked for on the overlay's root, not on a child as with
    // BlackFadeOut_Panel5.
    for (const char* overlay : {"Common/RedFadeOut", "Common/WhiteFadeOut_S"}) {
        eng::ObjRef o = make(overlay);
        expectComp<eng::Sprite>(o, std::string(overlay) + " has no sprite");
        expectComp<eng::TweenAlpha>(o, std::string(overlay) + " has no alpha tween");
    }
    for (const char* effect : {"Common/Slash1", "Common/Slash2"}) make(effect);
    for (int n = 1; n <= 5; ++n) make("Common/Blood" + std::to_string(n));
    // One name forms two paths: item28 gives ZmItem/ZmItem_item28 and icon/item28icon.
    for (const char* item : {"item28", "item66"}) {
        make(std::string("ZmItem/ZmItem_") + item);
        make(std::string("icon/") + item + "icon");
    }
    for (const char* clip : {"kintyou", "battle", "happou", "damage"})
        EXPECT_TRUE(pack().resources().resolve(std::string("Audio/") + clip, eng::ResourceKind::Audio))
            << "no clip Audio/" << clip;
}

TEST_F(Chapter5Resources, EveryClipTheStagesPlayExists) {
    // Every music name in needs() is repeated here. That table only checks that the script names
    // the music, so a new name there needs an entry here for the clip itself to be checked.
    for (const char* clip : {"suiri2", "kintyou", "kowai", "gogogo", "kanashi", "normal", "zinmon", "natsu",
                             "endingtrue", "jinari", "pikon1", "pikon2", "get", "button", "cancel"})
        EXPECT_TRUE(pack().resources().resolve(std::string("Audio/") + clip, eng::ResourceKind::Audio))
            << "no clip Audio/" << clip;
}

}  // namespace
