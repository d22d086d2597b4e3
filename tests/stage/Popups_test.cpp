// Pop-ups in a stage: message pop-ups from the common table, help pages and their paging, the
// hint pop-up with its hint article and its walkthrough page for one ticket, and the header's
// ticket points and stock count.
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/AppManager.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "tests/stage/AskSceneTest.h"

namespace {

// Reads pop-ups the way a player sees them, through label texts, sprite names and lit ticket
// points, and keeps short accessors for the text table and the list of opened addresses.
class PopupsTest : public AskSceneTest {
protected:
    // The outside pages open in the system browser here, as where their addresses lead somewhere.
    PopupsTest() { pagesOpenIn("browser"); }
    // Writes a one-entry settings file and merges it over the current settings. Opening the stream
    // truncates the file, so a test may call this again to change the choice midway, as the
    // in-game page test does.
    void pagesOpenIn(const std::string& where) {
        const std::filesystem::path file = dataDir / "pages.json";
        // The stream is a temporary, destroyed at the end of this statement. That flushes and
        // closes the file before merge reads it; a named stream would still be open at that point.
        std::ofstream(file) << R"({"hintPagesOpenIn": ")" << where << "\"}";
        ASSERT_TRUE(settings.merge(file, false));
    }
    GameManager& gm() { return gameManager(); }
    // Returns "(none)" when the object, the child or its label is missing, so a wrong path fails
    // as a text mismatch and not as a crash.
    std::string label(const eng::ObjRef& obj, const std::string& path) {
        eng::ObjRef c = obj ? obj->findChild(path) : eng::ObjRef{};
        return c && c->getComponent<eng::Label>() ? c->getComponent<eng::Label>()->text : "(none)";
    }
    // With an empty path it reads the object's own sprite; otherwise it looks up the child. A null
    // object gives "(none)" either way.
    std::string sprite(const eng::ObjRef& obj, const std::string& path = "") {
        eng::ObjRef c = path.empty() ? obj : (obj ? obj->findChild(path) : eng::ObjRef{});
        return c && c->getComponent<eng::Sprite>() ? c->getComponent<eng::Sprite>()->spriteName : "(none)";
    }
    int pointsShown() {
        int n = 0;
        for (const eng::ObjRef& p : gm().goTicketGaugePoint) n += p->activeSelf() ? 1 : 0;
        return n;
    }
    std::string line(int n) { return app().strAppManagerLoadText[n]; }
    std::vector<std::string> opened() { return native.openedUrls(); }
};

TEST_F(PopupsTest, HeaderTicketsAtStageStart) {
    // Stored free tickets (-1: absent) -> points shown, 05:00 marker.
    struct Case { int iFree; int iPoints; bool bAM5; } cases[] = {
        {-1, 5, false}, {7, 5, false}, {5, 5, false}, {3, 3, false}, {0, 0, true}, {-2, 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.iFree);
        // In the table -1 means that the key is absent, so -2 stands for a stored value of -1.
        // That row expects no points and no 05:00 marker either: the marker belongs to a count of
        // exactly 0.
        if (c.iFree == -1)
            prefs.deleteKey("iNowTicketNo");
        else
            prefs.setInt("iNowTicketNo", c.iFree == -2 ? -1 : c.iFree);
        prefs.setInt("iStockTicketNo", 4);
        enter(9, 3);
        EXPECT_EQ(pointsShown(), c.iPoints);
        // The total alone would also fit points lit out of order; this checks that they fill from
        // the first one. A stored 7 still lights five.
        for (int i = 0; i < c.iPoints; ++i) EXPECT_TRUE(gm().goTicketGaugePoint[std::size_t(i)]->activeSelf());
        EXPECT_EQ(gm().goAM5->activeSelf(), c.bAM5);
        EXPECT_EQ(gm().uiliStockTicketNo->text, "+4");
        if (c.iFree == -1) {
            // Entering a stage without the key stores the full count of 5. The default of -9 is a
            // value no row expects, so a key that was never written cannot pass.
            EXPECT_EQ(prefs.getInt("iNowTicketNo", -9), 5);
        }
    }
    prefs.deleteKey("iStockTicketNo");
    enter(9, 3);
    EXPECT_EQ(gm().uiliStockTicketNo->text, "+0");
}

