/*
 * Registers the component with the engine; describe exposes no fields or methods.
 */
#include "core/MyDT.h"

ENG_DEFINE_COMPONENT(MyDT)

void MyDT::describe(eng::ClassBuilder<MyDT>&) {}
