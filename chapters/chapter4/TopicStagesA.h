#pragma once
// Topic-menu stages of chapter 4, first group: Taro in the cell (presenting only), Mio in the
// room (topics, a question, hotspots in both halves of view 3) and Yui at the shrine.
#include "chapters/common/Ch45TopicStage.h"

// Presenting to "07" behind the bars; the menu he opens has no topics.
class Stg4_1 : public Ch45TopicStage {
    ENG_COMPONENT(Stg4_1, Ch45TopicStage)
public:
    void setObjOpteBg21() override;
    void setItemWrongTalk(const eng::Args& strArrArgs) override;

protected:
    Ch45Plan plan() const override;
    std::span<const Ch45Reaction> reactions() const override;
    std::span<const Ch45Answer> answers() const override;
    Ch45AnswerForm answerForm() const override { return Ch45AnswerForm::TextGuarded; }
    void standAgain(const std::string& strChara, const std::string& strDicNum) override;
    void onTalkEnd(int iTalk) override;
    void onRow(int iTalk, int iRow) override;
};

class Stg4_4 : public Ch45TopicStage {
    ENG_COMPONENT(Stg4_4, Ch45TopicStage)
public:
    void changeViewOpt() override;

protected:
    Ch45Plan plan() const override;
    std::span<const Ch45Talker> talkers() const override;
    std::span<const Ch45Reaction> reactions() const override;
    std::span<const Ch45Hotspot> hotspots() const override;
    std::span<const Ch45Answer> answers() const override;
    Ch45AnswerForm answerForm() const override { return Ch45AnswerForm::TalkKeyed; }
    void onTalkEnd(int iTalk) override;
};

// No opening talk: Yui stands as the stage opens; her third topic leads out.
class Stg4_7 : public Ch45TopicStage {
    ENG_COMPONENT(Stg4_7, Ch45TopicStage)
public:
    void nextTalk_4_7();

protected:
    Ch45Plan plan() const override;
    std::span<const Ch45Talker> talkers() const override;
    std::span<const Ch45Reaction> reactions() const override;
    std::span<const Ch45Hotspot> hotspots() const override;
    void openingAction() override;
    void onTalkEnd(int iTalk) override;
};
