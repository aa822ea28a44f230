// The built-in language modules: one line each in languages/modules.def.
#pragma once

namespace Languages {
// Registers every built-in module in the core's table, once per process; later calls do
// nothing. The automation layer calls it when an object is created, test fixtures at start.
void RegisterBuiltIn();
}
