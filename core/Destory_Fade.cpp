/*
 * Forwards the object to MyMethod::setDestroyObj, just as DestoryObj does; no fade runs here.
 */
#include "core/Destory_Fade.h"

#include "core/MyMethod.h"

ENG_DEFINE_COMPONENT(Destory_Fade)

void Destory_Fade::describe(eng::ClassBuilder<Destory_Fade>& b) {
    b.method("setDestory_Fade", &Destory_Fade::setDestory_Fade);
}

void Destory_Fade::setDestory_Fade(eng::ObjRef t) { MyMethod::setDestroyObj(t); }
