#include "chapters/ChapterClasses.h"

// Every stage class of chapter 1, one line each.
void registerChapter1Classes() {}
