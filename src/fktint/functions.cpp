#include "functions.h"

#include <array>
#include <cstddef>

#include "operators.h"

namespace fktint::detail {
namespace {

// Name position -> computation. Filled by the function library.
constexpr std::array<FunctionEntry, 0> Functions{};

// Index into Functions for each 0-based position in FunctionNames, -1 where
// no name with a computation begins.
constexpr std::array<int, FunctionNames.size()> IndexByPosition = [] {
    std::array<int, FunctionNames.size()> index{};
    index.fill(-1);
    for (std::size_t i = 0; i < Functions.size(); ++i) index[FunctionNames.find(Functions[i].name)] = static_cast<int>(i);
    return index;
}();

}  // namespace

int FunctionPosition(std::string_view name) {
    const std::size_t p = FunctionNames.find(name);
    return p == std::string_view::npos ? 0 : static_cast<int>(p) + 1;
}

const FunctionEntry* FindFunction(std::string_view name) {
    const int p = FunctionPosition(name);
    if (p == 0) return nullptr;
    const int i = IndexByPosition[static_cast<std::size_t>(p - 1)];
    return i < 0 ? nullptr : &Functions[static_cast<std::size_t>(i)];
}

double CallFunction(const FunctionEntry& f, double a, int depth) { return Finite(f.compute(a, depth)); }

}  // namespace fktint::detail
