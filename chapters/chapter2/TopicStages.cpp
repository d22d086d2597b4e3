/*
 * Sets up the stages where one character answers a list of topics, each as a row of a single
 * table. The row names the character, the status string that tracks the topics, the replies to
 * presented entries, and what follows once everything is heard. That last step either opens a
 * closing talk, whose end is the exit, or names the next stage directly.
 */
#include "chapters/chapter2/TopicStages.h"

#include "chapters/common/Ch23Table.h"

namespace {

using namespace ch23;
using Restand = AllHeard::Restand;

const PlanTable kTopicPlans = {
    {"Stg2_0",
     {.iView = 6,
      .strMusic = "tansaku2",
      .first = FirstAction::StandThenUnblock,
      .bGuardedBody = true,
      .exits = {{.talk = 5, .route = Route::Result, .stage = 1}},
      .chara = {.id = "02",
                .status = &StgBase::strNagiTalkStatus,
                .topics = {{1, 5}, {2, 6}, {3, 7}, {4, 8}},
                .allHeard = {.restand = Restand::EndedTalk, .talk = 5, .view = 6, .fade = "1.5b"},
                .right = {{.entry = "item1", .talk = 6}},
                .wrong = {{.entry = "", .talk = 6}}}}},
    {"Stg2_2",
     {.iView = 3,
      .strMusic = "tansaku2",
      .first = FirstAction::Talk1AfterFade,
      .bGuardedBody = true,
      .ends = {{1, Do::Stand, "ended"}},
      .night = {{3, "1"}, {3, "1/bg_room_book"}},
      .chara = {.id = "02",
                .status = &StgBase::strNagiTalkStatus,
                .topics = {{2, 9}, {3, 10}, {4, 11}},
                .allHeard = {.restand = Restand::CloseMenu, .result = 3},
                // Nothing Mio is shown here leads anywhere: no sound, no talk.
                .right = {{.entry = "item1"}},
                .wrong = {{.entry = ""}},
                .pikon = false}}},
    {"Stg2_8",
     {.iView = 1,
      .strMusic = "normal",
      .bGuardedBody = true,
      .exits = {{.talk = 6, .route = Route::Result, .stage = 9}},
      .ends = {{1, Do::Stand, "ended"}},
      .chara = {.id = "04",
                .status = &StgBase::strYamatoTalkStatus,
                .topics = {{2, 12}, {3, 13}, {4, 14}, {5, 15}},
                .allHeard = {.restand = Restand::Empty, .talk = 6, .view = 1, .fade = "1.5b"},
                .wrong = {{.entry = "char8", .talk = 7}, {.entry = "", .talk = 8}}}}},
    {"Stg2_21",
     {.iView = 15,
      .music = Music::Silence,
      .bGuardedBody = true,
      .ends = {{2, Do::Stand, "ended"}},
      .chara = {.id = "02",
                .status = &StgBase::strNagiTalkStatus,
                .topics = {{3, 16}, {4, 17}},
                .allHeard = {.restand = Restand::EndedTalk, .result = 22},
                .wrong = {{.entry = "", .talk = 5}}}}},
};

}  // namespace

DEFINE_TABLE_STAGE(Stg2_0, plan, kTopicPlans)
DEFINE_TABLE_STAGE(Stg2_8, plan, kTopicPlans)
DEFINE_TABLE_STAGE(Stg2_21, plan, kTopicPlans)

ENG_DEFINE_COMPONENT(Stg2_2)
void Stg2_2::describe(eng::ClassBuilder<Stg2_2>& b) { b.field("bRoomAbout", &Stg2_2::bRoomAbout); }
// Written out because of bRoomAbout: topicChosen sets it on topic 2 and topicOffered withholds
// topic 3 until then.
STAGE_ROW(Stg2_2, plan, kTopicPlans)
