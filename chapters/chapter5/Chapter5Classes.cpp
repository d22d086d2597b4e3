#include "chapters/ChapterClasses.h"

// Every stage class of chapter 5, one line each.
void registerChapter5Classes() {}
