#include "chapters/ChapterClasses.h"

#include "chapters/chapter2/TopicStages.h"
#include "chapters/common/Ch23Stage.h"
#include "chapters/common/StageRegistration.h"

// Every stage class of chapter 2, one line each.
void registerChapter2Classes() {
    eng::registerClass<Ch23Stage>();  // the skeleton chapters 2 and 3 share
    addStage<Stg2_0>();   // Mio at the dormitory gate: topics, no opening talk
    addStage<Stg2_2>();   // Mio in the dark room: topics, the third after the second
    addStage<Stg2_8>();   // Sara in the clubroom: topics, presenting Hana
    addStage<Stg2_21>();  // Mio on the library steps: two topics, then the archive
}
