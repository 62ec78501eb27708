// What one reading costs in the reader alone, without any window: the four clicks of a
// reading and "Otra vez!", and every complete reading in turn.

#include "reader/colour_code_reader.h"

#include <array>
#include <benchmark/benchmark.h>
#include <string_view>

namespace {

void fullReading(benchmark::State& state) {
    reader::ColourCodeReader reader;
    for (auto _ : state) {
        for (const std::string_view name : {"amarillo1", "violeta2", "rojo3", "oro2", "otra"})
            benchmark::DoNotOptimize(reader.click(name));
    }
    benchmark::DoNotOptimize(reader.model());
}
BENCHMARK(fullReading);

void allReadings(benchmark::State& state) {
    reader::ColourCodeReader reader;
    using reader::Band;
    for (auto _ : state) {
        for (const auto& first : reader::optionsOf(Band::One))
            for (const auto& second : reader::optionsOf(Band::Two))
                for (const auto& multiplier : reader::optionsOf(Band::Three))
                    for (const auto& tolerance : reader::optionsOf(Band::Four)) {
                        reader.click(first.name);
                        reader.click(second.name);
                        reader.click(multiplier.name);
                        // A rejected value is reset after its box, as "Otra vez!" does.
                        reader.click(tolerance.name);
                        reader.click(reader::kOtraName);
                    }
    }
    benchmark::DoNotOptimize(reader.model());
    state.SetItemsProcessed(state.iterations() * 9 * 10 * 8 * 2);
}
BENCHMARK(allReadings)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
