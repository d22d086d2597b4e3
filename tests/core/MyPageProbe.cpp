/*
 * Registers the probe's two redraw methods under the names they are called by.
 */
#include "tests/core/MyPageProbe.h"

ENG_DEFINE_COMPONENT(MyPageProbe)

void MyPageProbe::describe(eng::ClassBuilder<MyPageProbe>& b) {
    b.method("setTicket", &MyPageProbe::setTicket);
    b.method("setTicketStock", &MyPageProbe::setTicketStock);
}
