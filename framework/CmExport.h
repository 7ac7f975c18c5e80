#pragma once
#include "CmGuid.h"

// Marks a module's documented C entry points; every other symbol stays hidden.
#define CM_EXPORT extern "C" __attribute__((visibility("default")))

// The one factory of every component module: when iid is the module's
// interface, stores a new component (count 1, owned by the caller) in *out
// and returns nonzero; otherwise returns 0 and leaves *out untouched.
using CmCreateComponentInstanceFn = int (*)(const orlith::common::CmGuid* iid, void** out);
