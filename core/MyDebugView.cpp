#include "core/MyDebugView.h"

#include "core/PersistentSingleton.h"

ENG_DEFINE_COMPONENT(MyDebugView)

void MyDebugView::describe(eng::ClassBuilder<MyDebugView>&) {}

MyDebugView* MyDebugView::Instance() { return PersistentSingleton<MyDebugView>::get(); }

void MyDebugView::awake() { PersistentSingleton<MyDebugView>::claim(*this); }