TEST_F(PopupsTest, HintPopUpShowsTheTicketsAndItsButtonPicture) {
    prefs.setInt("iNowTicketNo", 2);
    prefs.setInt("iStockTicketNo", 3);
    AskProbeStage& s = enter(1, 6);
    // Entering the stage leaves the button hidden; it appears once setHintBtn is called.
    EXPECT_FALSE(gm().goHintBtn->activeSelf());
    s.setHintBtn();
    tap(gm().goHintBtn);
    ASSERT_TRUE(s.goHintPopUp);
    EXPECT_TRUE(played("button"));
    EXPECT_EQ(s.goHintPopUp->parent()->name(), "MiddleObj");
    // The text shows the sum of both kinds, 2 free and 3 in stock.
    EXPECT_EQ(label(s.goHintPopUp, "PopUp/Ticket"), "Tickets held: 5\nA walkthrough uses 1 ticket.");
    EXPECT_EQ(sprite(s.goHintPopUp, "PopUp/HintBtn/Text"), "button_hint1_2");
    tap(s.goHintPopUp->findChild("PopUp/Close"));
    EXPECT_FALSE(s.goHintPopUp);
    EXPECT_TRUE(played("cancel"));

    // An English build offers no hint button.
    enter(1, 6);
    // Set after entering and before setHintBtn, so the flag is in place when the button would
    // otherwise be shown.
    gm().bLocalazeEng = true;
    probe().setHintBtn();
    EXPECT_FALSE(gm().goHintBtn->activeSelf());
}

// The count stands on its own in the text, so it reads right for one ticket as for many.
TEST_F(PopupsTest, HintPopUpTicketTextReadsRightForOneTicketAndForMany) {
    for (int free : {1, 0, 4}) {
        SCOPED_TRACE(free);
        prefs.setInt("iNowTicketNo", free);
        // With no stock the number in the text is the free count itself. The row with 0 also shows
        // that the pop-up opens for a player without tickets.
        prefs.setInt("iStockTicketNo", 0);
        AskProbeStage& s = enter(1, 6);
        s.setHintBtn();
        tap(gm().goHintBtn);
        ASSERT_TRUE(s.goHintPopUp);
        EXPECT_EQ(label(s.goHintPopUp, "PopUp/Ticket"),
                  "Tickets held: " + std::to_string(free) + "\nA walkthrough uses 1 ticket.");
    }
}

TEST_F(PopupsTest, WalkthroughSpendsATicketAndOpensTheStagesPage) {
    const std::string walk = "https://walkthrough.example.invalid/casefile/";
    struct Case {
        int chapter, stage, iFree, iStock;
        int iFreeAfter, iStockAfter, iPoints;
        bool bAM5;
        std::string stockLabel, url;
    } cases[] = {
        {2, 25, 0, 3, 0, 2, 0, true, "2", walk + "2_24"},  // a page shared by four stages
        {1, 6, 2, 0, 1, 0, 1, false, "0", walk + "1_6"},
        {5, 9, 1, 0, 0, 0, 0, true, "0", walk + "5_9"},    // the last ticket: no point left
    };
    // With no free ticket the stock pays: the first row goes from 0 free and 3 in stock to 0 and
    // 2. The second has free tickets only and goes from 2 to 1, leaving one point lit.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.chapter) + "_" + std::to_string(c.stage));
        prefs.setInt("iNowTicketNo", c.iFree);
        prefs.setInt("iStockTicketNo", c.iStock);
        AskProbeStage& s = enter(c.chapter, c.stage);
        // The list of opened addresses may already hold those of earlier rows, so the check is on
        // its growth by one.
        const std::size_t before = opened().size();
        // Puts a message pop-up underneath first, so that there is one for the walkthrough to
        // close.
        s.setPopUp({"Review", "61"});
        s.showHintPopUp();
        tap(s.goHintPopUp->findChild("PopUp/AnsBtn"));
        EXPECT_EQ(prefs.getInt("iNowTicketNo", -9), c.iFreeAfter);
        EXPECT_EQ(prefs.getInt("iStockTicketNo", -9), c.iStockAfter);
        // The spent ticket must already be saved when the page opens, not left waiting for a later
        // save.
        EXPECT_FALSE(prefs.hasUnsavedChanges());
        EXPECT_EQ(pointsShown(), c.iPoints);
        EXPECT_EQ(gm().goAM5->activeSelf(), c.bAM5);
        // After spending, the label is the bare number, while on entering a stage it carries a
        // plus sign, as in "+4".
        EXPECT_EQ(gm().uiliStockTicketNo->text, c.stockLabel);
        ASSERT_EQ(opened().size(), before + 1);
        EXPECT_EQ(opened().back(), c.url);
        // The hint pop-up stays with the new count; the message pop-up is closed.
        ASSERT_TRUE(s.goHintPopUp);
        EXPECT_EQ(label(s.goHintPopUp, "PopUp/Ticket"),
                  line(76) + std::to_string(c.iFreeAfter + c.iStockAfter) + line(77).replace(line(77).find('@'), 1, "\n"));
        EXPECT_FALSE(s.goPopUp);
    }
}

