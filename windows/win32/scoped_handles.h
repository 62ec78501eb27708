#pragma once

// GDI and USER handles owned by a scope, so that no acquire in the Win32 front-end has its
// release written by hand, and an exception leaves nothing selected or alive:
// - Owned<HFONT>, Owned<HBRUSH>, Owned<HPEN>, Owned<HBITMAP> delete their object, Owned<HICON>
//   destroys its icon; they move, and a null one owns nothing;
// - Selected puts back what its DC held before;
// - MemoryDc deletes the memory DC it made, WindowDc releases the DC of a window (or of the
//   screen), PaintDc ends the paint it began.

#include <utility>
#include <windows.h>

namespace windows::win32 {

namespace detail {
inline void release(HGDIOBJ object) {
    ::DeleteObject(object);
}
inline void release(HICON icon) {
    ::DestroyIcon(icon);
}
} // namespace detail

template <typename Handle>
class Owned {
public:
    Owned() = default;
    explicit Owned(Handle handle) : m_handle(handle) {}
    ~Owned() { reset(); }
    Owned(Owned&& other) noexcept : m_handle(std::exchange(other.m_handle, nullptr)) {}
    Owned& operator=(Owned&& other) noexcept {
        if (this != &other) {
            reset();
            m_handle = std::exchange(other.m_handle, nullptr);
        }
        return *this;
    }
    Owned(const Owned&) = delete;
    Owned& operator=(const Owned&) = delete;

    Handle get() const { return m_handle; }
    explicit operator bool() const { return m_handle != nullptr; }
    void reset() {
        if (m_handle != nullptr)
            detail::release(m_handle);
        m_handle = nullptr;
    }

private:
    Handle m_handle = nullptr;
};

class Selected {
public:
    Selected(HDC dc, HGDIOBJ object) : m_dc(dc), m_old(::SelectObject(dc, object)) {}
    ~Selected() { ::SelectObject(m_dc, m_old); }
    Selected(const Selected&) = delete;
    Selected& operator=(const Selected&) = delete;

private:
    HDC m_dc;
    HGDIOBJ m_old;
};

// A memory DC compatible with compatibleWith, or with the screen when that is null; it holds
// null when the system made none.
class MemoryDc {
public:
    explicit MemoryDc(HDC compatibleWith = nullptr) : m_dc(::CreateCompatibleDC(compatibleWith)) {}
    ~MemoryDc() {
        if (m_dc != nullptr)
            ::DeleteDC(m_dc);
    }
    MemoryDc(const MemoryDc&) = delete;
    MemoryDc& operator=(const MemoryDc&) = delete;
    HDC get() const { return m_dc; }
    explicit operator bool() const { return m_dc != nullptr; }

private:
    HDC m_dc;
};

// The screen's DC when window is null.
class WindowDc {
public:
    explicit WindowDc(HWND window = nullptr) : m_window(window), m_dc(::GetDC(window)) {}
    ~WindowDc() {
        if (m_dc != nullptr)
            ::ReleaseDC(m_window, m_dc);
    }
    WindowDc(const WindowDc&) = delete;
    WindowDc& operator=(const WindowDc&) = delete;
    HDC get() const { return m_dc; }

private:
    HWND m_window;
    HDC m_dc;
};

class PaintDc {
public:
    explicit PaintDc(HWND window) : m_window(window), m_dc(::BeginPaint(window, &m_paint)) {}
    ~PaintDc() { ::EndPaint(m_window, &m_paint); }
    PaintDc(const PaintDc&) = delete;
    PaintDc& operator=(const PaintDc&) = delete;
    HDC get() const { return m_dc; }

private:
    HWND m_window;
    PAINTSTRUCT m_paint{};
    HDC m_dc;
};

} // namespace windows::win32
