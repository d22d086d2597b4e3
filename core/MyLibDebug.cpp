/*
 * Registers the component and defines the shared debug settings; log output starts switched on.
 */
#include "core/MyLibDebug.h"

ENG_DEFINE_COMPONENT(MyLibDebug)

bool MyLibDebug::ViewLogFlg = true;
bool MyLibDebug::FileOverride = false;
std::vector<std::string> MyLibDebug::ListData;
std::chrono::steady_clock::time_point MyLibDebug::D_time{};

void MyLibDebug::describe(eng::ClassBuilder<MyLibDebug>&) {}
