/*
 * A test module loaded by LoaderTest. Its CreateComponentInstance factory creates a C_TestThing
 * only for I_TestThing's identifier. The object counts its construction and destruction in the
 * loading executable's exported counters, and raises messages from inside the module.
 */
#include <dlfcn.h>

#include <new>

#include "C_CmClass.h"
#include "CmExport.h"
#include "CmMessage.h"
#include "I_TestThing.h"

namespace {

KorvaneTestCounters* Counters()
{
    // Looked up by name through the global symbol scope. If the host exports no such symbol the
    // result is null, and counting is skipped.
    return static_cast<KorvaneTestCounters*>(dlsym(RTLD_DEFAULT, "korvane_test_counters"));
}

class C_TestThing final : public orlith::common::C_CmClass<I_TestThing> {
public:
    C_TestThing()
    {
        if (auto* counters = Counters())
            ++counters->constructed;
    }
    void Say(const wchar_t* text) override { orlith::common::CmMessageBox(text, L"GoodModule", orlith::common::kCmIconWarning); }

protected:
    ~C_TestThing() override
    {
        if (auto* counters = Counters())
            ++counters->destroyed;
    }
};

} // namespace

CM_EXPORT int CreateComponentInstance(const orlith::common::CmGuid* iid, void** out)
{
    // Any other identifier, or a null one, returns 0, which the loader reports as a failed
    // creation.
    if (iid == nullptr || !orlith::common::CmIsEqualGuid(*iid, I_TestThing::kIid))
        return 0;
    *out = static_cast<I_TestThing*>(new (std::nothrow) C_TestThing());
    return 1;
}
