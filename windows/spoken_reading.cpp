#include "spoken_reading.h"

#include "form1_layout.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>
#include <vector>

namespace windows::form1 {

namespace {

// Each result, the caption it is read after and the unit labels beside it, as Form1's table
// names them. A figure left empty (the scaled reading of the other size) is not read.
struct ResultRead {
    reader::ResultLabel result;
    std::string_view caption;
    std::array<std::string_view, 3> units;
};
constexpr std::array<ResultRead, 6> kResultsInOrder{{
    {reader::ResultLabel::Labeld, "Label11", {"Label6"}},
    {reader::ResultLabel::ko, "Label12", {"Label9", "Label8"}},
    {reader::ResultLabel::mo, "Label12", {"Label10", "Label7"}},
    {reader::ResultLabel::tol, "Label22", {"Label24"}},
    {reader::ResultLabel::max, "Label14", {"Label18", "Label21", "Label16"}},
    {reader::ResultLabel::min, "Label15", {"Label19", "Label20", "Label17"}},
}};

// Whether the unit label is shown now: the model's for the ones a reading shows, the table's
// for those always shown.
bool unitShown(const reader::ControlModel& model, std::string_view name) {
    const auto& names = reader::kUnitLabelNames;
    const auto toggled = std::find(names.begin(), names.end(), name);
    if (toggled != names.end())
        return model.unitVisible(static_cast<reader::UnitLabel>(toggled - names.begin()));
    return controls()[rowOf(controls(), name)].visibleAtStart;
}

} // namespace

std::string spokenReading(const reader::ControlModel& model) {
    if (model.caption(reader::ResultLabel::tol).empty())
        return {};
    std::vector<std::string> sentences;
    for (const ResultRead& read : kResultsInOrder) {
        const std::string& figure = model.caption(read.result);
        if (figure.empty())
            continue;
        std::string sentence = spokenCaption(controls()[rowOf(controls(), read.caption)]);
        sentence += ' ';
        sentence += figure;
        for (const std::string_view unit : read.units) {
            if (!unit.empty() && unitShown(model, unit))
                sentence += ' ' + accessibleNameOf(controls()[rowOf(controls(), unit)]);
        }
        sentences.push_back(std::move(sentence));
    }
    std::string spoken;
    for (const std::string& sentence : sentences)
        spoken += (spoken.empty() ? "" : ". ") + sentence;
    return spoken;
}

} // namespace windows::form1
