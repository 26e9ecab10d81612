#pragma once
// Figures the benchmarks print.
#include <algorithm>
#include <vector>

namespace app {

// The p-th quantile (p in 0..1) of the values, by nearest rank; 0 when there are none.
inline double Percentile(std::vector<double> v, double p) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const size_t i = std::min(v.size() - 1, static_cast<size_t>(p * static_cast<double>(v.size() - 1) + 0.5));
    return v[i];
}

}  // namespace app
