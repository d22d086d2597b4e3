#pragma once
// Ch45TopicStage: the frame of chapters 4 and 5 (Ch45Stage) plus the three mechanisms of the
// stages with a standing character or a searchable view:
//  - the topic menu: a tap on the standing character opens "Common/TalkMenu" with its topics
//    ("Talk1".."Talk3", captions from "CSV/charatap", a tick "chk" for each heard one); a
//    chosen topic plays its talk, marks the character's talk-status string, and the menu
//    reopens by itself when the talk ends (the stage base's chkCharaTap) until the stage sets
//    bNotCharaTap or a talk ends with a fade. The comment badge shows while topics are left.
//  - presenting: with the file open and a selection made, a tap on the character plays the
//    stage's reaction; an accepted selection may set or clear bQuestionAns, any other leaves
//    bItemWrongTalking set so that the next tap only stands the character again.
//  - search hotspots: while Search is open, a hotspot's name plays its talk.
//
// A stage class gives its tables:
//
//   const Ch45Talker kNagi[] = {{"02", &StgBase::strNagiTalkStatus, {{{25, 2}, {26, 3}}}, 2}};
//   const Ch45Reaction kNagiSeen[] = {{"02", "item32", 12, Ch45Qa::Clear, true},
//                                     {"02", "", 14, Ch45Qa::Clear, true}};
//   const Ch45Hotspot kRoom[] = {{"bed_tetu", 7}};
//   std::span<const Ch45Talker> talkers() const override { return kNagi; }
//   ...
// and stands its character itself (setCharaAllProcess, usually when talk 1 ends), and leaves
// when its own count of heard topics says so (onTalkEnd).
#include <array>
#include <span>
#include <string>

#include "chapters/common/Ch45Stage.h"

struct Ch45Topic {
    int iCaptionRow = 0;  // line of "CSV/charatap"
    int iTalk = 0;        // 0: no such topic
    int iAfterTopic = 0;  // offered only once this topic (1..) has been heard; 0: always
};

struct Ch45Talker {
    const char* strChara;             // two digits, "02"
    std::string StgBase::*status;     // the character's talk-status string
    std::array<Ch45Topic, 4> topics;  // topic n is topics[n - 1]
    int iBadgeCount;                  // heard topics at which the badge hides
};

// What a reaction does to bQuestionAns.
enum class Ch45Qa { Keep, Set, Clear };

struct Ch45Reaction {
    const char* strChara;      // the character presented to
    const char* strSelection;  // "itemN" or "charN"; "" for any selection not listed before
    int iTalk;                 // 0: no talk
    Ch45Qa qa;                 // accepted reactions only
    bool bAccepted;            // setItemToChara takes it (true) or setItemWrongTalk (false)
};

struct Ch45Hotspot {
    const char* strName;  // object name in the view template
    int iTalk;
};

class Ch45TopicStage : public Ch45Stage {
    ENG_COMPONENT(Ch45TopicStage, Ch45Stage)
public:
    void setBgCollider(const eng::Args& strArrAgs) override;
    void setCharaTap(const eng::Args& strCharaNum) override;
    void chkComment(const std::string& strTargetCharaNum) override;
    void setTalkMenuSelect(const eng::Args& strArrArgs) override;

    void makeQuestion(const std::string& strChara) override;  // the menu's topic buttons
    void setChkOn(const std::string& strChara) override;      // ticks of the heard topics
    virtual bool setItemToChara(const eng::Args& strArrArgs);   // true: an accepted reaction ran
    virtual void setItemWrongTalk(const eng::Args& strArrArgs);

protected:
    virtual std::span<const Ch45Talker> talkers() const { return {}; }
    virtual std::span<const Ch45Reaction> reactions() const { return {}; }
    virtual std::span<const Ch45Hotspot> hotspots() const { return {}; }
    virtual bool presentSound() const { return true; }  // "pikon1" when something is presented
    virtual bool topicOffered(const Ch45Talker& talker, int iTopic) const;
    // After a reaction talk: the character stands again with the tap's arguments.
    virtual void standAgain(const std::string& strChara, const std::string& strDicNum);

    const Ch45Talker* talker(const std::string& strChara) const;
    std::string& statusOf(const Ch45Talker& t) { return this->*(t.status); }
    const std::string& statusOf(const Ch45Talker& t) const { return this->*(t.status); }
    int heardCount(const Ch45Talker& t) const;  // '1's of its status string
    int heardCount(const std::string& strChara) const;
    // The first reaction for the character and the selection among the accepted or the other ones.
    const Ch45Reaction* reactionFor(const std::string& strChara, bool bAccepted) const;
};
