#pragma once
// Chapter 3's question stage (stage 4, with the gauge, lost to game over) and the
// interrogation run of the suspect, stages 18 to 23: the gauge carried from stage to stage,
// entries of the file presented to the suspect, questions, and the bad ending when the gauge
// runs empty.
#include "chapters/common/Ch23Stage.h"

TABLE_STAGE(Stg3_4, Ch23Stage, plan)   // the question in the room; an empty gauge: losing talk, game over
TABLE_STAGE(Stg3_18, Ch23Stage, plan)  // the suspect's first account: the question, then the ticket
TABLE_STAGE(Stg3_19, Ch23Stage, plan)  // who was with her: two people to name, '%' in the reactions
TABLE_STAGE(Stg3_20, Ch23Stage, plan)  // she changes her story (nobody stands)
TABLE_STAGE(Stg3_21, Ch23Stage, plan)  // the time she left: the question, then the receipt
TABLE_STAGE(Stg3_22, Ch23Stage, plan)  // the compact she denies owning
TABLE_STAGE(Stg3_23, Ch23Stage, plan)  // two questions about the hand mirror (nobody stands)
