/*
 * Fills the marks in one pass over the form, so a %d inside an inserted value stays plain text.
 */
#include "console/filled_form.h"

std::string filledForm(std::string_view form, std::initializer_list<std::string_view> values) {
    std::string out;
    out.reserve(form.size());
    const std::string_view *next = values.begin();
    for (std::size_t i = 0; i < form.size(); ++i) {
        const bool mark =
            form[i] == '%' && i + 1 < form.size() && (form[i + 1] == 'd' || form[i + 1] == 's');
        if (mark && next != values.end()) {
            out += *next++;
            // Moves onto the mark's letter; the loop's own step then passes it.
            ++i;
        } else {
            out += form[i];
        }
    }
    return out;
}
