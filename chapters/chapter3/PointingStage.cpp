/*
 * Runs a stage that ends with a mark on a picture: the table gives the talks, and the code adds
 * the button that swaps the picture and the scene after a right mark. Answer "4" opens talk 4,
 * whose end brings up the panel; a right mark leads to talk 6, and the end of talk 6 starts the
 * routine that opens talk 7, the exit to stage 26. The button and the routine both work on the
 * panel object held in goWrongPoint.
 */
#include "chapters/chapter3/PointingStage.h"

#include "chapters/common/Ch23Table.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/TweenRotation.h"
#include "stage/ChildWidgets.h"
#include "stage/SceneOps.h"

namespace {

using namespace ch23;

// Talk 5, the talk for a wrong mark, has the same end action as talk 4, so a miss leads back to
// pointing.
const PlanTable kPointingPlans = {
    {"Stg3_24",
     {.chapter = 3,
      .iView = 20,
      .strMusic = "zinmon",
      .bGuardedBody = true,
      .bGauge = true,
      .bHint = true,
      .exits = {{.talk = 7, .route = Route::AfterGauge, .stage = 26}},
      .ends = {{4, Do::Point}, {5, Do::Point}},
      .answers = {.list = {{.n = "2", .talk = 3}, {.n = "3", .talk = 2}, {.n = "4", .talk = 4, .set = kRight | kPointNext}}},
      .pointing = {.panel = "Common/WrongModePoint2",
                   .rightTalk = 6,
                   .wrongTalk = 5,
                   .keepsAnswer = true,
                   .lockedWhileMarked = "detailBtn"}}},
};

constexpr const char* kPlain = "item_tekagami";
constexpr const char* kDetail = "item_tekagami_detail";

}  // namespace

ENG_DEFINE_COMPONENT(Stg3_24)
void Stg3_24::describe(eng::ClassBuilder<Stg3_24>& b) {
    describeAnswers(b);
    b.field("bFirstDetailClick24", &Stg3_24::bFirstDetailClick24);
    b.method("openFileChangeOnly24", &Stg3_24::openFileChangeOnly24);
    b.routine("scShowChiyoHori", &Stg3_24::scShowChiyoHori);
}
STAGE_ROW(Stg3_24, plan, kPointingPlans)

bool Stg3_24::talkEnd(int iTalk, const eng::Args& record) {
    (void)record;
    if (iTalk == 6) startRoutine("scShowChiyoHori");
    return true;
}

// The trigger area shows only with the detail picture, so a mark in the plain view is wrong
// wherever it lies.
void Stg3_24::openFileChangeOnly24(const eng::Args& strArrArgs) {
    (void)strArrArgs;
    sceneops::playSound("button");
    // The flag holds the view shown last, so its negation is the next one: false gives the detail
    // view, and the press after that gives the plain one.
    const bool detail = !bFirstDetailClick24;
    childwidgets::setSprite(goWrongPoint, "img", detail ? kDetail : kPlain);
    sceneops::show(childwidgets::child(goWrongPoint, "img/Trigger"), detail);
    bFirstDetailClick24 = detail;
}

// The right mark shown on the turning detail picture, then the closing talk.
eng::Routine Stg3_24::scShowChiyoHori() {
    setAllNotActive(true);
    setBottomObj(plan().pointing.panel, goWrongPoint);
    // Set here directly, because the panel has just been placed again and bFirstDetailClick24 says
    // nothing about its picture.
    childwidgets::setSprite(goWrongPoint, "img", kDetail);
    if (auto* turn = sceneops::comp<eng::TweenRotation>(childwidgets::child(goWrongPoint, "img"))) turn->setEnabled(true);
    co_await eng::seconds(2.0);
    sceneops::show(childwidgets::child(goWrongPoint, "sirusi"), true);
    co_await eng::seconds(2.0);
    eng::world().destroy(goWrongPoint);
    goWrongPoint.reset();
    // Talk 7 is the plan's only exit, so the stage cannot move on unless the routine gets this
    // far.
    openTalk(7);
}
