#include "chapters/ChapterClasses.h"

#include "chapters/chapter4/CountdownChoice.h"
#include "chapters/chapter4/EndingStages.h"
#include "chapters/chapter4/EscapeRooms.h"
#include "chapters/chapter4/ExplorationHub.h"
#include "chapters/chapter4/QuestionStages.h"
#include "chapters/chapter4/RouteSwitchStages.h"
#include "chapters/chapter4/SceneStages.h"
#include "chapters/chapter4/TimedEscapeRoom.h"
#include "chapters/chapter4/TopicStagesA.h"
#include "chapters/chapter4/TopicStagesB.h"
#include "chapters/common/StageRegistration.h"

// Every stage class of chapter 4, one line each.
void registerChapter4Classes() {
    addStage<Stg4_0>();   // scene: down the stairs at night, to stage 1
    addStage<Stg4_1>();   // presenting: Taro in the cell wants proof of a friend
    addStage<Stg4_2>();   // scene: the box in the cell gives item32
    addStage<Stg4_3>();   // scene: behind the bars of the cell
    addStage<Stg4_4>();   // topics: Mio in the room, the letter question, four hotspots
    addStage<Stg4_5>();   // scene: the seniors in the canteen and the hall
    addStage<Stg4_6>();   // scene: the hall with the lights out
    addStage<Stg4_7>();   // topics: Yui at the shrine, three topics lead out
    addStage<Stg4_8>();   // topics: Emi at the flower stall, Yui's card
    addStage<Stg4_9>();   // hub: eight views, three talkers, the falling books, the herb book, Sara's card
    addStage<Stg4_10>();  // scene: the archive, a year missing
    addStage<Stg4_11>();  // scene: the archive, the list of names
    addStage<Stg4_12>();  // question: who had the key
    addStage<Stg4_13>();  // topics: Hana in the hall
    addStage<Stg4_14>();  // scene: what Hana let slip
    addStage<Stg4_15>();  // scene: a plan for tonight
    addStage<Stg4_16>();  // scene: waiting in the room
    addStage<Stg4_17>();  // scene: the sister's letter, its hand shown at row 15
    addStage<Stg4_18>();  // scene: the room, no music of its own
    addStage<Stg4_19>();  // scene: the hall, thinking it through
    addStage<Stg4_20>();  // scene: Mio's warning about Daiki
    addStage<Stg4_21>();  // question: trust and the letter; branches to 22 or 23
    addStage<Stg4_22>();  // ending "06": Mio gone, the man in the white coat
    addStage<Stg4_23>();  // topics: Mio in the corridor of the old wing
    addStage<Stg4_27>();  // scene: silence after the laboratory
    addStage<Stg4_28>();  // route switch: into chapter 5, or on to stage 29
    addStage<Stg4_29>();  // route switch: the medicine decides 31 or the ending stage 30
    addStage<Stg4_30>();  // ending "07": the wrong medicine
    addStage<Stg4_31>();  // scene: an old film over the memory
    addStage<Stg4_32>();  // timed escape: the cultivation room against a 250-second count, to 33 or 30
    addStage<Stg4_33>();  // scene: out into the white light
    addStage<Stg4_34>();  // countdown choice: five seconds to pick a door, to 35 or 36
    addStage<Stg4_35>();  // ending "08": buried by the quake
    addStage<Stg4_36>();  // ending "09": out of the falling wing
    registerChapter4Rooms();
}
