#pragma once

// What a screen reader or any AT-SPI client sees of a band option: a radio button named by
// its caption, described by its band's heading, checked when the model marks it. Its
// press (and toggle) action selects the option exactly as a click does, so the band's
// handler runs; Qt's stock radio-button interface would only flip the mark.

#include <QAccessibleWidget>

namespace windows::qt {

class OptionButton;

class OptionAccessible : public QAccessibleWidget {
public:
    explicit OptionAccessible(OptionButton* option);

    QAccessible::State state() const override;
    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;
};

// Registers the interface for every OptionButton; once per process, before the first is
// shown (Form1 does).
void installOptionAccessibility();

} // namespace windows::qt
