/*
 * Passes the text to the engine log unchanged, without colour tags.
 */
#include "core/DebugLogger.h"

#include "engine/scene/Log.h"

void DebugLogger::Log(std::string_view text) { eng::Log::write(text); }
