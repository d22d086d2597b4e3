#include "chapters/chapter4/EscapeRooms.h"

#include "chapters/chapter4/PrisonFloorRoom.h"
#include "engine/scene/ClassInfo.h"
#include "stage/StageRegistry.h"

namespace {

template <class T>
void addRoom() {
    eng::registerClass<T>();
    StageRegistry::add<T>();
}

}  // namespace

void registerChapter4Rooms() {
    addRoom<Stg4_24>();  // escape room: the prison corridor, its cells, the office and the elevator
}
