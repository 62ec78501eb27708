// What one reading costs without any window, on the path the program's clicks take: Form1's
// controller with a view that draws nothing, fed the rows a front-end hands it. The four
// clicks of a reading and "Otra vez!", and every complete reading in turn.

#include "reader/colour_table.h"
#include "windows/form1_controller.h"
#include "windows/form1_layout.h"

#include <benchmark/benchmark.h>
#include <functional>
#include <string_view>
#include <vector>

namespace {

// Keeps what a view is handed from being optimised away. Through a pointer, since the
// benchmark library's overload for a constant reference is deprecated from version 1.8.
template <typename T>
void keep(const T& drawn) {
    const T* pointer = &drawn;
    benchmark::DoNotOptimize(pointer);
}

// A window that shows nothing: what is left to time is the controller and the reader.
class NoWindow final : public windows::form1::View {
    void drawOption(reader::OptionId, const reader::OptionState& state) override { keep(state); }
    void drawFace(reader::OptionId id) override { keep(id); }
    void drawResult(reader::ResultLabel, const std::string& caption) override { keep(caption); }
    void drawUnit(reader::UnitLabel, bool) override {}
    void paintNow() override {}
    void showMessageBox(std::string_view, std::string_view,
                        const std::function<void()>& closing) override {
        closing();
    }
    std::optional<std::size_t> focusedRow() const override { return std::nullopt; }
    void focusRow(std::size_t, bool) override {}
    void describeRow(std::size_t, std::string_view description) override { keep(description); }
    void closeWindow() override {}
    void openAbout() override {}
};

std::size_t rowOf(std::string_view name) {
    return windows::rowOf(windows::form1::controls(), name);
}

void fullReading(benchmark::State& state) {
    NoWindow window;
    windows::form1::Controller form1(window);
    form1.start();
    const std::size_t rows[] = {rowOf("amarillo1"), rowOf("violeta2"), rowOf("rojo3"),
                                rowOf("oro2"), rowOf(windows::form1::kOtraName)};
    for (auto _ : state) {
        for (const std::size_t row : rows)
            benchmark::DoNotOptimize(form1.clicked(row));
    }
}
BENCHMARK(fullReading);

// The rows of a band's options, in the colour table's order.
std::vector<std::size_t> rowsOf(reader::Band band) {
    std::vector<std::size_t> rows;
    for (reader::OptionId id = reader::firstOption(band); id < reader::endOption(band); ++id)
        rows.push_back(rowOf(reader::kOptions[id].name));
    return rows;
}

void allReadings(benchmark::State& state) {
    NoWindow window;
    windows::form1::Controller form1(window);
    form1.start();
    using reader::Band;
    const auto firsts = rowsOf(Band::One), seconds = rowsOf(Band::Two);
    const auto multipliers = rowsOf(Band::Three), tolerances = rowsOf(Band::Four);
    const std::size_t otra = rowOf(windows::form1::kOtraName);
    for (auto _ : state) {
        for (const std::size_t first : firsts)
            for (const std::size_t second : seconds)
                for (const std::size_t multiplier : multipliers)
                    for (const std::size_t tolerance : tolerances) {
                        form1.clicked(first);
                        form1.clicked(second);
                        form1.clicked(multiplier);
                        // A rejected value starts over by itself once its box is closed.
                        if (form1.clicked(tolerance) != reader::ClickOutcome::Rejected)
                            form1.clicked(otra);
                    }
    }
    state.SetItemsProcessed(state.iterations() * 9 * 10 * 8 * 2);
}
BENCHMARK(allReadings)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
