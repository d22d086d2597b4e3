#pragma once

// Registers the component classes of the stage framework by name, so that scene and
// template files can name them. Stage classes themselves go into the StageRegistry from
// their chapter's registration. Safe to call more than once.
void registerStageClasses();
