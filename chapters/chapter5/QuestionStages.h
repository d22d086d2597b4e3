#pragma once
// Chapter 5's two question stages in the laboratory (view 11, no music of their own). Each
// turns on one question that its script asks at a talk end; the answer counts only while the
// talk window still shows the asking row's text.
#include "chapters/common/Ch45Stage.h"

// Which door: the answer itself leaves the stage, to the bad end or on to stage 3.
class Stg5_1 : public Ch45Stage {
    ENG_COMPONENT(Stg5_1, Ch45Stage)
protected:
    Ch45Plan plan() const override;
    Ch45AnswerForm answerForm() const override { return Ch45AnswerForm::TextGuarded; }
    int answerTalk(const std::string& strAnswer) override;
};

// The doctor's note: two wrong answers play their talk and then the bad end; the right one
// plays talk 4 and then leaves for stage 4.
class Stg5_3 : public Ch45Stage {
    ENG_COMPONENT(Stg5_3, Ch45Stage)
protected:
    Ch45Plan plan() const override;
    std::span<const Ch45Answer> answers() const override;
    Ch45AnswerForm answerForm() const override { return Ch45AnswerForm::TextGuarded; }
    void onTalkEnd(int iTalk) override;
};
