#include "chapters/ChapterClasses.h"

#include "chapters/chapter2/ArchiveRoom.h"
#include "chapters/chapter2/FirstBuilding.h"
#include "chapters/chapter2/InterrogationStages.h"
#include "chapters/chapter2/QuestionStages.h"
#include "chapters/chapter2/SearchStages.h"
#include "chapters/chapter2/SecondBuilding.h"
#include "chapters/chapter2/StoryStages.h"
#include "chapters/chapter2/TopicStages.h"
#include "chapters/common/Ch23Stage.h"
#include "chapters/common/StageRegistration.h"

// Every stage class of chapter 2, one line each.
void registerChapter2Classes() {
    eng::registerClass<Ch23Stage>();  // the skeleton chapters 2 and 3 share
    addStage<Stg2_0>();   // Mio at the dormitory gate: topics, no opening talk
    addStage<Stg2_1>();   // the first building at night: four views, seven items, three locks
    addStage<Stg2_2>();   // Mio in the dark room: topics, the third after the second
    addStage<Stg2_3>();   // the second night in the building: pillow, drawers, envelope, the key in the wax
    addStage<Stg2_4>();   // questions in the dark room: three chained, one to the wrong stairs
    addStage<Stg2_5>();   // story: the dark room at night, to stage 7
    addStage<Stg2_6>();   // bad ending: the red veil, panel 02
    addStage<Stg2_7>();   // story: the morning after, to stage 8
    addStage<Stg2_8>();   // Sara in the clubroom: topics, presenting Hana
    addStage<Stg2_9>();   // story: the deal by the shrine, to stage 10
    addStage<Stg2_10>();  // story: the campaigner at the festival, to stage 11
    addStage<Stg2_11>();  // search: the festival street, the man, the vendor and a hidden card
    addStage<Stg2_12>();  // story: the worried vendor, to stage 13
    addStage<Stg2_13>();  // search: Yui hands over the mirror (item28)
    addStage<Stg2_14>();  // story: the senior in the clubroom, to stage 15
    addStage<Stg2_15>();  // story: the senior's confession, to stage 16
    addStage<Stg2_16>();  // story: the corridor, to stage 17
    addStage<Stg2_17>();  // search: the two seniors in the canteen
    addStage<Stg2_18>();  // story: the canteen with its pause, to stage 19
    addStage<Stg2_19>();  // story: the canteen after the seniors, to stage 20
    addStage<Stg2_20>();  // story: the dormitory room by day, to stage 21
    addStage<Stg2_21>();  // Mio on the library steps: two topics, then the archive
    addStage<Stg2_22>();  // the archive: mirror, scrap on the guide, four-answer question, padlock
    addStage<Stg2_23>();  // question: who took the room lists
    addStage<Stg2_24>();  // run 1/7: the key presented to Daiki
    addStage<Stg2_25>();  // run 2/7: the key again, a question
    addStage<Stg2_26>();  // run 3/7: the photograph, pointing at the open window
    addStage<Stg2_27>();  // run 4/7: the old evidence, a question
    addStage<Stg2_28>();  // run 5/7: Tuesday night, questions only
    addStage<Stg2_29>();  // run 6/7: the last stand, one answer loses the run (stage 31)
    addStage<Stg2_30>();  // run 7/7: the confession, to stage 33
    addStage<Stg2_31>();  // bad ending: Daiki's story holds, panel 03
    addStage<Stg2_32>();  // bad ending: the questioning breaks down, panel 04
    addStage<Stg2_33>();  // story: the truth laid out, to stage 34
    addStage<Stg2_34>();  // chapter end: title picture 3, then chapter 3
}
