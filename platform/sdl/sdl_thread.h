// Work on a thread of SDL's own, for work that calls SDL. SDL keeps a little for every thread
// that meets an error (the error's text); a thread SDL started frees it when it ends, while a
// thread SDL did not start keeps it until the process ends.
#pragma once

#include <exception>
#include <functional>
#include <optional>
#include <utility>

struct SDL_Thread;

namespace summer {

// Whether work can run beside the main thread at all: a browser build without threads has none,
// and there an SdlThread does its work at the join.
constexpr bool worker_threads_available() {
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
    return false;
#else
    return true;
#endif
}

class SdlThread {
public:
    // Starts the work; if no thread can be had, the work runs in join() instead.
    SdlThread(const char* name, std::function<void()> work);
    ~SdlThread();  // joins
    SdlThread(const SdlThread&) = delete;
    SdlThread& operator=(const SdlThread&) = delete;

    // Waits for the work to end (or does it, when no thread was had). Once only.
    void join();

private:
    static int run(void* self);

    std::function<void()> m_work;
    SDL_Thread* m_thread = nullptr;
    bool m_joined = false;
};

// A result worked out beside this thread; get() waits for it and passes on what the work threw.
template <class Result>
class Beside {
public:
    template <class Work>
    Beside(const char* name, Work work)
        : m_thread(name, [this, work = std::move(work)]() mutable {
              try {
                  m_result.emplace(work());
              } catch (...) {
                  m_error = std::current_exception();
              }
          }) {}

    Result get() {
        m_thread.join();
        if (m_error) std::rethrow_exception(m_error);
        return std::move(*m_result);
    }

private:
    std::optional<Result> m_result;
    std::exception_ptr m_error;
    SdlThread m_thread;  // last: it starts once the rest is in place, and is joined first
};

}  // namespace summer
