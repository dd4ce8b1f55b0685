// Trace lines and the number and text formatting they share with the save file.
#include "platform/trace.h"

#include <cstdio>

#include "platform/decimal.h"

namespace summer {

std::string format_number(double value) { return shortest_decimal(value); }

std::string quote_text(std::string_view text) {
    std::string out = "\"";
    for (char c : text) {
        auto byte = static_cast<unsigned char>(c);
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                // Compared as an unsigned byte: where char is signed, a UTF-8 byte of 0x80 or more
                // would be negative and count as a control. This way it passes through unchanged,
                // while 0x1B becomes \x1B.
                if (byte < 0x20 || byte == 0x7F) {
                    char hex[8];
                    std::snprintf(hex, sizeof hex, "\\x%02X", byte);
                    out += hex;
                } else {
                    out += c;
                }
        }
    }
    out += '"';
    return out;
}

TraceField TraceField::number(std::string key, double value) {
    return {std::move(key), format_number(value), false};
}
TraceField TraceField::text(std::string key, std::string value) {
    return {std::move(key), std::move(value), true};
}
TraceField TraceField::word(std::string key, std::string value) {
    // Written without quotes or escapes, so the value must hold no blank or line break, or the
    // line no longer splits into its fields.
    return {std::move(key), std::move(value), false};
}

void Trace::emit(std::string_view event, const std::vector<TraceField>& fields) {
    // Counted before the early return, so the count does not depend on whether tracing is on.
    ++m_events;
    if (!enabled()) return;
    std::string line = std::to_string(m_tick) + " " + std::string(event);
    for (const auto& field : fields) {
        // At tick 12 a word and a text give: 12 resume action=ignored detail="a b".
        line += " " + field.key + "=" + (field.quoted ? quote_text(field.value) : field.value);
    }
    if (m_out) *m_out << line << '\n';
    // Last, because the move gives the line away.
    if (m_recording) m_lines.push_back(std::move(line));
}

}  // namespace summer
