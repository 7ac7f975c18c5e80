#pragma once
#include <memory>
#include <span>

#include "C_Emitra.h"

namespace tk8::emitra {

// One generator the code generator can make: its id and a function that
// creates it (the caller owns the result).
struct S_GeneratorFactory {
    int id;
    std::unique_ptr<C_Emitra> (*create)();
};

// Every generator, indexed by id (0..kGeneratorCount-1). The facade makes
// its generators from this table; a new generator adds its row here.
std::span<const S_GeneratorFactory> GeneratorFactories();

// A new generator of that id, or null for an id outside the table.
std::unique_ptr<C_Emitra> CreateGenerator(int id);

} // namespace tk8::emitra