TEST_F(PopupsTest, WalkthroughWithoutAPageSpendsNothingAndSaysSo) {
    struct Case { int chapter, stage; } cases[] = {
        {3, 3},  // a hint page but no walkthrough
        {9, 3},  // no page at all
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.chapter) + "_" + std::to_string(c.stage));
        prefs.setInt("iNowTicketNo", 1);
        prefs.setInt("iStockTicketNo", 1);
        AskProbeStage& s = enter(c.chapter, c.stage);
        // Both lists are measured before the press: the addresses must not grow, and the dialogs
        // must grow by one.
        const std::size_t opens = opened().size(), told = native.dialogs().size();
        s.showHintPopUp();
        tap(s.goHintPopUp->findChild("PopUp/AnsBtn"));
        EXPECT_EQ(prefs.getInt("iNowTicketNo", -9), 1);
        EXPECT_EQ(prefs.getInt("iStockTicketNo", -9), 1);
        EXPECT_EQ(opened().size(), opens);
        ASSERT_EQ(native.dialogs().size(), told + 1);
        EXPECT_NE(native.dialogs().back().find("No ticket was used"), std::string::npos);
        // The pop-up stays, with the count unchanged, for the free hint article.
        ASSERT_TRUE(s.goHintPopUp);
        // One free and one in stock, both unspent, still add up to 2.
        EXPECT_EQ(label(s.goHintPopUp, "PopUp/Ticket"),
                  line(76) + "2" + line(77).replace(line(77).find('@'), 1, "\n"));
    }
}

TEST_F(PopupsTest, WalkthroughWithoutTicketsClosesThePopUpAndOpensNothing) {
    prefs.setInt("iNowTicketNo", 0);
    prefs.setInt("iStockTicketNo", 0);
    AskProbeStage& s = enter(1, 6);
    s.showHintPopUp();
    tap(s.goHintPopUp->findChild("PopUp/AnsBtn"));
    // Being out of tickets closes the pop-up, whereas a stage without a walkthrough page keeps it
    // open.
    EXPECT_FALSE(s.goHintPopUp);
    EXPECT_TRUE(opened().empty());
    EXPECT_EQ(prefs.getInt("iNowTicketNo", -9), 0);
    EXPECT_EQ(prefs.getInt("iStockTicketNo", -9), 0);
}

TEST_F(PopupsTest, HintArticleIsFreeAndClosesBothPopUps) {
    const std::string hint = "https://hints.example.invalid/casefile/";
    struct Case { int chapter, stage; std::string url; } cases[] = {
        {3, 3, hint + "3_3"}, {3, 20, hint + "3_18"}, {5, 15, hint + "5_12"}, {1, 7, ""}};
    // Stage numbers and page numbers can differ: 3_20 opens page 3_18 and 5_15 opens 5_12. An
    // empty address marks a stage without an article, where nothing opens but both pop-ups still
    // close.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.chapter) + "_" + std::to_string(c.stage));
        prefs.setInt("iNowTicketNo", 2);
        AskProbeStage& s = enter(c.chapter, c.stage);
        const std::size_t before = opened().size();
        s.setPopUp({"Review", "61"});
        s.showHintPopUp();
        tap(s.goHintPopUp->findChild("PopUp/HintBtn"));
        ASSERT_EQ(opened().size(), before + (c.url.empty() ? 0 : 1));
        if (!c.url.empty()) {
            EXPECT_EQ(opened().back(), c.url);
        }
        EXPECT_FALSE(s.goHintPopUp);
        EXPECT_FALSE(s.goPopUp);
        EXPECT_EQ(prefs.getInt("iNowTicketNo", -9), 2);
    }
}

