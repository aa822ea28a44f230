// Every test runs with the built-in language modules registered, as the automation layer
// registers them when an object is created; fixtures that plug in modules of their own
// restore these with Languages::ResetToBuiltIn.
#include "languages/register_all.h"

namespace {
const bool kRegistered = (Languages::RegisterBuiltIn(), true);
}
