/*
 * One coroutine, started by name from start, runs the whole sequence with fixed waits: it shows
 * and hides two pictures, then turns on the object's own alpha tween and finally destroys the
 * object.
 */
#include "stage/still46_Manager.h"

#include "core/MyMethod.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/TweenAlpha.h"
#include "stage/SceneOps.h"

using sceneops::comp;
using sceneops::show;

ENG_DEFINE_COMPONENT(still46_Manager)

void still46_Manager::describe(eng::ClassBuilder<still46_Manager>& b) {
    b.field("go1", &still46_Manager::go1);
    b.field("go2", &still46_Manager::go2);
    b.routine("sc_ctrlStillObj", &still46_Manager::sc_ctrlStillObj);
}

void still46_Manager::start() { startRoutine("sc_ctrlStillObj"); }

eng::Routine still46_Manager::sc_ctrlStillObj() {
    co_await eng::seconds(3.2);
    show(go1, true);
    co_await eng::seconds(2);
    if (auto* tw = comp<eng::TweenAlpha>(go1)) tw->playReverse();
    co_await eng::seconds(0.5);
    show(go1, false);
    co_await eng::seconds(1.5);
    show(go2, true);
    co_await eng::seconds(2);
    if (auto* tw = comp<eng::TweenAlpha>(go2)) tw->playReverse();
    // This wait is 1.5 s where the first picture had 0.5 s, so the second is hidden at 10.7 s.
    co_await eng::seconds(1.5);
    show(go2, false);
    if (auto* tw = getComponent<eng::TweenAlpha>()) tw->setEnabled(true);
    co_await eng::seconds(1);
    MyMethod::setDestroyObj(gameObject());
}
