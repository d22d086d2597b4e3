#include "chapters/ChapterClasses.h"

#include "chapters/chapter5/BattleStage.h"
#include "chapters/chapter5/CellStage.h"
#include "chapters/chapter5/Epilogue.h"
#include "chapters/chapter5/InterrogationStages.h"
#include "chapters/chapter5/LabSearch.h"
#include "chapters/chapter5/QuestionStages.h"
#include "chapters/chapter5/SceneStages.h"
#include "chapters/chapter5/SearchStages.h"
#include "chapters/chapter5/TrueEnding.h"
#include "chapters/common/StageRegistration.h"

namespace {

template <class... T>
void addStages() {
    (addStage<T>(), ...);
}

}  // namespace

// Every stage class of chapter 5, one line each.
void registerChapter5Classes() {
    eng::registerClass<Ch5SceneStage>();  // the shared body of the talk-only and bad-end stages
    eng::registerClass<Ch5RunStage>();    // the shared body of the interrogation run
    eng::registerClass<Ch5SearchStage>(); // the shared body of the search stages 5 to 7
    addStages<Stg5_0,    // waking in the laboratory
              Stg5_1,    // which door: a question that leaves at once
              Stg5_2,    // bad end "10": a wrong turn
              Stg5_3,    // the doctor's note: a three-answer question
              Stg5_4,    // the laboratory search: handle lock, clock hands, the ground
              Stg5_5,    // the mortuary: the door lock, the map and the stamped slip
              Stg5_6,    // the watch room: the medicine for Sara
              Stg5_7,    // the photograph
              Stg5_8,    // Sara keeps watch
              Stg5_9,    // interrogation 1: where Hana was
              Stg5_10,   // interrogation 2: who stood at the door
              Stg5_11,   // interrogation 3: why Taro came
              Stg5_12,   // interrogation 4: the photograph and the stamp
              Stg5_13,   // interrogation 5: who wrote the letter
              Stg5_14,   // interrogation 6: where the doctor went
              Stg5_15,   // interrogation 7: the last lie
              Stg5_16,   // bad end "11": the interrogation fails
              Stg5_17,   // after the confession
              Stg5_18,   // the brass key taken
              Stg5_19,   // the noise upstairs
              Stg5_20,   // the cell block
              Stg5_21,   // the cell: the box dial, the plate and the gun
              Stg5_22,   // the open cell
              Stg5_23,   // the battle: the right thing to show before the fifth blow
              Stg5_24,   // bad end "12": the doctor wins
              Stg5_25,   // the doctor falls
              Stg5_26,   // the collapse
              Stg5_27,   // bad end "13": buried
              Stg5_28,   // the letters in the drawer
              Stg5_29,   // leaving the building
              Stg5_30,   // the true ending and the staff roll
              Stg5_31>();  // the epilogue
}
