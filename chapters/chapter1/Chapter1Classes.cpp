#include "chapters/ChapterClasses.h"

#include "chapters/chapter1/Chapter1Stage.h"
#include "chapters/chapter1/FinaleStages.h"
#include "chapters/chapter1/QuestionStages.h"
#include "chapters/chapter1/SearchStages.h"
#include "chapters/chapter1/Stg1_6.h"
#include "chapters/chapter1/StoryStages.h"
#include "chapters/chapter1/TopicStages.h"
#include "chapters/common/StageRegistration.h"

// Every stage class of chapter 1, one line each.
void registerChapter1Classes() {
    eng::registerClass<Chapter1Stage>();  // the skeleton the stages share
    addStage<Stg1_0>();   // prologue: the notice, then the first talks
    addStage<Stg1_1>();   // search: the dormitory room, the sword and Tetsu's card
    addStage<Stg1_2>();   // talk: back in the room
    addStage<Stg1_3>();   // question: what the sword means
    addStage<Stg1_4>();   // talk: the corridor
    addStage<Stg1_5>();   // talk: the gallery hall
    addStage<Stg1_6>();   // puzzle room: Naoya, the items, the dust and the dial lock
    addStage<Stg1_7>();   // talk: the painting room after the lock
    addStage<Stg1_8>();   // item: the sword stand and item 9
    addStage<Stg1_9>();   // search: the dining hall and the two seniors
    addStage<Stg1_10>();  // talk: the seniors at dinner
    addStage<Stg1_11>();  // talk: the silent dinner
    addStage<Stg1_12>();  // talk: the room at night
    addStage<Stg1_13>();  // talk: the rumour
    addStage<Stg1_14>();  // cutscene: the hanging still and the heartbeat
    addStage<Stg1_15>();  // night: the room in the dark
    addStage<Stg1_16>();  // talk: the morning after
    addStage<Stg1_17>();  // question, search and hidden card: Nagi's futon, the temple street
    addStage<Stg1_18>();  // search: the gourd pond
    addStage<Stg1_19>();  // search and question: the gourd pond again
    addStage<Stg1_20>();  // topic menu and card: the flower seller at the gate
    addStage<Stg1_21>();  // question: the flower seller's words
    addStage<Stg1_22>();  // talk: Nagi asleep
    addStage<Stg1_23>();  // question: Nagi wakes
    addStage<Stg1_24>();  // talk: before the deduction
    addStage<Stg1_25>();  // deduction under the gauge
    addStage<Stg1_26>();  // closing deduction, into chapter 2
    addStage<Stg1_27>();  // bad end and the chapter's ending screen
}
