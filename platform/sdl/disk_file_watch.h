// A file watch on the machine's own notices of changed files (inotify, on Linux and Android). A
// thread sleeps on them, so that a still screen costs nothing more, and wakes the window's loop
// with an SDL event when the watched file changes. Where there are no such notices it watches
// nothing.
#pragma once

#include <memory>
#include <string>

#include "platform/file_watch.h"

namespace summer {

class DiskFileWatch : public FileWatch {
public:
    DiskFileWatch();
    ~DiskFileWatch() override;
    DiskFileWatch(const DiskFileWatch&) = delete;
    DiskFileWatch& operator=(const DiskFileWatch&) = delete;

    void watch(const std::string& path) override;
    bool take_change() override;

private:
    struct Notices;
    std::unique_ptr<Notices> m_notices;  // none where the machine has no notices to give
};

}  // namespace summer
