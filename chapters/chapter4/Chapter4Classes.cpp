#include "chapters/ChapterClasses.h"

#include "chapters/chapter4/EscapeRooms.h"
#include "chapters/chapter4/SceneStages.h"
#include "engine/scene/ClassInfo.h"
#include "stage/StageRegistry.h"

namespace {

template <class T>
void addStage() {
    eng::registerClass<T>();
    StageRegistry::add<T>();
}

}  // namespace

// Every stage class of chapter 4, one line each.
void registerChapter4Classes() {
    addStage<Stg4_0>();   // scene: the night it began, to stage 1
    addStage<Stg4_2>();   // scene: the box in the cell gives item32
    addStage<Stg4_3>();   // scene: behind the bars of the cell
    addStage<Stg4_5>();   // scene: the seniors in the canteen and the hall
    addStage<Stg4_6>();   // scene: the hall at night
    addStage<Stg4_10>();  // scene: the archive, first look
    addStage<Stg4_11>();  // scene: the archive, what was found
    addStage<Stg4_14>();  // scene: the hall, Hasimoto's story sinks in
    addStage<Stg4_15>();  // scene: the hall, a plan
    addStage<Stg4_16>();  // scene: the room, waiting
    addStage<Stg4_17>();  // scene: a memory with a still, its hand shown at row 15
    addStage<Stg4_18>();  // scene: the room, no music of its own
    addStage<Stg4_19>();  // scene: the hall, thinking it through
    addStage<Stg4_20>();  // scene: the hall, the decision nears
    addStage<Stg4_27>();  // scene: silence after the laboratory
    addStage<Stg4_31>();  // scene: an old film over the memory
    addStage<Stg4_33>();  // scene: a white fade at row 13
    registerChapter4Rooms();
}
