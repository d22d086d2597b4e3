/*
 * Exposes destoryObj to templates and forwards its object to MyMethod::setDestroyObj.
 */
#include "core/DestoryObj.h"

#include "core/MyMethod.h"

ENG_DEFINE_COMPONENT(DestoryObj)

void DestoryObj::describe(eng::ClassBuilder<DestoryObj>& b) { b.method("destoryObj", &DestoryObj::destoryObj); }

void DestoryObj::destoryObj(eng::ObjRef t) { MyMethod::setDestroyObj(t); }
