// Self-voicing in the browser, through the page's speech synthesis.
#pragma once

#include <optional>
#include <string>

#include "platform/speech.h"

namespace summer {

class WebSpeech : public Speech {
public:
    void say(const std::string& text) override;
    void silence() override;
    std::optional<std::string> take_fault() override;

private:
    bool available();  // asked of the page at the first text
    std::optional<bool> m_available;
    bool m_told = false;
};

}  // namespace summer
