#pragma once
// The one way game code reaches the preference store that holds the save data. Writes that
// must be durable at once go through PPManager; readers, and the few writers that leave the
// save to the next one, use the store here.
//
// When no store is installed (a tool or test that set up no platform), nothing could be kept:
// the log says so once and the values live in an in-memory store for the rest of the run, so
// no reader or writer ever meets a missing store.
#include "engine/services/PrefStore.h"

eng::PrefStore& saveStore();
