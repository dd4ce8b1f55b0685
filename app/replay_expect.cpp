// Checking an expect command against the game.
#include "app/replay_expect.h"

#include "platform/decimal.h"
#include "platform/engine.h"
#include "platform/numbers.h"
#include "platform/trace.h"
#include "state/store.h"

namespace summer {

namespace {

// Builds the message for the kinds of expectation alike. The field is named only where the command
// has one. Callers quote want and got themselves where they are texts, so that numbers and scene
// names stay bare.
std::string miss(const ReplayCommand& command, const std::string& want, const std::string& got) {
    std::string what = expected_word(command.expected);
    if (!command.field.empty()) what += " " + command.field;
    return "expected " + what + " " + want + ", got " + got;
}

// A number expected against the one held, compared as the game compares numbers.
std::string number_miss(const ReplayCommand& command, double held) {
    // Text that is no decimal number can't match, and ends in the same message as a wrong number,
    // showing the text as the script wrote it.
    const auto want = parse_decimal(command.text);
    if (want && same_number(*want, held)) return {};
    return miss(command, command.text, format_number(held));
}

}  // namespace

// Only reads the game and gives back the first difference as text; the caller adds the place in
// the script and stops the replay.
std::string unmet_expectation(const ReplayCommand& command, Engine& engine, const StoryView& story) {
    // May be null. Only the frame and store cases need it and check for it, so scene, line and
    // speaker can be expected where there is no store.
    const auto* store = engine.find_as<Store>("store");
    switch (command.expected) {
        case Expected::scene:
            return command.text == engine.scene() ? std::string() : miss(command, command.text, engine.scene());
        case Expected::line:
        case Expected::speaker: {
            // A missing view and a view that finds no chapter come to the same thing: no story to
            // compare with, which is a miss even if the expected text is empty.
            const auto shown = story ? story(engine) : std::nullopt;
            if (!shown) {
                const std::string want = command.expected == Expected::line ? quote_text(command.text) : command.text;
                return miss(command, want, "no story on screen (scene " + engine.scene() + ")");
            }
            if (command.expected == Expected::speaker) {
                return shown->speaker == command.text ? std::string() : miss(command, command.text, shown->speaker);
            }
            return shown->line == command.text ? std::string()
                                               : miss(command, quote_text(command.text), quote_text(shown->line));
        }
        case Expected::frame:
            if (!store) return miss(command, command.text, "no store");
            return number_miss(command, store->current_frame);
        case Expected::store: {
            if (!store) return miss(command, command.text, "no store");
            // The field's own kind decides the comparison: a number field is compared by value, a
            // text field letter for letter. Number fields are looked up first, and a name found in
            // neither lookup is reported as no such field.
            if (const double* number = store->number_field(command.field)) return number_miss(command, *number);
            const std::string* text = store->text_field(command.field);
            if (text && *text == command.text) return {};
            return miss(command, quote_text(command.text), text ? quote_text(*text) : "no such field");
        }
    }
    // An expectation of a kind without a case above counts as met.
    return {};
}

}  // namespace summer
