#pragma once

// Registers the application core's component classes by name.
void registerCoreClasses();
