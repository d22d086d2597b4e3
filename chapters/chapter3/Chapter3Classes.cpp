#include "chapters/ChapterClasses.h"

// Every stage class of chapter 3, one line each.
void registerChapter3Classes() {}
