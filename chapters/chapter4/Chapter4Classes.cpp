#include "chapters/ChapterClasses.h"

// Every stage class of chapter 4, one line each.
void registerChapter4Classes() {}
