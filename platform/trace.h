// One line per game event (scene changes, beats, saves, sounds, adverts, links) for --trace and
// for tests: "<tick> <event> key=value key="text"", texts quoted with backslash escapes.
#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace summer {

struct TraceField {
    std::string key;
    std::string value;
    bool quoted = false;

    static TraceField number(std::string key, double value);
    static TraceField text(std::string key, std::string value);
    static TraceField word(std::string key, std::string value);
};

class Trace {
public:
    // Where lines go; nullptr keeps them only in memory when recording is on.
    void set_output(std::ostream* out) { m_out = out; }
    void set_recording(bool on) { m_recording = on; }
    bool enabled() const { return m_out != nullptr || m_recording; }

    void set_tick(std::int64_t tick) { m_tick = tick; }
    void emit(std::string_view event, const std::vector<TraceField>& fields = {});

    const std::vector<std::string>& lines() const { return m_lines; }
    void clear() { m_lines.clear(); }
    // Every event emitted so far, written anywhere or not.
    std::uint64_t events() const { return m_events; }

private:
    std::ostream* m_out = nullptr;
    bool m_recording = false;
    std::int64_t m_tick = 0;
    std::uint64_t m_events = 0;
    std::vector<std::string> m_lines;
};

// Writes a text in double quotes with backslash escapes for quotes, backslashes and controls.
std::string quote_text(std::string_view text);
// The shortest decimal form that reads back as the same double (347, 3.5, -1).
std::string format_number(double value);

}  // namespace summer
