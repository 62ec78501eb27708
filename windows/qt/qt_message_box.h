#pragma once

// The program's message boxes on Qt: a modal QMessageBox with the exact prompt and title, one
// OK button and no icon, application-modal as the platform's own boxes are, so that every
// window of the program is blocked behind it, and brought forward again whenever one of
// those windows is activated. The controllers count it as open meanwhile
// (windows/message_box_gate.h): Qt carries out a screen reader's "press" whatever the
// modality, and the count is what keeps the windows still behind a box.

#include <QString>
#include <functional>
#include <optional>

class QWidget;

namespace windows::qt {

// Returns when the user has closed the box. Without a title the box carries the
// application's name. closing runs once as the user closes it, by OK, Return, Esc or its
// close box, before it hides and the window behind it is activated again.
void showMessageBox(QWidget& owner, const QString& prompt, const std::optional<QString>& title,
                    const std::function<void()>& closing = {});

} // namespace windows::qt
