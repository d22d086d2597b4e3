#pragma once
// The escape rooms of chapter 4's prison floor, registered apart from the chapter's other
// stages.
void registerChapter4Rooms();
