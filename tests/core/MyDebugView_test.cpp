// Debug output: coloured log lines, the log file in the data folder, time marks and the
// on-screen debug window.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>

#include "core/DebugExamine.h"
#include "core/DebugLog.h"
#include "core/DebugLogger.h"
#include "core/MyDebugView.h"
#include "core/MyLibDebug.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "tests/core/CoreFixture.h"

namespace eng::test {
namespace {

using MyDebug::DebugLog;

// Gives each test a new world and the debug settings of a new run; DebugWindow builds on it.
class DebugOutput : public CoreTest {
protected:
    // These settings are static and outlive a test, so values left by an earlier one would
    // otherwise decide whether the log file is replaced and which lines are already collected.
    DebugOutput() {
        // A new run: the shared settings as the game starts with them.
        MyLibDebug::ViewLogFlg = true;
        MyLibDebug::FileOverride = false;
        MyLibDebug::ListData.clear();
        makeWorld(coreFixtureDir());
    }
    // One test switches logging off; without this the setting would leak into tests that use other
    // fixtures.
    ~DebugOutput() override { MyLibDebug::ViewLogFlg = true; }

    std::string logFile() const {
        // Binary mode keeps line ends as written, so the comparison is exact on each platform. If
        // the file does not exist the result is an empty string.
        std::ifstream in(dataDir / "DebugLog.txt", std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // Builds the text expected from one write: heading, lines, a rule as long as the heading, then
    // two blank lines. The time is fixed, so the heading matches only while the clock used for
    // logging stands at that moment.
    static std::string block(const std::vector<std::string>& lines) {
        std::string head = "====== DebugLog Day&Time[ 2024-01-01 00:00:00 ] ======";
        std::string out = head + "\n";
        for (auto& l : lines) out += l + "\n";
        return out + std::string(head.size(), '=') + "\n\n\n";
    }
};

// While FileOverride is false a write replaces the file; later writes of the run append. Resetting
// the flag is therefore enough to imitate a new run.
TEST_F(DebugOutput, WritesOfOneRunAppendBlocksAndTheNextRunReplacesTheFile) {
    DebugLog::OutputLogFile("first");
    DebugLog::OutputLogFile(std::vector<std::string>{"second", "third"});
    EXPECT_EQ(logFile(), block({"first"}) + block({"second", "third"}));

    MyLibDebug::FileOverride = false;  // as after a restart
    DebugLog::OutputLogFile("after restart");
    EXPECT_EQ(logFile(), block({"after restart"}));
}

// Pushing an empty list still writes a block, with the rule directly under the heading. That is
// why the expected file ends in block({}), which also proves that neither the pushed lines nor the
// cleared one came back.
TEST_F(DebugOutput, CollectedLinesGoOutAsOneBlockAndAreForgotten) {
    DebugLog::AddLogData("a");
    DebugLog::AddLogData("b");
    DebugLog::Push_OutputLogData();
    EXPECT_TRUE(MyLibDebug::ListData.empty());
    DebugLog::AddLogData("dropped");
    DebugLog::ClearLogData();
    DebugLog::Push_OutputLogData();
    EXPECT_EQ(logFile(), block({"a", "b"}) + block({}));
}

TEST_F(DebugOutput, ColouredLinesNameTheirColour) {
    struct Case {
        void (*write)(std::string_view);
        const char* line;
    } cases[] = {{DebugLog::Red, "<color=red>x</color>"},       {DebugLog::White, "<color=white>x</color>"},
                 {DebugLog::Green, "<color=green>x</color>"},   {DebugLog::Yellow, "<color=yellow>x</color>"},
                 {DebugLog::Blue, "<color=blue>x</color>"}};
    for (auto& c : cases) {
        // The whole log is compared with one line, so the line of the previous colour has to go
        // first.
        world().log.clear();
        c.write("x");
        EXPECT_EQ(world().log.engine(), std::vector<std::string>{c.line});
    }
}

TEST_F(DebugOutput, SwitchedOffOnlyTheWindowAndThePlainLoggerStillWrite) {
    MyLibDebug::ViewLogFlg = false;
    // This window has no label or other parts wired, so View_AddText must log its text without
    // anywhere to show it.
    ObjRef view = world().createObject("MyDebugView");
    auto* dv = view->addComponent<MyDebugView>();
    // Each text serves both as the written message and as the search key. The log is not cleared
    // between cases, so no text may be contained in another.
    struct Case {
        const char* what;
        std::function<void()> run;
        bool logged;
    } cases[] = {
        {"colour", [] { DebugLog::Red("colour"); }, false},
        {"time mark", [] { MyDebug::DebugExamine::Start("time mark"); }, false},
        {"window", [dv] { dv->View_AddText("window"); }, true},
        {"plain", [] { DebugLogger::Log("plain"); }, true},
    };
    for (auto& c : cases) {
        c.run();
        EXPECT_EQ(world().log.engineHas(c.what), c.logged) << c.what;
    }
    // The file output obeys the same switch. It must also leave FileOverride alone, or the first
    // write after switching on would append to the file of an earlier run.
    DebugLog::OutputLogFile("not written");
    EXPECT_FALSE(std::filesystem::exists(dataDir / "DebugLog.txt"));
    EXPECT_FALSE(MyLibDebug::FileOverride);  // the first real write still replaces the old file
}

TEST_F(DebugOutput, TimeMarksMeasureFromTheLastStart) {
    MyDebug::DebugExamine::Start("load");
    MyDebug::DebugExamine::End("load");
    auto& lines = world().log.engine();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "<color=red>Elapsed Starttime[ load ]</color>");
    // The elapsed time differs from run to run, so only its form is checked: digits on both sides
    // of a decimal point, then ms. The square brackets are escaped because they are literal text
    // here.
    EXPECT_TRUE(std::regex_match(lines[1], std::regex(R"(<color=red>Elapsed Endtime\[ load \] >> \d+\.\d+ ms</color>)")))
        << lines[1];
}

// The window as its template builds it: body, panel and scroll bar with sizes, captions, text.
class DebugWindow : public DebugOutput {
protected:
    // The order matters: the component is added and its fields are filled while the root is
    // inactive, and activation comes last, so that start-up finds all parts and the panel and bar
    // sizes to return to. Panel, bar and text hang under the body, but the two captions hang under
    // the root and so stay visible when the body is hidden.
    DebugWindow() {
        TestWorld& w = world();
        root = w.createObject("MyDebugView");
        root->setActive(false);  // wired before it wakes, as a template is
        ObjRef body = w.createObject("Body", root);
        panel = w.createObject("Panel", body)->addComponent<Sprite>();
        panel->width = 300, panel->height = 200;
        bar = w.createObject("Scrollbar", body)->addComponent<Sprite>();
        bar->width = 20, bar->height = 200;
        dv = root->addComponent<MyDebugView>();
        dv->goDebugView = body;
        dv->goPanel = panel->gameObject();
        dv->goScrollbar = bar->gameObject();
        dv->Viewtext = CompRef<Label>(w.createObject("Text", body)->addComponent<Label>());
        dv->txClose = CompRef<Label>(w.createObject("Close", root)->addComponent<Label>());
        dv->txWindowSize = CompRef<Label>(w.createObject("Size", root)->addComponent<Label>());
        // Text put in before waking, so that the check for an empty label proves it was cleared at
        // the start.
        dv->Viewtext->text = "left over";
        root->setActive(true);
    }
    // The plain pointers refer to components of objects in the world and do not keep them alive.
    ObjRef root;
    Sprite* panel = nullptr;
    Sprite* bar = nullptr;
    MyDebugView* dv = nullptr;
};

// Each added line ends in a line feed, and View_NewText drops what was there before. The log is
// separate from the label: "two" is still found in it after the label has been replaced.
TEST_F(DebugWindow, StartsEmptyAndCollectsLines) {
    EXPECT_EQ(MyDebugView::Instance(), dv);
    EXPECT_EQ(dv->Viewtext->text, "");
    dv->View_AddText("one");
    dv->View_AddText("two");
    EXPECT_EQ(dv->Viewtext->text, "one\ntwo\n");
    dv->View_NewText("fresh");
    EXPECT_EQ(dv->Viewtext->text, "fresh\n");
    EXPECT_TRUE(world().log.engineHas("two"));
    dv->DeleteText();
    EXPECT_EQ(dv->Viewtext->text, "");
}

// The enlarged size is fixed at 640 by 900 with a bar 40 wide, whereas the small size is whatever
// the parts had at the start, here 300 by 200 and 20 by 200. The caption names the size now in
// force, and WindowSizeFlg is false again once the window is small.
TEST_F(DebugWindow, SizeToggleEnlargesThenReturnsToTheSizeItWasMadeWith) {
    world().send("MyDebugView", "WindowSize");
    EXPECT_EQ(dv->txWindowSize->text, "▼Window：Max");
    EXPECT_EQ(std::pair(panel->width, panel->height), std::pair(640.0f, 900.0f));
    EXPECT_EQ(std::pair(bar->width, bar->height), std::pair(40.0f, 900.0f));
    world().send("MyDebugView", "WindowSize");
    EXPECT_EQ(dv->txWindowSize->text, "▼Window：Min");
    EXPECT_EQ(std::pair(panel->width, panel->height), std::pair(300.0f, 200.0f));
    EXPECT_EQ(std::pair(bar->width, bar->height), std::pair(20.0f, 200.0f));
    EXPECT_FALSE(dv->WindowSizeFlg);
}

// Here the caption names what the next press will do, so a closed window reads OPEN. The message
// goes to the root, which stays active; only the body is switched, so the second message still
// arrives.
TEST_F(DebugWindow, CloseToggleHidesAndShowsTheBody) {
    world().send("MyDebugView", "WindowClose");
    EXPECT_EQ(dv->txClose->text, "▼OPEN");
    EXPECT_FALSE(dv->goDebugView->activeSelf());
    world().send("MyDebugView", "WindowClose");
    EXPECT_EQ(dv->txClose->text, "▼CLOSE");
    EXPECT_TRUE(dv->goDebugView->activeSelf());
}

TEST_F(DebugOutput, BareWindowOfTheEntrySceneIgnoresItsMissingParts) {
    world().loadSceneNow("Holders");  // its MyDebugView has no body, panel, scroll bar or labels
    world().step();
    MyDebugView* dv = MyDebugView::Instance();
    ASSERT_NE(dv, nullptr);
    // Two calls run both directions of the toggle, enlarging and returning, since each touches the
    // panel, bar and caption that are absent here.
    dv->WindowSize();
    dv->WindowSize();
    dv->WindowClose();
    dv->View_AddText("still logged");
    EXPECT_TRUE(world().log.engineHas("still logged"));
}

}  // namespace
}  // namespace eng::test
