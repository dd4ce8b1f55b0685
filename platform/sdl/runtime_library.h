// Libraries opened at run time, for the ones the first frame can do without: linked to the
// program, a library and everything it brings are mapped and relocated before main starts.
#pragma once

#include <initializer_list>
#include <string>
#include <type_traits>

namespace summer {

// The first of these names the system can open, kept open for the rest of the process; nullptr
// if none can be, and then `why` says so, naming `what`.
void* open_runtime_library(const char* what, std::initializer_list<const char*> names, std::string& why);

void* runtime_function(void* library, const char* name);

// Finds each function in turn; once one is missing the rest are not looked for, and `why` names it.
class FunctionFinder {
public:
    FunctionFinder(void* library, const char* what) : m_library(library), m_what(what) {}

    template <class Function>
    void operator()(const char* name, Function& into) {
        static_assert(std::is_pointer_v<Function>);
        if (!m_why.empty()) return;
        into = reinterpret_cast<Function>(runtime_function(m_library, name));
        if (!into) m_why = std::string(m_what) + " has no " + name;
    }
    bool found_all() const { return m_why.empty(); }
    const std::string& why() const { return m_why; }

private:
    void* m_library;
    const char* m_what;
    std::string m_why;
};

// A library's functions, once it is opened: `found` is false if it could not be, and `why` says
// why.
template <class Functions>
struct RuntimeLibrary {
    Functions functions;
    bool found = false;
    std::string why;

    // The functions, or nullptr with the reason in `reason` (if given).
    const Functions* get(std::string* reason) const {
        if (!found && reason) *reason = why;
        return found ? &functions : nullptr;
    }
};

// Opens the first of `names` the system has and looks up its functions with
// `find(FunctionFinder&, Functions&)`.
template <class Functions, class Find>
RuntimeLibrary<Functions> open_runtime_library(const char* what, std::initializer_list<const char*> names,
                                               Find find) {
    RuntimeLibrary<Functions> opened;
    void* library = open_runtime_library(what, names, opened.why);
    if (!library) return opened;
    FunctionFinder finder(library, what);
    find(finder, opened.functions);
    opened.found = finder.found_all();
    opened.why = finder.why();
    return opened;
}

}  // namespace summer
