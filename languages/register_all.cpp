#include "languages/register_all.h"

#include <mutex>

#include "core/language_ids.h"
#include "core/languages.h"

#define PARADIGMER_MODULE(id, ns) namespace ns { void Register(TLanguageModule&); }
#include "languages/modules.def"
#undef PARADIGMER_MODULE

namespace {

void RegisterAll() {
#define PARADIGMER_MODULE(id, ns) ns::Register(Languages::MutableModule(LanguageId::id));
#include "languages/modules.def"
#undef PARADIGMER_MODULE
}

} // namespace

namespace Languages {

void RegisterBuiltIn() {
    static std::once_flag once;
    std::call_once(once, [] { InstallBuiltIn(&RegisterAll); });
}

} // namespace Languages
