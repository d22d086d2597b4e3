// The playthrough driver is built with the play tests only; the side-story tests play stages
// from the front end too, so this program builds its own copy.
#include "tests/play/StageDriver.cpp"  // NOLINT(bugprone-suspicious-include)
