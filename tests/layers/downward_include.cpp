// Compiled with the core layer's include directories: the headers of its own layer and of the
// layers below it are found.
#include "core/languages.h"
#include "platform/platform.h"
