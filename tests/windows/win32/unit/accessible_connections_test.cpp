// The table that keeps an accessible object from answering for a window that is gone: made
// with handle values of its own, since Windows gives an old handle to a new window only when
// it will.

#include "windows/win32/accessible_connections.h"

#include <cstdint>
#include <gtest/gtest.h>

namespace {

using windows::win32::AccessibleConnections;

HWND handle(std::uintptr_t value) {
    return reinterpret_cast<HWND>(value);
}

TEST(AccessibleConnections, AControlKeepsItsNumberUntilItsWindowIsDestroyed) {
    AccessibleConnections connections;
    const unsigned long first = connections.connect(handle(0x10));
    const unsigned long other = connections.connect(handle(0x20));
    EXPECT_EQ(connections.connect(handle(0x10)), first);
    EXPECT_TRUE(connections.connected(handle(0x10), first));
    EXPECT_TRUE(connections.connected(handle(0x20), other));
    // One control's number is not another's.
    EXPECT_FALSE(connections.connected(handle(0x20), first));

    connections.disconnect(handle(0x10));
    EXPECT_FALSE(connections.connected(handle(0x10), first));
    EXPECT_TRUE(connections.connected(handle(0x20), other));
}

// A window made later under the destroyed one's handle: objects of the old window stay
// disconnected, and the new window's objects answer.
TEST(AccessibleConnections, AHandleGivenAgainIsANewConnection) {
    AccessibleConnections connections;
    const unsigned long old = connections.connect(handle(0x10));
    connections.disconnect(handle(0x10));
    const unsigned long renewed = connections.connect(handle(0x10));
    EXPECT_NE(renewed, old);
    EXPECT_FALSE(connections.connected(handle(0x10), old));
    EXPECT_TRUE(connections.connected(handle(0x10), renewed));
}

} // namespace
