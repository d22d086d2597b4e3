#include "chapters/chapter4/EscapeRooms.h"

#include "chapters/chapter4/LaboratoryRoom.h"
#include "chapters/chapter4/PrisonFloorRoom.h"
#include "chapters/chapter4/TortureRoom.h"
#include "chapters/common/StageRegistration.h"

void registerChapter4Rooms() {
    addStage<Stg4_24>();  // escape room: the prison corridor, its cells, the office and the elevator
    addStage<Stg4_25>();  // escape room: the torture room, its levers, gramophone and triangle horse
    addStage<Stg4_26>();  // escape room: the laboratory, its sink, drawers and medicine shelf
}
