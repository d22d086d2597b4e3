// Questions at the end of a talk (the answer menu, its button placement, answering by label),
// evidence prompts with their file tab, the gauge flag that stops both, and the pointing
// panels' controls reaching the stage.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/AppManager.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/TweenColor.h"
#include "stage/TypingText.h"
#include "tests/stage/AskSceneTest.h"
#include "tests/stage/ScriptRow.h"

namespace {

// Talk n: one end row with the question (column 11) and evidence (column 12) cells given.
std::string endRow(const std::string& text, const std::string& question, const std::string& evidence) {
    return scriptRow({text, "", "", "", "End", "", "", "", "", "", "", question, evidence});
}

class QuestionsTest : public AskSceneTest {
protected:
    void SetUp() override {
        std::string s = "Question fixture\r\n";
        s += endRow("Who@did it?", "2-Tetsu-Nagi", "");           // talk 1
        s += endRow("Pick one.", "3-Red-Green-Blue", "");        // talk 2
        s += endRow("Pick any.", "4-One-Two-Three-Four", "");    // talk 3
        s += endRow("Odd count.", "5-A-B-C-D-E", "");            // talk 4
        s += endRow("Lost already.", "2-Yes-No", "p-Who was there?");  // talk 5
        writeResource("CSV/stg9_2.csv", s);
        enter(9, 2);
    }
    GameManager& gm() { return gameManager(); }
    bool typing() {
        auto* t = gm().goTyperText->getComponent<TypingText>();
        return gm().goTyperText->activeSelf() && t && t->bAnimeStatus;
    }
    bool runUntil(const std::function<bool()>& done, double seconds = 5) {
        for (double t = 0; t < seconds && !done(); t += 1.0 / 60) world().runFrames(1);
        return done();
    }
    // Opens the talk and taps its end row once the line is typed.
    void playTalk(int talk) {
        probe().ctrlTalk(talk, 0, true, true);
        ASSERT_TRUE(runUntil([&] { return !typing(); }));
        tap(gm().goTap);
        ASSERT_FALSE(probe().bTalkingFlg);
    }
    eng::ObjRef menu() { return probe().goQuestionMenu; }
    std::string answerText(int button) {
        eng::ObjRef b = menu()->findChild("Ans" + std::to_string(button) + "/QuestionText");
        return b->getComponent<eng::Label>()->text;
    }
    bool answerShown(int button) { return menu()->findChild("Ans" + std::to_string(button))->activeSelf(); }
    // Taps the shown answer button whose label reads `label`.
    void answer(const std::string& label) {
        for (int i = 1; i <= 4; ++i)
            if (answerShown(i) && answerText(i) == label) return tap(menu()->findChild("Ans" + std::to_string(i)));
        FAIL() << "no answer button reads " << label;
    }
};

TEST_F(QuestionsTest, TwoAnswersSitOnTheLowerButtonsAndAreAnsweredByLabel) {
    struct Case { std::string label, button; bool bRight; } cases[] = {{"Tetsu", "3", true}, {"Nagi", "4", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        probe().answers.clear();
        probe().scratchAtQuestionOpt.clear();
        world().log.clear();
        playTalk(1);
        ASSERT_TRUE(menu());
        EXPECT_EQ(menu()->parent()->name(), "BottomObj");
        EXPECT_TRUE(played("get"));
        EXPECT_FALSE(answerShown(1));
        EXPECT_FALSE(answerShown(2));
        EXPECT_EQ(answerText(3), "Tetsu");
        EXPECT_EQ(answerText(4), "Nagi");
        EXPECT_EQ(probe().scratchAtQuestionOpt, (std::vector<std::string>{"", "", "Ans3", "Ans4"}));
        EXPECT_FALSE(probe().goTmp3);
        // The question is shown as stored, "@" and all, over the talk window with no name.
        EXPECT_EQ(gm().uilFullLabel->text, "Who@did it?");
        EXPECT_EQ(probe().strQuestionText, "Who@did it?");
        EXPECT_EQ(probe().strDicNumQuestion, "1");
        EXPECT_TRUE(gm().goTalkCommon->activeSelf());
        EXPECT_FALSE(gm().goNamePlate->activeSelf());
        EXPECT_FALSE(gm().goTap->activeSelf());
        EXPECT_FALSE(gm().goSkip->activeSelf());
        EXPECT_NE(probe().listStrBackLog.back().find("Who\ndid it?"), std::string::npos);

        answer(c.label);
        EXPECT_TRUE(menu()->findChild("Ans" + c.button)->getComponent<eng::TweenColor>()->enabled());
        world().runSeconds(1.05);
        EXPECT_EQ(probe().answers, (std::vector<std::string>{c.button}));
        EXPECT_EQ(probe().bQuestionAns, c.bRight);
        EXPECT_FALSE(menu());
        EXPECT_EQ(probe().strQuestionText, "");
        EXPECT_TRUE(gm().goTap->activeSelf());
    }
}

TEST_F(QuestionsTest, AnswerPlacementByCount) {
    // Ans1..Ans4 in order; "" for a hidden button.
    struct Case { int talk; std::vector<std::string> buttons; } cases[] = {
        {2, {"", "Blue", "Red", "Green"}},
        {3, {"Four", "Three", "One", "Two"}},
        {4, {"", "", "", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("talk " + std::to_string(c.talk));
        playTalk(c.talk);
        ASSERT_TRUE(menu());
        for (int i = 1; i <= 4; ++i) {
            const std::string& want = c.buttons[std::size_t(i - 1)];
            EXPECT_EQ(answerShown(i), !want.empty()) << "Ans" << i;
            if (!want.empty()) {
                EXPECT_EQ(answerText(i), want) << "Ans" << i;
            }
        }
        // An item zoom opened over the question hides the menu.
        probe().chkQuestionMenu();
        EXPECT_FALSE(menu()->activeSelf());
        // Closed as an answer closes it.
        world().destroy(menu());
        gm().goTap->setActive(true);
    }
}

TEST_F(QuestionsTest, EmptyQuestionCellOpensNothing) {
    probe().chkQuestion("", "Plain row.", "7");
    EXPECT_FALSE(menu());
    EXPECT_EQ(probe().strQuestionText, "");
    EXPECT_FALSE(played("get"));
}

TEST_F(QuestionsTest, EvidencePromptPicksTheFileTab) {
    struct Case { std::string cell, prompt; bool bPeople; } cases[] = {
        {"p-Who was there?", "Who was there?", true},
        {"i-Show the weapon.", "Show the weapon.", false},
        {"x-Anything else.", "Anything else.", false},
    };
    eng::ObjRef file = gm().goFileMenu;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cell);
        file->findChild("fileBar/item")->setActive(true);
        file->findChild("fileBar/chara")->setActive(true);
        file->findChild("fileBar/item/on")->setActive(false);
        file->findChild("fileBar/chara/on")->setActive(false);
        world().log.clear();
        probe().chkTeijiQuestion(c.cell);
        EXPECT_TRUE(played("get"));
        EXPECT_EQ(gm().uilJinmonQuestion->text, c.prompt);
        EXPECT_EQ(gm().bFileMenuChara, c.bPeople);
        EXPECT_EQ(gm().bFileMenuItem, !c.bPeople);
        if (c.bPeople) {
            EXPECT_FALSE(file->findChild("fileBar/item")->activeSelf());
            EXPECT_TRUE(file->findChild("fileBar/chara/on")->activeSelf());
        } else {
            EXPECT_TRUE(file->findChild("fileBar/item/on")->activeSelf());
            EXPECT_FALSE(file->findChild("fileBar/chara")->activeSelf());
        }
    }
    // An empty cell only empties the prompt.
    world().log.clear();
    probe().chkTeijiQuestion("");
    EXPECT_EQ(gm().uilJinmonQuestion->text, "");
    EXPECT_FALSE(played("get"));
}

TEST_F(QuestionsTest, LostGaugeAtTalkEndOpensNoQuestionButStillShowsThePrompt) {
    probe().bGameOver = true;
    gm().uilJinmonQuestion->text = "stale";
    playTalk(5);
    EXPECT_FALSE(menu());
    EXPECT_EQ(probe().strQuestionText, "");
    EXPECT_FALSE(probe().bGameOver);
    EXPECT_EQ(gm().uilJinmonQuestion->text, "Who was there?");
    EXPECT_TRUE(gm().bFileMenuChara);

    // While the flag is set the prompt step alone leaves the label as it is.
    probe().bGameOver = true;
    probe().chkTeijiQuestion("i-Other");
    EXPECT_EQ(gm().uilJinmonQuestion->text, "Who was there?");
}

// The panels' controls reach the stage's four pointing hooks. Their marks and confirm buttons
// show only once a stage places a mark, and the hand mirror's trigger area only in its detail
// view (chapters 2 and 3 play both in tests/play); here they are shown by hand.
TEST_F(QuestionsTest, PointingPanelsReachTheStageHooks) {
    struct Controls {
        const char* panel;
        const char* wrong;
        const char* right;
    };
    for (const Controls c : {Controls{"WrongModePoint2", "img", "img/Trigger"}}) {
        SCOPED_TRACE(c.panel);
        gm().goFooter->setActive(true);
        probe().wrongModeCalls.clear();
        probe().openPointing(c.panel);
        eng::ObjRef p = probe().goWrongPoint;
        ASSERT_TRUE(p);
        EXPECT_EQ(p->findChild("text")->getComponent<eng::Label>()->text,
                  "Tap the spot that contradicts\nwhat you were just told.");
        EXPECT_FALSE(gm().goFooter->activeSelf());
        for (const char* hidden : {c.right, "Select", "SelectAgain"}) p->findChild(hidden)->setActive(true);

        tap(p->findChild(c.wrong));
        EXPECT_FALSE(probe().bTriggerPoint);
        tap(p->findChild(c.right));
        EXPECT_TRUE(probe().bTriggerPoint);
        tap(p->findChild("SelectAgain"));
        tap(p->findChild("Select"));
        EXPECT_EQ(probe().wrongModeCalls, (std::vector<std::string>{"wrong", "true", "reset", "ans"}));
        EXPECT_TRUE(probe().bQuestionAns);
        EXPECT_FALSE(probe().bWrongModeQuestion);
        EXPECT_FALSE(probe().goWrongPoint);
    }
}

}  // namespace
