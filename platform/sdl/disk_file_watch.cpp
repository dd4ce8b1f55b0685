// The watch waits on inotify for the folder of the watched file, since editors often save by
// writing a new file and renaming it over the old one: the folder hears of that, a watch on the
// old file would not.
#include "platform/sdl/disk_file_watch.h"

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <optional>

#include <SDL.h>

#include "platform/sdl/sdl_thread.h"

#if defined(__linux__) && !defined(__EMSCRIPTEN__)
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/inotify.h>
#include <unistd.h>
#define SUMMER_HAS_INOTIFY 1
#endif

namespace summer {

#if defined(SUMMER_HAS_INOTIFY)

struct DiskFileWatch::Notices {
    int inotify = -1;
    int stop = -1;  // an eventfd written once to end the thread
    std::mutex mutex;
    int folder_watch = -1;  // guarded by the mutex, as is the name
    std::string name;
    std::atomic<bool> changed{false};
    std::optional<SdlThread> thread;

    // Sleeps until a notice or the stop: a still screen wakes nothing.
    void listen() {
        alignas(inotify_event) char buffer[4096];
        while (true) {
            pollfd waits[2] = {{inotify, POLLIN, 0}, {stop, POLLIN, 0}};
            if (poll(waits, 2, -1) < 0) continue;
            if (waits[1].revents != 0) return;
            const ssize_t got = read(inotify, buffer, sizeof buffer);
            if (got <= 0) continue;
            bool ours = false;
            {
                const std::lock_guard lock(mutex);
                for (ssize_t at = 0; at < got;) {
                    const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                    if (event->wd == folder_watch && event->len > 0 && name == event->name) ours = true;
                    at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
                }
            }
            if (ours && !changed.exchange(true)) {
                // Wakes the loop if it sleeps; the game sees the change on its next tick.
                SDL_Event wake{};
                wake.type = SDL_USEREVENT;
                SDL_PushEvent(&wake);
            }
        }
    }
};

DiskFileWatch::DiskFileWatch() {
    auto notices = std::make_unique<Notices>();
    notices->inotify = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    notices->stop = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    if (notices->inotify < 0 || notices->stop < 0) {
        if (notices->inotify >= 0) close(notices->inotify);
        if (notices->stop >= 0) close(notices->stop);
        return;
    }
    Notices* listening = notices.get();
    notices->thread.emplace("file watch", [listening] { listening->listen(); });
    m_notices = std::move(notices);
}

DiskFileWatch::~DiskFileWatch() {
    if (!m_notices) return;
    const std::uint64_t one = 1;
    if (write(m_notices->stop, &one, sizeof one) < 0) {
        // An eventfd that cannot count one more is already written: the thread sees the stop.
    }
    m_notices->thread.reset();  // joins
    close(m_notices->inotify);
    close(m_notices->stop);
}

void DiskFileWatch::watch(const std::string& path) {
    if (!m_notices) return;
    const std::filesystem::path file(path);
    const std::lock_guard lock(m_notices->mutex);
    if (m_notices->folder_watch >= 0) inotify_rm_watch(m_notices->inotify, m_notices->folder_watch);
    m_notices->folder_watch = -1;
    m_notices->name.clear();
    if (path.empty()) return;
    const std::string folder = file.has_parent_path() ? file.parent_path().string() : std::string(".");
    m_notices->folder_watch = inotify_add_watch(m_notices->inotify, folder.c_str(), IN_CLOSE_WRITE | IN_MOVED_TO);
    m_notices->name = file.filename().string();
    m_notices->changed = false;
}

bool DiskFileWatch::take_change() { return m_notices && m_notices->changed.exchange(false); }

#else

struct DiskFileWatch::Notices {};

DiskFileWatch::DiskFileWatch() = default;
DiskFileWatch::~DiskFileWatch() = default;
void DiskFileWatch::watch(const std::string&) {}
bool DiskFileWatch::take_change() { return false; }

#endif

}  // namespace summer
