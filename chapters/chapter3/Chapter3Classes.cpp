#include "chapters/ChapterClasses.h"

#include "chapters/chapter3/PointingStage.h"
#include "chapters/chapter3/RunStages.h"
#include "chapters/chapter3/SearchRoom.h"
#include "chapters/chapter3/StoryStages.h"
#include "chapters/chapter3/TopicStages.h"
#include "chapters/common/StageRegistration.h"

// Every stage class of chapter 3, one line each.
void registerChapter3Classes() {
    addStage<Stg3_0>();   // story: the morning after the archive, to stage 1
    addStage<Stg3_1>();   // story: Tetsu and Nagi's room, to stage 2
    addStage<Stg3_2>();   // story: the room at night with its pause, to stage 3
    addStage<Stg3_3>();   // search room: both sides, drawers, Nagi's topics, the hidden card
    addStage<Stg3_4>();   // question with the gauge; lost: the losing talk and game over
    addStage<Stg3_5>();   // story: what the lie means, to stage 6
    addStage<Stg3_6>();   // story: the walk into town, to stage 7
    addStage<Stg3_7>();   // Nagi under the lanterns: two topics and two spots
    addStage<Stg3_8>();   // story: the man leaves a compact behind, to stage 9
    addStage<Stg3_9>();   // story: the man's address, to stage 10
    addStage<Stg3_10>();  // story: the pair by the temple fades, to stage 11
    addStage<Stg3_11>();  // story: the painter walks off, to stage 12
    addStage<Stg3_12>();  // the flower seller: her second topic after the first
    addStage<Stg3_13>();  // the street by the stall: five spots, Chiyo comes into view
    addStage<Stg3_14>();  // story: Chiyo's story by the stall, to stage 15
    addStage<Stg3_15>();  // story: the crowded hall, to stage 16
    addStage<Stg3_16>();  // story: the hall goes dark, to stage 17
    addStage<Stg3_17>();  // story: the suspect arrives, to stage 18
    addStage<Stg3_18>();  // interrogation 1/7: the question, then the ticket
    addStage<Stg3_19>();  // interrogation 2/7: the two people with her
    addStage<Stg3_20>();  // interrogation 3/7: she changes her story
    addStage<Stg3_21>();  // interrogation 4/7: the time she left, the receipt
    addStage<Stg3_22>();  // interrogation 5/7: the compact she denies
    addStage<Stg3_23>();  // interrogation 6/7: two questions about the mirror
    addStage<Stg3_24>();  // interrogation 7/7: pointing at the hand mirror
    addStage<Stg3_25>();  // bad ending: the run lost, panel 05
    addStage<Stg3_26>();  // story: the confession, to stage 27
    addStage<Stg3_27>();  // story: the reason behind it, to stage 28
    addStage<Stg3_28>();  // story: the quiet after, no music of its own, to stage 29
    addStage<Stg3_29>();  // story: the last questions, to stage 30
    addStage<Stg3_30>();  // story: the festival street again, to stage 31
    addStage<Stg3_31>();  // chapter end: title picture 4, then chapter 4
}
