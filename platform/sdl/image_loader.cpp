// Loading art through SDL_image.
#include "platform/sdl/image_loader.h"

#include <SDL.h>

#include <cctype>

#include "platform/sdl/image_library.h"
#include "platform/sdl/rw_file_source.h"

namespace summer {

bool is_svg_file(const std::string& file) {
    if (file.size() < 4) return false;
    std::string ending = file.substr(file.size() - 4);
    for (char& c : ending) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return ending == ".svg";
}

void open_image_library() { image_library(); }

namespace {

// What nanosvg's rasteriser costs grows with the square of the points of one shape (its edges are
// walked for every line of pixels they cross) and with the number of elements. The game's own
// art stays far below these: at most about 3,400 numbers in a shape, 21 million for the sum of
// their squares and 520 elements. A file at the limits draws in about a second.
constexpr std::size_t most_elements = 5000;
constexpr std::size_t most_numbers_in_a_shape = 12000;
constexpr double most_shape_cost = 2e8;  // the sum over the shapes of their numbers squared

bool digit(char c) { return c >= '0' && c <= '9'; }

// The numbers in the text of a path's d or a polygon's points (a close count: "1.5" is one, "1e3" two).
std::size_t count_numbers(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool starts = digit(text[i]) || (text[i] == '.' && i + 1 < text.size() && digit(text[i + 1]));
        const bool inside = i > 0 && (digit(text[i - 1]) || (text[i - 1] == '.' && digit(text[i])));
        if (starts && !inside) ++count;
    }
    return count;
}

}  // namespace

std::optional<std::string> svg_too_complex(std::string_view bytes) {
    std::size_t elements = 0;
    double cost = 0;
    for (std::size_t i = 0; i + 1 < bytes.size(); ++i) {
        if (bytes[i] == '<' && std::isalpha(static_cast<unsigned char>(bytes[i + 1]))) ++elements;
    }
    if (elements > most_elements) {
        return "too complex to draw: " + std::to_string(elements) + " elements (at most " +
               std::to_string(most_elements) + ")";
    }
    for (const std::string_view attribute : {std::string_view("d="), std::string_view("points=")}) {
        for (std::size_t at = bytes.find(attribute); at != std::string_view::npos; at = bytes.find(attribute, at + 1)) {
            // An attribute of its own, not the end of another's name ("id=").
            if (at == 0 || !std::isspace(static_cast<unsigned char>(bytes[at - 1]))) continue;
            const std::size_t open = at + attribute.size();
            if (open >= bytes.size() || (bytes[open] != '"' && bytes[open] != '\'')) continue;
            const std::size_t close = bytes.find(bytes[open], open + 1);
            const std::size_t numbers = count_numbers(bytes.substr(open + 1, close == std::string_view::npos ? close : close - open - 1));
            if (numbers > most_numbers_in_a_shape) {
                return "too complex to draw: a shape of " + std::to_string(numbers) + " numbers (at most " +
                       std::to_string(most_numbers_in_a_shape) + ")";
            }
            cost += static_cast<double>(numbers) * static_cast<double>(numbers);
        }
    }
    if (cost > most_shape_cost) {
        return "too complex to draw: its shapes together hold too many points";
    }
    return std::nullopt;
}

SDL_Surface* load_art(const std::string& file, const std::string& bytes, int width, int height,
                      std::string& error) {
    const ImageLibrary* images = image_library(&error);
    if (!images) return nullptr;
    SDL_RWops* rw = stream_over(bytes);
    if (!rw) {
        error = "the file is empty";
        return nullptr;
    }
    SDL_Surface* surface = nullptr;
    if (is_svg_file(file)) {
        // nanosvg turns anything into an empty picture, so an SVG that is no SVG at all is caught
        // here, before it becomes an invisible sprite.
        if (bytes.find("<svg") == std::string::npos) {
            SDL_RWclose(rw);
            error = "not an SVG file (no <svg> element)";
            return nullptr;
        }
        // Refused before nanosvg starts: once it has, it cannot be stopped.
        if (auto complex = svg_too_complex(bytes)) {
            SDL_RWclose(rw);
            error = *complex;
            return nullptr;
        }
        surface = images->LoadSizedSVG_RW(rw, std::max(1, width), std::max(1, height));
        SDL_RWclose(rw);
    } else {
        surface = images->Load_RW(rw, 1);
    }
    if (!surface) {
        error = std::string("cannot be decoded (") + SDL_GetError() + ")";
        return nullptr;
    }
    if (surface->w <= 0 || surface->h <= 0) {
        SDL_FreeSurface(surface);
        error = "has no size";
        return nullptr;
    }
    return surface;
}

}  // namespace summer