// With the pages shown in the game (the bundled pack's addresses lead nowhere): the hint page
// is free, the walkthrough costs a ticket only when there is one to show, and a stage without
// a page says so. In the browser a page opened says where it went.
TEST_F(PopupsTest, PagesShownInTheGameCostATicketOnlyWhenShown) {
    // Replaces the "browser" choice made by the fixture's constructor before any stage is entered.
    pagesOpenIn("game");
    // Each row is a key, a tab and the words. Only stage 1_6 has rows, so 9_3 serves as the stage
    // without pages.
    writeResource("CSV/hintpage.csv", "hint1_6\tTHE ROOM: A HINT@@Search first.\nwalk1_6\tTHE ROOM: WALKTHROUGH@@Dial 1 9 2 1.\n");
    std::filesystem::copy_file(std::filesystem::path(eng::test::resourceDir()) / "Common" / "HintPage.json",
                               root / "Common" / "HintPage.json", std::filesystem::copy_options::overwrite_existing);
    struct Case {
        int chapter, stage;
        bool bPage;  // the pack holds the stage's hint and walkthrough words
    } cases[] = {{1, 6, true}, {9, 3, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.chapter) + "_" + std::to_string(c.stage));
        prefs.setInt("iNowTicketNo", 5);
        prefs.setInt("iStockTicketNo", 0);
        AskProbeStage& s = enter(c.chapter, c.stage);
        const std::size_t told = native.dialogs().size();
        s.showHintPopUp();
        tap(s.goHintPopUp->findChild("PopUp/HintBtn"));
        EXPECT_FALSE(s.goHintPopUp);
        EXPECT_EQ(static_cast<bool>(s.goHintPage), c.bPage);
        if (s.goHintPage) {
            EXPECT_NE(label(s.goHintPage, "Page/Text").find("HINT"), std::string::npos);
            // Closed before the walkthrough is asked for, so the page found afterwards cannot be
            // the hint page left open.
            tap(s.goHintPage->findChild("Page/Close"));
            EXPECT_FALSE(s.goHintPage);
        }
        // The press on the hint button closed the pop-up, so it has to be opened again for the
        // walkthrough.
        s.showHintPopUp();
        tap(s.goHintPopUp->findChild("PopUp/AnsBtn"));
        // The free hint came first, so a count of 4 shows that the walkthrough alone took a
        // ticket. Stage 9_3 keeps all 5.
        EXPECT_EQ(prefs.getInt("iNowTicketNo", -9), c.bPage ? 4 : 5);
        EXPECT_EQ(static_cast<bool>(s.goHintPage), c.bPage);
        if (s.goHintPage) {
            EXPECT_NE(label(s.goHintPage, "Page/Text").find("WALKTHROUGH"), std::string::npos);
        }
        EXPECT_EQ(native.dialogs().size(), told + (c.bPage ? 0 : 2)) << "no page: the player is told, twice";
        EXPECT_TRUE(opened().empty());
    }
    pagesOpenIn("browser");
    AskProbeStage& s = enter(1, 6);
    s.showHintPopUp();
    tap(s.goHintPopUp->findChild("PopUp/HintBtn"));
    // Must stop the test when the list is empty, because calling back() on an empty vector is
    // undefined.
    ASSERT_FALSE(native.dialogs().empty());
    EXPECT_NE(native.dialogs().back().find("web browser"), std::string::npos);
    EXPECT_FALSE(s.goHintPage);
}

