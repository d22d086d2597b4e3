#pragma once
// Stands in for the my page's manager in the time tests: records the ticket redraws that
// reach the "SceneManager" object, in order.
#include <string>
#include <vector>

#include "engine/scene/ClassBuilder.h"

class MyPageProbe : public eng::Component {
    ENG_COMPONENT(MyPageProbe, eng::Component)
public:
    void setTicket() { calls.push_back("setTicket"); }
    void setTicketStock() { calls.push_back("setTicketStock"); }
    std::vector<std::string> calls;
};
