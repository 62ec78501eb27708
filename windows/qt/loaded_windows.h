#pragma once

// The program's windows and when the program ends. A window is loaded when it is handed
// to load(); closing it unloads it (the widget is deleted), and when the last loaded
// window is unloaded lastUnloaded() fires and the program quits. Every top-level window
// of the program goes through here, Form1 and frmAbout alike, so an About dialog that is
// still open keeps the program running after Form1 is closed.
//
// Qt's own quit-on-last-window-closed cannot do this: Form1 is a Qt::Tool window, and tool
// windows never take part in that rule.

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <vector>

namespace windows::qt {

class LoadedWindows : public QObject {
    Q_OBJECT

public:
    LoadedWindows() = default;
    // Unloads whatever is still loaded, so no window outlives the list that counts it.
    ~LoadedWindows() override;

    // From here on window belongs to the program: closing it deletes it.
    void load(QWidget& window);
    int count() const { return static_cast<int>(m_windows.size()); }

signals:
    void lastUnloaded();

private:
    void unloaded(QObject* window);

    std::vector<QPointer<QWidget>> m_windows;
};

} // namespace windows::qt