TEST_F(PopupsTest, MessagePopUps) {
    AskProbeStage& s = enter(1, 5);
    // The first argument names the pop-up object and the second the line of the text table to
    // show, so "62" gives line(62).
    s.setPopUp({"Review", "61"});
    ASSERT_TRUE(s.goPopUp);
    EXPECT_EQ(s.goPopUp->name(), "Review(Clone)");
    EXPECT_EQ(s.goPopUp->parent()->name(), "MiddleObj");
    EXPECT_EQ(label(s.goPopUp, "Window/Label1"), "Enjoying the game?\nPlease leave a review in the store.");
    // The next one replaces it.
    s.setPopUp({"ReviewAfter", "62"});
    EXPECT_EQ(label(s.goPopUp, "Window/Label1"), line(62));
    // One child under the layer means that the earlier pop-up was removed, not covered by the new
    // one.
    EXPECT_EQ(world().at("MiddleObj")->childCount(), 1u);
    s.setPopUp({"TyuudanTyuui", "61"});
    ASSERT_TRUE(s.goPopUp);
    EXPECT_EQ(s.goPopUp->name(), "TyuudanTyuui(Clone)");
    // Any other name only closes.
    s.setPopUp({"Other", "61"});
    EXPECT_FALSE(s.goPopUp);
    EXPECT_EQ(world().at("MiddleObj")->childCount(), 0u);

    s.setPopUp({"TyuudanTyuui", "61"});
    // Drops the sounds logged so far, so that "cancel" can only come from this close button.
    world().log.clear();
    tap(s.goPopUp->findChild("Window/Close"));
    EXPECT_FALSE(s.goPopUp);
    EXPECT_TRUE(played("cancel"));
}

TEST_F(PopupsTest, InterruptionNoticeInASideStoryOrEndingLeadsToTheMyPage) {
    for (bool bEnding : {false, true}) {
        SCOPED_TRACE(bEnding ? "ending" : "side story");
        AskProbeStage& s = enter(1, 5);
        // Exactly one of the two flags is up in each pass, which shows that either is enough to
        // turn the notice into the my-page route.
        app().bSSFlg = !bEnding;
        app().bEndingFlg = bEnding;
        s.setPopUp({"TyuudanTyuui", "61"});
        EXPECT_FALSE(s.goPopUp);
        EXPECT_FALSE(app().bSSFlg);  // the my-page route has begun
        EXPECT_TRUE(gm().goAllNotActive->activeSelf());
        // The test lowers the flag itself so that the next pass does not start inside an ending.
        app().bEndingFlg = false;
    }
}

TEST_F(PopupsTest, ClosePopUpClosesTheParentButNeverALayerHolder) {
    AskProbeStage& s = enter(1, 5);
    s.setPopUp({"Review", "61"});
    // The argument names a part and its parent is what closes: "Window" lies directly inside the
    // pop-up, so the pop-up goes.
    s.closePopUp({"Window"});
    world().runFrames(1);
    EXPECT_FALSE(s.goPopUp);

    s.setPopUp({"Review", "61"});
    // Here the named object is the pop-up itself, whose parent is MiddleObj. Closing that would
    // take away the layer later pop-ups are placed in, so the call is refused and logged.
    s.closePopUp({"Review(Clone)"});
    world().runFrames(1);
    EXPECT_TRUE(world().at("MiddleObj"));
    EXPECT_TRUE(s.goPopUp);
    EXPECT_TRUE(world().log.engineHas("layer holder"));
}

TEST_F(PopupsTest, HelpPagesPageToTheirEndAndCallTheStage) {
    AskProbeStage& s = enter(1, 5);
    s.showHelp();
    ASSERT_TRUE(s.goHelp);
    EXPECT_EQ(s.goHelp->parent()->name(), "BottomObj");
    EXPECT_TRUE(gm().goPopUpBack->activeSelf());
    // The same button object serves all pages; only the picture in the "help" child changes, so
    // the reference is fetched once.
    eng::ObjRef next = s.goHelp->findChild("Next");
    tap(next);
    EXPECT_EQ(sprite(s.goHelp, "help"), "help5_2");
    EXPECT_TRUE(played("pera"));
    tap(next);
    EXPECT_EQ(sprite(s.goHelp, "help"), "help5_3");
    // The stage's hook has not run yet on the last page; it runs when the set closes, which also
    // puts the page counter back to 1.
    EXPECT_EQ(s.iNextHelpOpt, 0);
    tap(next);  // the third press of a three-page set closes it
    EXPECT_FALSE(s.goHelp);
    EXPECT_EQ(s.iHelpCounter, 1);
    EXPECT_EQ(s.iNextHelpOpt, 1);
}

