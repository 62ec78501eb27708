// The C++ library's throw helpers as tindaro.exe has them (windows/win32/cxx_library_shims.cpp):
// a position past the end is named in the message, as the library itself would name it.

#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

TEST(LibraryErrors, APositionPastTheEndIsNamedWithItsSize) {
    const std::string text = "ab";
    const std::vector<int> numbers(3);
    const struct {
        const char* what;
        void (*fault)(const std::string&, const std::vector<int>&);
        const char* message;
    } cases[] = {
        {"string::at", [](const std::string& s, const std::vector<int>&) { (void)s.at(5); },
         "basic_string::at: __n (which is 5) >= this->size() (which is 2)"},
        {"vector::at", [](const std::string&, const std::vector<int>& v) { (void)v.at(7); },
         "vector::_M_range_check: __n (which is 7) >= this->size() (which is 3)"},
    };
    for (const auto& [what, fault, message] : cases) {
        SCOPED_TRACE(what);
        try {
            fault(text, numbers);
            ADD_FAILURE() << "nothing thrown";
        } catch (const std::exception& error) {
            EXPECT_STREQ(error.what(), message);
        }
    }
}

} // namespace
