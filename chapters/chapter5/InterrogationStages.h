#pragma once
// Chapter 5's interrogation of "08" in view 23, stages 9 to 15. The gauge in the header is
// carried from stage to stage under "fJINMON_5_" + stage; wrong steps cost, and when it runs
// empty the stage base takes the bad end (stage 16). Within a stage the player answers the
// script's questions and presents entries of the file to "08". A presentation is judged by
// the entry and by the talk number that the button of "08" carries (the presenting talk's, or
// that of the wrong talk played since), as each stage's table in InterrogationStages.cpp says.
#include <span>

#include "chapters/common/Ch45TopicStage.h"
#include "chapters/common/StageTable.h"

// One presentation: the entry ("" for any other entry) shown with one of the talk numbers
// (none listed: any) plays the talk.
struct Ch5Present {
    const char* strEntry;
    int iWith1, iWith2;  // talk numbers the button of "08" may carry; 0: unused
    int iTalk;
    bool bRight;
};

struct Ch5Run {
    Ch45Music music = Ch45Music::None;
    const char* strMusic = "";
    int iPresenting[4] = {};  // talks whose end opens the file to present; 0: unused
    std::span<const Ch5Present> presents = {};
    int iExitTalk = 0;  // left through the result route to iNext after a right answer; 0: own exits
    int iNext = 0;
};

class Ch5RunStage : public Ch45TopicStage {
    ENG_COMPONENT(Ch5RunStage, Ch45TopicStage)
public:
    bool setItemToChara(const eng::Args& strArrArgs) override;
    void setItemWrongTalk(const eng::Args& strArrArgs) override;

protected:
    using Row = Ch5Run;
    virtual const Row& row() const = 0;
    Ch45Plan plan() const override;
    void onTalkEnd(int iTalk) override;
    // The table entry for the tap [character, talk number] among the right or the wrong ones.
    const Ch5Present* presentFor(const eng::Args& strArrArgs, bool bRight) const;
    virtual void rightPresented() {}
};

TABLE_STAGE(Stg5_10, Ch5RunStage, row)  // who stood at the door: present Taro
TABLE_STAGE(Stg5_14, Ch5RunStage, row)  // where the doctor went: present the map
TABLE_STAGE(Stg5_15, Ch5RunStage, row)  // the last lie: present the seal

// Where Hana was: two questions; the wrong answers end the run, the second right one leads on.
class Stg5_9 : public Ch5RunStage {
    ENG_COMPONENT(Stg5_9, Ch5RunStage)
protected:
    const Row& row() const override;
    std::span<const Ch45Answer> answers() const override;
    Ch45AnswerForm answerForm() const override { return Ch45AnswerForm::TalkKeyed; }
    void onTalkEnd(int iTalk) override;
};

// Why Taro came: one four-answer question, asked again after each wrong answer.
class Stg5_11 : public Ch5RunStage {
    ENG_COMPONENT(Stg5_11, Ch5RunStage)
protected:
    const Row& row() const override;
    int answerTalk(const std::string& strAnswer) override;
};

// The photograph, then the stamp: two presentations in turn, each right talk's own gauge
// change still applied after the pending drop is taken back.
class Stg5_12 : public Ch5RunStage {
    ENG_COMPONENT(Stg5_12, Ch5RunStage)
protected:
    const Row& row() const override;
    void rightPresented() override { bTeijiPart = true; }
};

// Who wrote the letter: opens on the bad-end talk 5 when the seal is not held.
class Stg5_13 : public Ch5RunStage {
    ENG_COMPONENT(Stg5_13, Ch5RunStage)
protected:
    const Row& row() const override;
    void openingAction() override;
    int answerTalk(const std::string& strAnswer) override;
    void onTalkEnd(int iTalk) override;
};
