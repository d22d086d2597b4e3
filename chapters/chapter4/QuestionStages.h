#pragma once
// The question stages of chapter 4: scenes with questions whose answers pick the next talk.
// Stage 21 also branches the chapter (a bad end in stage 22, or on to stage 23) and records
// the choice that decides, at stage 28, whether the story reaches chapter 5.
#include "chapters/common/Ch45Stage.h"

// One two-answer question before the stage is left after talk 4.
class Stg4_12 : public Ch45Stage {
    ENG_COMPONENT(Stg4_12, Ch45Stage)
protected:
    Ch45Plan plan() const override;
    std::span<const Ch45Answer> answers() const override;
    Ch45AnswerForm answerForm() const override { return Ch45AnswerForm::TextGuarded; }
    void onTalkEnd(int iTalk) override;
};

// Two questions: the first reads the trust gathered in chapters 1 and 2 ("sFuwaShinrai"), the
// second stores "iTegamiSansei".
class Stg4_21 : public Ch45Stage {
    ENG_COMPONENT(Stg4_21, Ch45Stage)
protected:
    Ch45Plan plan() const override;
    std::span<const Ch45Answer> answers() const override;
    Ch45AnswerForm answerForm() const override { return Ch45AnswerForm::TalkKeyed; }
    int answerTalk(const std::string& strAnswer) override;
    void onTalkEnd(int iTalk) override;
};
