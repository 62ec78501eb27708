/*
 * Reads the state of Form1's controls from their live windows and lists every point where it
 * departs from a control model. drawnDifferences() builds one ChildrenById and hands it, with the
 * model and a single growing list, to three passes: options, result captions, then unit labels.
 * Lines come out in that order, and in table order within a pass. A mismatch stops nothing, so one
 * call reports them all.
 */
#include "form1_differences.h"

#include "control_windows.h"

namespace tests::win32 {

namespace {

// The caller builds the text of what even when same is true; it is kept only on a mismatch.
void expect(std::vector<std::string>& differences, bool same, std::string what) {
    if (!same)
        differences.push_back(std::move(what));
}

std::string shownOrHidden(bool visible) {
    return visible ? "shown" : "hidden";
}

void compareOptions(const ChildrenById& form1, const reader::ControlModel& model,
                    std::vector<std::string>& differences) {
    for (reader::OptionId id = 0; id < reader::kOptionCount; ++id) {
        const std::string name(reader::kOptions[id].name);
        const HWND option = form1.option(id);
        // Without the skip, a null handle would read as hidden and disabled and add misleading
        // lines after this one.
        if (option == nullptr) {
            differences.push_back(name + " missing");
            continue;
        }
        const reader::OptionState& state = model.option(id);
        // IsWindowVisible also needs every parent to be visible, so while Form1 itself is hidden
        // each option reads as hidden.
        const bool visible = ::IsWindowVisible(option) != FALSE;
        const bool enabled = ::IsWindowEnabled(option) != FALSE;
        const bool checked = isChecked(option);
        // A shown rojo1 that the model hides gives "rojo1 shown, Visible 0".
        expect(differences, visible == state.visible,
               name + " " + shownOrHidden(visible) + ", Visible " + std::to_string(state.visible));
        expect(differences, enabled == state.enabled,
               name + " enabled " + std::to_string(enabled) + ", Enabled " +
                   std::to_string(state.enabled));
        expect(differences, checked == state.value,
               name + " checked " + std::to_string(checked) + ", Value " +
                   std::to_string(state.value));
    }
}

void compareResults(const ChildrenById& form1, const reader::ControlModel& model,
                    std::vector<std::string>& differences) {
    for (std::size_t i = 0; i < reader::kResultLabelNames.size(); ++i) {
        const std::string name(reader::kResultLabelNames[i]);
        const HWND label = form1.form1Control(name);
        if (label == nullptr) {
            differences.push_back(name + " missing");
            continue;
        }
        const std::string shown = textOf(label);
        // The cast holds only while ResultLabel's values follow the order of kResultLabelNames.
        const std::string& caption = model.caption(static_cast<reader::ResultLabel>(i));
        expect(differences, shown == caption,
               name + " shows \"" + shown + "\", Caption \"" + caption + "\"");
    }
}

void compareUnits(const ChildrenById& form1, const reader::ControlModel& model,
                  std::vector<std::string>& differences) {
    for (std::size_t i = 0; i < reader::kUnitLabelNames.size(); ++i) {
        const std::string name(reader::kUnitLabelNames[i]);
        const HWND label = form1.form1Control(name);
        if (label == nullptr) {
            differences.push_back(name + " missing");
            continue;
        }
        // Only visibility is compared here, not the label's text.
        const bool visible = ::IsWindowVisible(label) != FALSE;
        const bool expected = model.unitVisible(static_cast<reader::UnitLabel>(i));
        expect(differences, visible == expected,
               name + " " + shownOrHidden(visible) + ", Visible " + std::to_string(expected));
    }
}

} // namespace

std::vector<std::string> drawnDifferences(HWND form1, const reader::ControlModel& model) {
    std::vector<std::string> differences;
    const ChildrenById children(form1);
    compareOptions(children, model, differences);
    compareResults(children, model, differences);
    compareUnits(children, model, differences);
    return differences;
}

} // namespace tests::win32
