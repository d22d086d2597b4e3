#pragma once

// Registers the front end's component classes by name.
void registerFrontendClasses();
