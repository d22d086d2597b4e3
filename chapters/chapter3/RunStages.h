#pragma once
// Chapter 3's question stage (stage 4, with the gauge, lost to game over) and the
// interrogation run of the suspect, stages 18 to 23: the gauge carried from stage to stage,
// entries of the file presented to the suspect, questions, and the bad ending when the gauge
// runs empty.
#include "chapters/common/Ch23Stage.h"

CH23_PLAIN_STAGE(Stg3_4)   // the question in the room; an empty gauge: losing talk, game over
CH23_PLAIN_STAGE(Stg3_18)  // the suspect's first account: the question, then the ticket
CH23_PLAIN_STAGE(Stg3_19)  // who was with her: two people to name, '%' in the reactions
CH23_PLAIN_STAGE(Stg3_20)  // she changes her story (nobody stands)
CH23_PLAIN_STAGE(Stg3_21)  // the time she left: the question, then the receipt
CH23_PLAIN_STAGE(Stg3_22)  // the compact she denies owning
CH23_PLAIN_STAGE(Stg3_23)  // two questions about the hand mirror (nobody stands)
