#pragma once
// Each chapter's registration function registers every stage class of its chapter with the
// engine (so scenes and messages find it) and with the stage registry (so the game scene can
// attach it by its plain name, "Stg" + chapter + "_" + stage). The executable's class
// registration calls all five.
void registerChapter1Classes();
void registerChapter2Classes();
void registerChapter3Classes();
void registerChapter4Classes();
void registerChapter5Classes();
