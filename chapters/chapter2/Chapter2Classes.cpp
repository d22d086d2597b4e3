#include "chapters/ChapterClasses.h"

// Every stage class of chapter 2, one line each.
void registerChapter2Classes() {}
