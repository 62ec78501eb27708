#pragma once

// Form1 for one test, as the program starts it: in a list of loaded windows of its own, and
// shown. Used as a pointer to the Form1; reset() takes it away, before its list.

#include "windows/qt/form1.h"
#include "windows/qt/loaded_windows.h"

#include <memory>

namespace tests {

class ShownForm1 {
public:
    void show() {
        reset();
        m_windows = std::make_unique<windows::qt::LoadedWindows>();
        m_form = std::make_unique<windows::qt::Form1>(*m_windows);
        m_form->show();
    }
    void reset() {
        m_form.reset();
        m_windows.reset();
    }

    windows::qt::Form1* get() const { return m_form.get(); }
    windows::qt::Form1& operator*() const { return *m_form; }
    windows::qt::Form1* operator->() const { return m_form.get(); }

private:
    std::unique_ptr<windows::qt::LoadedWindows> m_windows;
    std::unique_ptr<windows::qt::Form1> m_form;
};

} // namespace tests