TEST_F(PopupsTest, HelpClosedMidwayAndReopenedStartsAtItsFirstPage) {
    AskProbeStage& s = enter(1, 5);
    s.showHelp();
    tap(s.goHelp->findChild("Next"));
    EXPECT_EQ(sprite(s.goHelp, "help"), "help5_2");
    tap(s.goHelp->findChild("Close"));
    EXPECT_FALSE(s.goHelp);
    EXPECT_FALSE(gm().goPopUpBack->activeSelf());

    // The same set again: its pages from the first, all three before it closes.
    s.showHelp();
    ASSERT_TRUE(s.goHelp);
    tap(s.goHelp->findChild("Next"));
    EXPECT_EQ(sprite(s.goHelp, "help"), "help5_2");
    tap(s.goHelp->findChild("Next"));
    EXPECT_EQ(sprite(s.goHelp, "help"), "help5_3");
    EXPECT_EQ(s.iNextHelpOpt, 0);
    tap(s.goHelp->findChild("Next"));
    EXPECT_FALSE(s.goHelp);
    // Still 1 after two openings: closing midway did not call the hook, and only the set read to
    // its end did.
    EXPECT_EQ(s.iNextHelpOpt, 1);

    // The search help after a set left midway: its two pages, then the press that closes it.
    s.showHelp();
    tap(s.goHelp->findChild("Next"));
    s.showHelpFromSerch();
    ASSERT_TRUE(s.goHelp);
    // The search help starts one page earlier than the other set: its first press shows help4_1,
    // where the first press above showed help5_2. The third press closes both.
    s.setNextHelpFromSearch();
    EXPECT_EQ(sprite(s.goHelp, "help"), "help4_1");
    s.setNextHelpFromSearch();
    EXPECT_EQ(sprite(s.goHelp, "help"), "help4_2");
    s.setNextHelpFromSearch();
    EXPECT_FALSE(s.goHelp);
    // The finished search set raises the count from 1 to 2; the set abandoned at its second page
    // adds nothing.
    EXPECT_EQ(s.iNextHelpOpt, 2);
}

TEST_F(PopupsTest, BackPagingClosesAtTwoWithoutTheHook) {
    AskProbeStage& s = enter(1, 5);
    s.showHelp();
    // The counter is set by hand to start from a later page. The first step back takes it from 4
    // to 3 and shows help3; the next reaches 2, which closes the help and resets the counter to 1.
    s.iHelpCounter = 4;
    s.setBackHelp();
    // Read from the help object's own sprite, whereas paging forward changes the one in its "help"
    // child.
    EXPECT_EQ(sprite(s.goHelp), "help3");
    s.setBackHelp();
    EXPECT_FALSE(s.goHelp);
    EXPECT_EQ(s.iHelpCounter, 1);
    EXPECT_EQ(s.iNextHelpOpt, 0);
}

TEST_F(PopupsTest, HelpPopUpCloseBlocksInputForHalfASecond) {
    AskProbeStage& s = enter(1, 5);
    s.showHelpPopUp();
    ASSERT_TRUE(s.goHelp);
    EXPECT_EQ(s.goHelp->parent()->name(), "MiddleObj");
    tap(s.goHelp->findChild("Close"));
    EXPECT_FALSE(s.goHelp);
    EXPECT_TRUE(gm().goAllNotActive->activeSelf());
    // The pop-up vanishes at once, but the stage's close hook waits for the blocker: both change
    // within the half second run below.
    EXPECT_EQ(s.iClosePopUpOpt, 0);
    world().runSeconds(0.5);
    EXPECT_FALSE(gm().goAllNotActive->activeSelf());
    EXPECT_EQ(s.iClosePopUpOpt, 1);
}

}  // namespace
