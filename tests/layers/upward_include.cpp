// Compiled with the core layer's include directories: a header of a layer above is not found,
// so this must fail to compile.
#include "languages/register_all.h"
