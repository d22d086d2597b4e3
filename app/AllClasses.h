#pragma once

// Registers every component class of the engine and the game by name, so that scene and
// template files can name them. Safe to call more than once.
void registerAllClasses();
