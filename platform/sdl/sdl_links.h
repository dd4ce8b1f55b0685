// Opening the maker's pages and store listings in the system browser. Only https addresses are
// opened; anything else is refused (and traced as refused).
#pragma once

#include <string>
#include <string_view>

#include "platform/services.h"
#include "platform/settings_file.h"
#include "platform/trace.h"

namespace summer {

class SdlLinks : public LinkOpener {
public:
    // With opening off (the offscreen mode, tests) links are only traced.
    SdlLinks(Trace& trace, bool open_in_browser) : m_trace(trace), m_open(open_in_browser) {}
    void open(const std::string& address) override;
    int opened() const { return m_opened; }

private:
    Trace& m_trace;
    bool m_open;
    int m_opened = 0;
};

}  // namespace summer
